/*
 * Checks that, with the program's Thai translation of Qt's texts installed, Qt's standard dialogs
 * and menus show the expected Thai words. The fixture installs the translator before each test and
 * removes it afterwards. Modal dialogs raised through QtDialogs block the calling test, so a
 * zero-delay timer queued beforehand runs once the modal loop is going. It finds the dialog as the
 * active modal widget, reads or checks it, saves a picture through test::outputPath and cancels it
 * so that the blocking call returns. The file dialog tests use a temporary folder holding a
 * subfolder and a one-byte file with a set modification time.
 */
#include "LabelInk.h"
#include "TestContext.h"
#include "app/ThaiTranslation.h"
#include "platform/forms/Dialogs.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QHeaderView>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>
#include <memory>

namespace vantor {
namespace {

// Installs the program's Thai translation of Qt's texts for one test.
class QtThaiTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A null result means the translation could not be loaded at all.
        translator = loadQtThaiTranslation();
        ASSERT_NE(translator, nullptr) << "the Thai translation is not built into the program";
        // installTranslator reports failure by returning false, which would leave every later
        // check reading untranslated texts.
        ASSERT_TRUE(QApplication::installTranslator(translator.get()));
    }
    void TearDown() override {
        // Guarded because SetUp may have stopped before a translator was loaded.
        if (translator) QApplication::removeTranslator(translator.get());
    }
    // Owns the translator; the application holds only a pointer to it, so it is removed in
    // TearDown before the fixture destroys it.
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
    // A single box that carries all four standard buttons, so that each case's button exists.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Vantor"), QStringLiteral("ข้อความ"),
                    QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
    for (const Case& c : cases) {
        // Stops at the first missing button rather than dereferencing null on the next line.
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
    // Hidden again so the shown dialog does not outlive the test as an open window.
    dialog.hide();
}

// The placed input box's prompt tells the user to click 'Cancel': its cancel button reads
// that, in the program's Thai as anywhere, while OK reads as in every other box.
TEST_F(QtThaiTextsTest, ThePlacedInputBoxsCancelButtonReadsAsItsPromptNamesIt) {
    // The timer below must be queued before inputAt, because inputAt does not return until its box
    // is closed.
    QtDialogs dialogs;
    QString ok, cancel;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        // An assertion inside the lambda only leaves the lambda.
        ASSERT_NE(box, nullptr);
        auto* buttons = box->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        ok = buttons->button(QDialogButtonBox::Ok)->text();
        cancel = buttons->button(QDialogButtonBox::Cancel)->text();
        // A picture kept for a person to look at; nothing here checks it.
        box->grab().save(test::outputPath(QStringLiteral("placed-input-box.png")));
        // Cancelling makes inputAt return, which the expectation below needs to hold as nullopt.
        buttons->button(QDialogButtonBox::Cancel)->click();
    });
    // Prompt, title, empty default text and a place for the box; a cancelled box yields
    // std::nullopt rather than an empty string.
    EXPECT_EQ(dialogs.inputAt(QStringLiteral("คลิก 'Cancel' ยกเลิกรายการ"), QStringLiteral("เพิ่มข้อมูลใหม่"), QString(),
                              {3200, 3000}),
              std::nullopt);
    // Cancel keeps the English word that the prompt tells the user to click, while OK is still
    // translated.
    EXPECT_EQ(cancel, QStringLiteral("Cancel"));
    EXPECT_EQ(ok, QStringLiteral("ตกลง"));
}

// A missing label yields a text that names it, so the comparison fails with a readable message
// instead of dereferencing null.
QString labelText(const QFileDialog& dialog, const char* name) {
    auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("(no label %1)").arg(QString::fromLatin1(name));
}

// Both accept modes share the captions and differ only in title and accept button.
TEST_F(QtThaiTextsTest, OpenAndSaveDialogsReadThai) {
    for (QFileDialog::AcceptMode mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
        const bool save = mode == QFileDialog::AcceptSave;
        QFileDialog dialog(nullptr, QString(), QString(), QStringLiteral("*.EST *.est"));
        // Only Qt's own widget dialog has the named child labels and button box read below.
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

// What the user reads in the program's open or save dialog, shown on a folder with a file
// of a known date and a subfolder: every caption, column and side-bar entry whole, the
// dates in Thai.
void lookAtFileDialog(QFileDialog* dialog, const QString& folder, const std::string& what) {
    // An assertion here returns only from this helper; the caller still rejects the dialog.
    ASSERT_NE(dialog, nullptr) << what;
    dialog->setDirectory(folder);
    // Qt's widget file dialog gives these names to its file list and side bar.
    auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* sidebar = dialog->findChild<QListView*>(QStringLiteral("sidebar"));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(sidebar, nullptr);
    // The file list fills in the background, so this waits up to ten seconds for the two entries:
    // the subfolder and the file.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->model()->rowCount(list->rootIndex()) == 2; }, 10000)) << what;
    // A zero wait lets queued events run, among them the refit of the columns.
    QTest::qWait(0);  // the columns fit themselves to what was loaded

    QStringList sizesAndDates;
    // Only the file's row is read, as the subfolder shows no byte count; columns 1 and 3 are size
    // and date.
    for (int row = 0; row < 2; ++row) {
        const QModelIndex name = list->model()->index(row, 0, list->rootIndex());
        if (name.data().toString().endsWith(QLatin1String(".EST")))
            for (int column : {1, 3}) sizesAndDates << list->model()->index(row, column, list->rootIndex()).data().toString();
    }
    // One byte from the write below, and the modification time set below shown in Thai form.
    EXPECT_EQ(sizesAndDates, (QStringList{QStringLiteral("1 ไบต์"), QStringLiteral("15 มี.ค. 2567 10:30")})) << what;

    QHeaderView* header = list->header();
    // Calling through the base pointer still reaches the tree's override by virtual dispatch.
    const QAbstractItemView* view = list;  // the tree's own width hint is not public
    // Column 0, the names, is left out; each other column must be as wide as both its contents and
    // its header text.
    for (int column = 1; column < header->count(); ++column) {
        EXPECT_GE(list->columnWidth(column), view->sizeHintForColumn(column)) << what << ": column " << column;
        EXPECT_GE(list->columnWidth(column), header->sectionSizeHint(column)) << what << ": column " << column;
    }
    EXPECT_GE(sidebar->viewport()->width(), sidebar->sizeHintForColumn(0)) << what << ": the side bar";
    test::expectEveryCaptionShowsWhole(dialog, what);
    dialog->grab().save(test::outputPath(QString::fromStdString(what) + QStringLiteral("-dialog.png")));
}

TEST_F(QtThaiTextsTest, OpenAndSaveDialogsShowTheirWordsWholeAndDatesInThai) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A subfolder that has a Thai name gives the list a second row and a Thai caption to show.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("แบบบ้าน")));
    QFile file(folder.filePath(QStringLiteral("บ้านสองชั้น.EST")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    // Flushed before the time is set, so the buffered byte is not written afterwards and does not
    // move the modification time again.
    file.flush();
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2024, 3, 15), QTime(10, 30)), QFileDevice::FileModificationTime));
    file.close();

    QtDialogs dialogs;
    // The settings are cleared on each pass, so the save dialog is not shaped by what the open
    // dialog left.
    for (const std::string what : {"open", "save"}) {
        // As on a first run: no widths or side bar kept from an earlier dialog.
        QSettings(QSettings::UserScope, QStringLiteral("QtProject")).remove(QStringLiteral("FileDialog"));
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            lookAtFileDialog(dialog, folder.path(), what);
            // Rejecting the dialog makes openFile or saveFile return an empty string.
            if (dialog) dialog->reject();
        });
        const QString filter = QStringLiteral("*.EST *.est");
        EXPECT_EQ(what == "open" ? dialogs.openFile(filter) : dialogs.saveFile(filter), QString());

        // Another program's file dialog takes what this one left in the user's settings:
        // columns the user can widen, not fitted as in ours.
        QFileDialog other;
        // A plain QFileDialog made after ours reads the same user settings.
        other.setOption(QFileDialog::DontUseNativeDialog);
        auto* list = other.findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(list, nullptr);
        // Each column, names included, must still be resizable by hand.
        for (int column = 0; column < list->header()->count(); ++column)
            EXPECT_EQ(list->header()->sectionResizeMode(column), QHeaderView::Interactive) << what << ": column " << column;
    }
}

// Builds a line edit's standard context menu and reads its entry texts.
TEST_F(QtThaiTextsTest, TextBoxContextMenuReadsThai) {
    QLineEdit box(QStringLiteral("ตั้งที่ชั้นผู้"));
    // The caller owns the menu that createStandardContextMenu returns; unique_ptr deletes it.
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
