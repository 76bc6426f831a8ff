#include "platform/forms/Dialogs.h"
#include "platform/forms/Twips.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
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

// Choosing a file that is there, in either dialog, returns it without a question: the save
// dialog writes nothing, so asking whether to overwrite would tell the user it does.
TEST(QtDialogs, ChoosingAFileThatIsThereAsksNothing) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = QDir(folder.path()).filePath(QStringLiteral("บ้านสองชั้น.EST"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    struct Case {
        const char* what;
        QFileDialog::AcceptMode mode;
        QFileDialog::FileMode fileMode;
    };
    const Case cases[] = {
        {"open", QFileDialog::AcceptOpen, QFileDialog::ExistingFile},
        {"save", QFileDialog::AcceptSave, QFileDialog::AnyFile},
    };
    QtDialogs dialogs;
    for (const Case& c : cases) {
        QObject scope;  // takes the look for a question with it, whether or not one came
        QString asked;
        whenModal([&](QWidget* widget) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            ASSERT_NE(dialog, nullptr) << c.what;
            // Answered No, a question leaves the dialog open; a failed look leaves it open too.
            const auto close = qScopeGuard([dialog] { if (dialog->isVisible()) dialog->reject(); });
            EXPECT_EQ(dialog->acceptMode(), c.mode) << c.what;
            EXPECT_EQ(dialog->fileMode(), c.fileMode) << c.what;
            EXPECT_EQ(dialog->testOption(QFileDialog::DontConfirmOverwrite), c.mode == QFileDialog::AcceptSave)
                << c.what;
            dialog->setDirectory(folder.path());
            dialog->selectFile(path);
            // A question comes up inside the click, modal on top of the dialog: note it and say No.
            QTimer::singleShot(0, &scope, [&] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    asked = box->text();
                    box->done(QMessageBox::No);
                }
            });
            auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            ASSERT_NE(buttons, nullptr);
            QPushButton* accept = buttons->button(c.mode == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                                    : QDialogButtonBox::Open);
            ASSERT_NE(accept, nullptr) << c.what;
            accept->click();
        });
        const QString chosen = c.mode == QFileDialog::AcceptSave ? dialogs.saveFile(QStringLiteral("*.EST *.est"))
                                                                 : dialogs.openFile(QStringLiteral("*.EST *.est"));
        EXPECT_EQ(asked.toStdString(), "") << c.what;
        EXPECT_EQ(chosen.toStdString(), path.toStdString()) << c.what;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray("x")) << c.what << ": the file is as it was";
    }
}

} // namespace
} // namespace vantor
