#include "platform/forms/Dialogs.h"
#include "platform/forms/Twips.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace vantor {
namespace {

// Looks at the modal box once it is up, then answers it.
void whenModal(std::function<void(QWidget*)> look) {
    QTimer::singleShot(0, [look] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        look(box);
    });
}

TEST(QtDialogs, TheQuestionHasTheQuestionIconAndCancelAsDefault) {
    QtDialogs dialogs;
    whenModal([](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        EXPECT_EQ(box->windowTitle(), "กรุณายืนยัน");
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Cancel));
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_TRUE(dialogs.question("ต้องการลบ 'ปูน' แน่หรือไม่ ?", "กรุณายืนยัน"));
    whenModal([](QWidget* widget) { qobject_cast<QMessageBox*>(widget)->defaultButton()->click(); });
    EXPECT_FALSE(dialogs.question("ต้องการลบ 'ปูน' แน่หรือไม่ ?", "กรุณายืนยัน"));
}

TEST(QtDialogs, TheInputBoxStandsWhereItIsPlaced) {
    QtDialogs dialogs;
    whenModal([](QWidget* widget) {
        auto* box = qobject_cast<QInputDialog*>(widget);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->pos(), QPoint(twipsToPixels(3200), twipsToPixels(3000)));
        EXPECT_EQ(box->labelText(), "คลิก 'Cancel' ยกเลิกรายการ");
        box->setTextValue("ปูน");
        box->accept();
    });
    EXPECT_EQ(dialogs.inputAt("คลิก 'Cancel' ยกเลิกรายการ", "เพิ่มข้อมูลใหม่", "", {3200, 3000}), QString("ปูน"));
    whenModal([](QWidget* widget) { qobject_cast<QInputDialog*>(widget)->reject(); });
    EXPECT_EQ(dialogs.inputAt("x", "y", "", {3200, 3000}), std::nullopt);
}

} // namespace
} // namespace vantor
