#include "TestContext.h"
#include "app/ThaiTranslation.h"
#include "platform/forms/Dialogs.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace vantor {
namespace {

// Installs the program's Thai translation of Qt's texts for one test.
class QtThaiTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        translator = loadQtThaiTranslation();
        ASSERT_NE(translator, nullptr) << "the Thai translation is not built into the program";
        ASSERT_TRUE(QApplication::installTranslator(translator.get()));
    }
    void TearDown() override {
        if (translator) QApplication::removeTranslator(translator.get());
    }
    std::unique_ptr<QTranslator> translator;
};

TEST_F(QtThaiTextsTest, MessageBoxButtonsReadThai) {
    struct Case {
        QMessageBox::StandardButton button;
        const char* text;
    };
    const Case cases[] = {
        {QMessageBox::Ok, "ตกลง"},
        {QMessageBox::Cancel, "ยกเลิก"},
        {QMessageBox::Yes, "ใช่ (&Y)"},
        {QMessageBox::No, "ไม่ใช่ (&N)"},
    };
    QMessageBox box(QMessageBox::Question, QStringLiteral("Vantor"), QStringLiteral("ข้อความ"),
                    QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
    for (const Case& c : cases) {
        ASSERT_NE(box.button(c.button), nullptr);
        EXPECT_EQ(box.button(c.button)->text(), QString::fromUtf8(c.text));
    }
}

TEST_F(QtThaiTextsTest, InputBoxButtonsReadThai) {
    QInputDialog dialog;
    dialog.show();  // the input dialog makes its buttons when it is first shown
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    ASSERT_NE(buttons->button(QDialogButtonBox::Ok), nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("ตกลง"));
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("ยกเลิก"));
    dialog.hide();
}

// The placed input box's prompt tells the user to click 'Cancel': its cancel button reads
// that, in the program's Thai as anywhere, while OK reads as in every other box.
TEST_F(QtThaiTextsTest, ThePlacedInputBoxsCancelButtonReadsAsItsPromptNamesIt) {
    QtDialogs dialogs;
    QString ok, cancel;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        auto* buttons = box->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        ok = buttons->button(QDialogButtonBox::Ok)->text();
        cancel = buttons->button(QDialogButtonBox::Cancel)->text();
        box->grab().save(test::outputPath(QStringLiteral("placed-input-box.png")));
        buttons->button(QDialogButtonBox::Cancel)->click();
    });
    EXPECT_EQ(dialogs.inputAt(QStringLiteral("คลิก 'Cancel' ยกเลิกรายการ"), QStringLiteral("เพิ่มข้อมูลใหม่"), QString(),
                              {3200, 3000}),
              std::nullopt);
    EXPECT_EQ(cancel, QStringLiteral("Cancel"));
    EXPECT_EQ(ok, QStringLiteral("ตกลง"));
}

QString labelText(const QFileDialog& dialog, const char* name) {
    auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("(no label %1)").arg(QString::fromLatin1(name));
}

TEST_F(QtThaiTextsTest, OpenAndSaveDialogsReadThai) {
    for (QFileDialog::AcceptMode mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
        const bool save = mode == QFileDialog::AcceptSave;
        QFileDialog dialog(nullptr, QString(), QString(), QStringLiteral("*.EST *.est"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(mode);
        EXPECT_EQ(labelText(dialog, "lookInLabel"), QStringLiteral("มองหาใน:"));
        EXPECT_EQ(labelText(dialog, "fileNameLabel"), QStringLiteral("ชื่อแฟ้ม (&N):"));
        EXPECT_EQ(labelText(dialog, "fileTypeLabel"), QStringLiteral("ชนิดของแฟ้ม:"));
        EXPECT_EQ(dialog.windowTitle(), save ? QStringLiteral("บันทึกเป็น") : QStringLiteral("เปิด"));
        auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        ASSERT_NE(buttons, nullptr);
        const auto accept = buttons->button(save ? QDialogButtonBox::Save : QDialogButtonBox::Open);
        ASSERT_NE(accept, nullptr);
        EXPECT_EQ(accept->text(), save ? QStringLiteral("บันทึก (&S)") : QStringLiteral("เปิด (&O)"));
        EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("ยกเลิก"));
    }
}

TEST_F(QtThaiTextsTest, TextBoxContextMenuReadsThai) {
    QLineEdit box(QStringLiteral("ตั้งที่ชั้นผู้"));
    std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator()) texts << action->text().section(QLatin1Char('\t'), 0, 0);
    // The menu's last entry, inserting a control character, is there only with an input method.
    EXPECT_EQ(texts.mid(0, 7).join(QLatin1Char('|')).toStdString(),
              "เลิกทำ (&U)|ทำซ้ำ (&R)|ตัด (&T)|คัดลอก (&C)|วาง (&P)|ลบ|เลือกทั้งหมด");
}

} // namespace
} // namespace vantor
