#include "TestContext.h"
#include "WindowFixture.h"

#include "common/ConfirmPrompt.h"
#include "quotation/EST.h"
#include "quotation/ESTLayout.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace vantor {
namespace {

class ESTWindow : public test::WindowFixture<EST, WindowKind::EST> {
protected:
    QString cell(int column, int row) { return estLayout().controlName(column, row); }
    void showPanel() { click(QStringLiteral("Command16")); }
};

TEST_F(ESTWindow, Screenshot) {
    type(cell(DescriptionColumn, 0), QStringLiteral("งานคอนกรีตโครงสร้างชั้นสองทั้งหมด"));
    type(cell(UnitColumn, 0), QStringLiteral("ลบ.ม."));
    type(cell(QuantityColumn, 0), QStringLiteral("12875.75"));
    type(cell(MaterialColumn, 0), QStringLiteral("18500.25"));
    type(cell(LabourColumn, 0), QStringLiteral("3250.125"));
    click(QStringLiteral("Command6"));
    w->form()->grab().save(test::outputPath(QStringLiteral("est-window.png")));
    showPanel();
    w->form()->grab().save(test::outputPath(QStringLiteral("est-window-panel.png")));
}

} // namespace
} // namespace vantor
