/*
 * Tests the EST quotation window through a fixture that opens it with scripted dialogs, a page
 * sink and the shared window context. The tests check the design state at opening, the tab order,
 * the exit and clear confirmations, the stored numbers that survive reopening, the heading panel,
 * the disabled buttons, calculation and printing, and how boxes and total labels fit long numbers
 * and stacked Thai. Most tests take snapshot() and storedNumbers() before an action and compare
 * them after, to show that a cancelled, failed or disabled action changed nothing. A reply for a
 * confirmation must be queued with answer() before the click that asks it.
 */
#include "LabelInk.h"
#include "TestContext.h"
#include "TextBoxInk.h"
#include "WindowFixture.h"

#include "common/ConfirmPrompt.h"
#include "platform/forms/FormLabel.h"
#include "platform/forms/Twips.h"
#include "quotation/EST.h"
#include "quotation/ESTBackground.h"
#include "quotation/ESTLayout.h"
#include "quotation/QuotationSheetPrintout.h"

#include <QDir>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

// gtest looks for a PrintTo overload for a value's type when it prints a failed comparison; with
// this one a QString prints as quoted UTF-8 text instead of as raw bytes.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace vantor {
namespace {

// Every Thai text in this file is written as a UTF-8 literal and goes through this function.
QString u(const char* text) { return QString::fromUtf8(text); }

// OpensWithTheDesignState expects exactly these six buttons to be disabled, and
// TheSixDisabledButtonsNeverReact clicks each of them.
const QStringList kDisabledButtons{"Command2", "Command7", "Command11", "Command12", "Command13", "Command17"};

// Everything the controls show, to compare two states of the window.
QStringList snapshot(QWidget* form) { return test::controlStates(form); }

// The stored numbers as text, so that empty and 0 differ.
QStringList storedNumbers(const QuotationSheet& sheet) {
    // Four values per row (quantity, material, labour, row total), then the sheet total. On a
    // fresh sheet the reopening test counts 97 "empty": 24 rows × 4 + 1.
    QStringList numbers;
    for (const QuotationRow& row : sheet.Rows)
        for (const StoredNumber& n : {row.Quantity, row.MaterialUnitCost, row.LabourUnitCost, row.RowTotal})
            numbers << (n.isEmpty() ? u("empty") : NumberText(n));
    // The sheet total comes last, so a list comparison also catches a total that changed while
    // every row stayed the same.
    numbers << (sheet.SheetTotal.isEmpty() ? u("empty") : NumberText(sheet.SheetTotal));
    return numbers;
}

// Adds helpers on top of the shared window fixture. `t` holds the scripted dialogs, the page sink
// and the context that the tests read.
class ESTWindow : public test::WindowFixture<EST, WindowKind::EST> {
protected:
    // Grid control names come from the layout table, so no test hard-codes which TextN or LabelN
    // belongs to a cell.
    static QString cell(int column, int row) { return estLayout().controlName(column, row); }

    // Answers are consumed in order by the confirmations that follow, so each one must be queued
    // before the click that asks.
    void answer(bool ok) { t.dialogs.answers.push_back(ok); }
    // Command16 shows the heading panel Frame1; Command18 hides it again.
    void showPanel() { click("Command16"); }

    // Row 1 of the examples: quantity 2, material 100.5, labour 20.
    void typeFirstRow() {
        // After Command6 this row gives 2 × (100.5 + 20) = 241, the value the tests expect in
        // Label1 and the stored row total.
        type(cell(QuantityColumn, 0), "2");
        type(cell(MaterialColumn, 0), "100.5");
        type(cell(LabourColumn, 0), "20");
    }

    void typeEverywhere(const QString& text) {
        // Only the typed columns, Item through Labour; the total column holds labels that the
        // calculation writes.
        for (int k = ItemColumn; k <= LabourColumn; ++k)
            for (int r = 0; r < kQuotationRowCount; ++r) type(cell(k, r), text);
    }

    QStringList dialogKinds() const {
        QStringList kinds;
        for (const auto& call : t.dialogs.calls) kinds << call.kind;
        return kinds;
    }
};

// ---- the window as designed -----------------------------------------------------------------

TEST_F(ESTWindow, OpensWithTheDesignState) {
    EXPECT_EQ(w->form()->windowTitle(), u("พิมพ์ใบเสนอราคา KARV-03A ( PART 3 OF 3 )"));
    // At 15 twips per pixel: 9480 / 15 = 632 and 6765 / 15 = 451.
    EXPECT_EQ(w->form()->size(), QSize(632, 451));  // 9480 x 6765 twips
    EXPECT_EQ(w->form()->palette().color(QPalette::Window), QColor(0, 0, 0));

    const QColor red(255, 0, 0);
    for (int r = 0; r < kQuotationRowCount; ++r) {
        // True for rows 5, 10, 15 and 20 (r = 4, 9, 14, 19). Their item, description and unit
        // boxes and their total caption are red.
        const bool fifth = (r + 1) % 5 == 0;
        const std::pair<int, QString> initial[] = {
            {ItemColumn, NumberText(static_cast<std::int32_t>(r + 1))}, {DescriptionColumn, "?"}, {UnitColumn, "?"},
            {QuantityColumn, "0"}, {MaterialColumn, "0"}, {LabourColumn, "0"}, {TotalColumn, "0"}};
        for (const auto& [column, text] : initial)
            EXPECT_EQ(this->text(cell(column, r)), text) << cell(column, r).toStdString();

        auto colour = [this](const QString& name) { return get(name)->palette().color(QPalette::Text); };
        auto caption = [this](const QString& name) { return get(name)->palette().color(QPalette::WindowText); };
        for (int column : {ItemColumn, DescriptionColumn, UnitColumn})
            EXPECT_EQ(colour(cell(column, r)) == red, fifth) << cell(column, r).toStdString();
        // The quantity box is red only in rows 5 and 10, not in every fifth row.
        EXPECT_EQ(colour(cell(QuantityColumn, r)) == red, r == 4 || r == 9);
        EXPECT_EQ(colour(cell(MaterialColumn, r)), QColor(192, 0, 0));
        EXPECT_EQ(colour(cell(LabourColumn, r)), QColor(0, 0, 192));
        EXPECT_EQ(caption(cell(TotalColumn, r)) == red, fifth);
        EXPECT_EQ(get(cell(DescriptionColumn, r))->palette().color(QPalette::Base), QColor(192, 255, 192));
    }
    // The tall boxes of the design.
    EXPECT_EQ(get("Text53")->height(), 21);
    EXPECT_EQ(get("Text54")->height(), 14);
    // 5950 / 15 = 396.67 rounds to 397; 375 × 210 twips gives 25 × 14 px.
    EXPECT_EQ(get("Text24")->geometry(), QRect(12, 397, 25, 14));  // (180, 5950), 375 x 210
    // 780 + 225 × 23 = 5955 twips, and 5955 / 15 = 397, so Label24 sits level with Text24. 6240 /
    // 15 = 416.
    EXPECT_EQ(get("Label24")->pos(), QPoint(416, 397));          // (6240, 780 + 225 x 23)

    EXPECT_EQ(text("Text145"), "?");
    EXPECT_EQ(get("Text145")->palette().color(QPalette::Base), QColor(192, 255, 255));
    EXPECT_EQ(text("Label25"), "0");
    EXPECT_TRUE(get<QLabel>("Label25")->font().bold());
    EXPECT_EQ(get("Label25")->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    EXPECT_FALSE(w->controls().isVisible("Frame1"));
    EXPECT_EQ(text("Text146"), "NEW BUILDING");
    EXPECT_EQ(text("Text147"), "ENGINEER");

    // The picture lies beneath every control, the heading panel above every one.
    const QObjectList children = w->form()->children();
    // For widgets, children() lists siblings in stacking order from bottom to top. The first named
    // child is therefore the lowest and the last is the topmost.
    QStringList stacking;
    for (QObject* child : children)
        if (child->isWidgetType() && !child->objectName().isEmpty()) stacking << child->objectName();
    EXPECT_EQ(stacking.first(), "Image1");
    EXPECT_EQ(stacking.last(), "Frame1");
    EXPECT_EQ(get("Image1")->geometry(), QRect(8, 8, 489, 421));

    // A tooltip of "" means Command12 carries no tooltip. Disabled buttons keep their tooltips.
    const std::vector<std::pair<const char*, const char*>> tooltips{
        {"Command1", "ออกจากการทำใบเสนอราคา"}, {"Command2", "ข้อมูลอัตโนมัติ"}, {"Command4", "ลบข้อความ"},
        {"Command16", "ชื่อโครงการ"}, {"Command13", "ชื่อโครงการ"}, {"Command11", "แผ่นที่ 2"},
        {"Command7", "แผ่นที่ 3"}, {"Command17", "แผ่นที่ 4"}, {"Command15", "ผลิตภัณฑ์"},
        {"Command8", "เครื่องคิดเลข"}, {"Command12", ""}, {"Command3", "พิมพ์ใบเสนอราคา"},
        {"Command5", "พิมพ์ใบเสนอราคา"}, {"Command6", "คำนวณราคา"}, {"Command9", "OPEN"}, {"Command10", "SAVE"},
        {"Command18", "RETURN"}};
    for (const auto& [name, tooltip] : tooltips) {
        auto* button = get<QAbstractButton>(u(name));
        EXPECT_EQ(button->toolTip(), u(tooltip)) << name;
        EXPECT_EQ(button->isEnabled(), !kDisabledButtons.contains(u(name))) << name;
        // Command6 is the only text button, a QPushButton, so it is skipped for the icon check.
        // Every other button here must be a QToolButton or the cast yields null.
        if (u(name) != "Command6") {
            EXPECT_FALSE(qobject_cast<QToolButton*>(button)->icon().isNull()) << name;
        }
    }
    auto* calculate = get<QPushButton>("Command6");
    EXPECT_EQ(calculate->text(), u("คำนวณ"));
    EXPECT_EQ(calculate->geometry(), QRect(536, 344, 89, 41));
    EXPECT_DOUBLE_EQ(calculate->font().pointSizeF(), 14.25);
}

TEST_F(ESTWindow, TabGoesThroughTheDesignOrder) {
    // Expected order: Text1–Text24, Command1, Text25–Text145, the buttons in design order, then
    // the two panel boxes Text146 and Text147.
    QStringList expected;
    for (int i = 1; i <= 24; ++i) expected << QStringLiteral("Text%1").arg(i);
    expected << "Command1";
    for (int i = 25; i <= 145; ++i) expected << QStringLiteral("Text%1").arg(i);
    expected << "Command3" << "Command5" << "Command6" << "Command2" << "Command4" << "Command7" << "Command8"
             << "Command9" << "Command10" << "Command11" << "Command12" << "Command13" << "Command15" << "Command16"
             << "Command17" << "Command18" << "Text146" << "Text147";
    QStringList chain;
    QWidget* start = get("Text1");
    QWidget* widget = start;
    // Walks the circular focus chain from Text1 and keeps only the names in the expected list, so
    // unnamed widgets and labels don't disturb the order. It stops at the first wrap-around or
    // once every expected name has been seen.
    do {
        if (expected.contains(widget->objectName())) chain << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != start && chain.size() < expected.size());
    EXPECT_EQ(chain, expected);
}

// ---- leaving and clearing -------------------------------------------------------------------

TEST_F(ESTWindow, ExitAsksAndClosesOnlyThisWindowOnOk) {
    // The calculator is opened first so that the OK exit can show that only this window closes and
    // fcal stays loaded.
    click("Command8");  // the calculator stays open whatever this window does
    // The first exit is cancelled: the window stays loaded and exactly one confirm has been asked.
    answer(false);
    click("Command1");
    test::processEvents();
    EXPECT_TRUE(w->isLoaded());
    ASSERT_EQ(t.dialogs.calls.size(), 1u);
    EXPECT_EQ(t.dialogs.calls[0].kind, "confirm");
    EXPECT_EQ(t.dialogs.calls[0].text, u("คุณแน่ใจหรือว่าจะออกจากการทำใบเสนอราคาประมาณการ?"));
    EXPECT_EQ(t.dialogs.calls[0].title, u("ออกจากการทำใบเสนอราคาประมาณการ KARV"));

    answer(true);
    click("Command1");
    test::processEvents();
    EXPECT_FALSE(w->isLoaded());
    EXPECT_TRUE(t.context.windows.instance(WindowKind::fcal)->isLoaded());
}

// The clear writes every grid text in number order, then the labels; a write is seen
// as it happens through the controls' own signals and events.
TEST_F(ESTWindow, ClearWritesTheGridInOrderAndKeepsTheRest) {
    // Every grid box and the kept boxes get texts that differ from what the clear writes, so the
    // clear cannot pass by leaving values in place.
    typeEverywhere("x");
    type("Text145", "7");
    type("Text146", "อาคาร");
    type("Text147", "ผู้ทดสอบ");
    typeFirstRow();
    click("Command6");
    const QStringList numbers = storedNumbers(w->sheet());
    // Typing "x" again after the calculation makes every grid box differ from its cleared text;
    // setText emits textChanged only when the text actually changes, so each write is recorded.
    typeEverywhere("x");  // every box differs from its cleared text
    // The labels are observed through Resize events, so each one first carries a wide text whose
    // size differs from the cleared "0".
    for (int r = 0; r < kQuotationRowCount; ++r) w->controls().setText(cell(TotalColumn, r), "wide caption");
    w->controls().setText("Label25", "wide caption");
    showPanel();

    QStringList writes;
    // The filter only records and returns false, so each label still receives its resize.
    struct Recorder : QObject {
        QStringList* writes;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Resize) *writes << watched->objectName();
            return false;
        }
    } recorder;
    recorder.writes = &writes;
    for (int k = ItemColumn; k <= LabourColumn; ++k)
        for (int r = 0; r < kQuotationRowCount; ++r) {
            auto* box = get<QLineEdit>(cell(k, r));
            // The recorder is the connection's context object, so the connections end when the
            // recorder leaves scope at the end of the test.
            QObject::connect(box, &QLineEdit::textChanged, &recorder, [&writes, box] { writes << box->objectName(); });
        }
    for (int r = 0; r < kQuotationRowCount; ++r) get(cell(TotalColumn, r))->installEventFilter(&recorder);
    get("Label25")->installEventFilter(&recorder);

    answer(true);
    click("Command4");

    QStringList expected;
    // 144 grid boxes (6 typed columns × 24 rows) in number order, then Label1–Label24 and the
    // sheet total Label25.
    for (int i = 1; i <= 144; ++i) expected << QStringLiteral("Text%1").arg(i);
    for (int i = 1; i <= 25; ++i) expected << QStringLiteral("Label%1").arg(i);
    EXPECT_EQ(writes, expected);
    for (int r = 0; r < kQuotationRowCount; ++r) {
        EXPECT_EQ(text(cell(ItemColumn, r)), NumberText(static_cast<std::int32_t>(r + 1)));
        for (int k = DescriptionColumn; k <= TotalColumn; ++k)
            EXPECT_EQ(text(cell(k, r)), "0") << cell(k, r).toStdString();
    }
    EXPECT_EQ(text("Label25"), "0");
    // The clear leaves the sheet number, the heading boxes, the shown panel and the stored numbers
    // untouched; it rewrites only the grid's texts and totals.
    EXPECT_EQ(text("Text145"), "7");
    EXPECT_EQ(text("Text146"), u("อาคาร"));
    EXPECT_EQ(text("Text147"), u("ผู้ทดสอบ"));
    EXPECT_TRUE(w->controls().isVisible("Frame1"));
    EXPECT_EQ(storedNumbers(w->sheet()), numbers);
    EXPECT_EQ(t.dialogs.calls.back().text, u("คุณแน่ใจหรือว่าจะลบข้อมูลเพื่อเขียนใหม่?"));
    EXPECT_EQ(t.dialogs.calls.back().title, u("ลบข้อมูลเพื่อเขียนใหม่"));
}

TEST_F(ESTWindow, CancelInEitherQuestionChangesNothing) {
    typeFirstRow();
    type(cell(DescriptionColumn, 3), "งานดิน");
    click("Command6");
    const QStringList before = snapshot(w->form());
    const QStringList numbers = storedNumbers(w->sheet());
    // Both confirms are answered No: clear first, then exit. The window must stay as it was and
    // exactly two confirms must have been asked.
    answer(false);
    click("Command4");
    answer(false);
    click("Command1");
    test::processEvents();
    ASSERT_TRUE(w->isLoaded());
    EXPECT_EQ(snapshot(w->form()), before);
    EXPECT_EQ(storedNumbers(w->sheet()), numbers);
    EXPECT_EQ(dialogKinds(), (QStringList{"confirm", "confirm"}));
}

// ---- the stored numbers outlive the window ----------------------------------------------------

TEST_F(ESTWindow, ReopeningShowsTheInitialTextsAndKeepsTheStoredNumbers) {
    const QStringList fresh = snapshot(w->form());
    // A freshly opened sheet stores no numbers at all, so every entry prints as "empty", not 0.
    EXPECT_EQ(storedNumbers(w->sheet()).count("empty"), 97);

    typeFirstRow();
    type("Text145", "3");
    type("Text146", "อาคาร");
    showPanel();
    click("Command6");
    EXPECT_EQ(text("Label1"), "241");
    const QStringList numbers = storedNumbers(w->sheet());

    answer(true);
    click("Command1");
    test::processEvents();
    // Reopening resets every control to its design text, while the stored numbers from the earlier
    // calculation remain.
    open();
    EXPECT_EQ(snapshot(w->form()), fresh);
    EXPECT_EQ(storedNumbers(w->sheet()), numbers);
    EXPECT_EQ(w->sheet().Rows[0].RowTotal.value(), 241);

    // A title-bar close takes the same path.
    type(cell(UnitColumn, 2), "ม.");
    // A close from the title bar must discard the typed unit and keep the stored numbers, just as
    // Command1 does.
    w->form()->close();
    test::processEvents();
    open();
    EXPECT_EQ(snapshot(w->form()), fresh);
    EXPECT_EQ(storedNumbers(w->sheet()), numbers);
}

// ---- the heading panel, the other windows, the files --------------------------------------------

TEST_F(ESTWindow, TheHeadingPanelShowsItsOwnBoxesOnly) {
    // The context holds other headings, so the test can show that the panel neither reads them nor
    // writes the typed project name into them.
    t.context.headings.ProjectHeading = u("โครงการอื่น");
    t.context.headings.EstimatorHeading = u("คนอื่น");
    showPanel();
    EXPECT_TRUE(w->controls().isVisible("Frame1"));
    EXPECT_EQ(text("Text146"), "NEW BUILDING");
    EXPECT_EQ(text("Text147"), "ENGINEER");
    type("Text146", u("อาคารเรียน"));
    click("Command18");
    EXPECT_FALSE(w->controls().isVisible("Frame1"));
    showPanel();
    EXPECT_EQ(text("Text146"), u("อาคารเรียน"));
    EXPECT_EQ(t.context.headings.ProjectHeading, u("โครงการอื่น"));
    EXPECT_EQ(t.context.headings.EstimatorHeading, u("คนอื่น"));
}

TEST_F(ESTWindow, OpensTheCatalogueAndTheCalculator) {
    click("Command15");
    click("Command8");
    EXPECT_TRUE(t.context.windows.instance(WindowKind::cata)->isLoaded());
    EXPECT_TRUE(t.context.windows.instance(WindowKind::fcal)->isLoaded());
}

TEST_F(ESTWindow, OpenAndSaveShowTheDialogsAndUseNothingOfTheAnswer) {
    const QString chosen = test::outputPath("chosen.EST");
    // Removing the file first ensures that the exists check at the end proves that no save wrote
    // it.
    QFile::remove(chosen);
    const QStringList before = snapshot(w->form());
    // One reply per dialog in click order: a chosen file, then a cancel (empty path), for open and
    // then for save.
    t.dialogs.files = {chosen, QString(), chosen, QString()};
    for (const char* button : {"Command9", "Command9", "Command10", "Command10"}) click(button);
    ASSERT_EQ(t.dialogs.calls.size(), 4u);
    const QStringList kinds{"open", "open", "save", "save"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(t.dialogs.calls[i].kind, kinds[i]);
        EXPECT_EQ(t.dialogs.calls[i].text, "*.EST *.est");
    }
    EXPECT_EQ(snapshot(w->form()), before);
    EXPECT_FALSE(QFile::exists(chosen));
}

TEST_F(ESTWindow, TheSixDisabledButtonsNeverReact) {
    typeFirstRow();
    click("Command6");
    answer(true);
    click("Command4");
    showPanel();
    const QStringList before = snapshot(w->form());
    const QStringList numbers = storedNumbers(w->sheet());
    const auto calls = t.dialogs.calls.size();
    for (const QString& name : kDisabledButtons) {
        auto* button = get<QAbstractButton>(name);
        EXPECT_FALSE(button->isEnabled()) << name.toStdString();
        // Both a real mouse click and QAbstractButton::click() are tried; click() does nothing on
        // a disabled button, and a disabled widget receives no mouse press.
        QTest::mouseClick(button, Qt::LeftButton);
        button->click();
    }
    test::processEvents();
    EXPECT_EQ(snapshot(w->form()), before);
    EXPECT_EQ(storedNumbers(w->sheet()), numbers);
    EXPECT_EQ(t.dialogs.calls.size(), calls);
    EXPECT_TRUE(t.sink.pages.empty());
    // None of these windows was created, so no disabled button opened a window either.
    for (WindowKind other : {WindowKind::KARV1B, WindowKind::KARV03A, WindowKind::cata, WindowKind::fcal,
                             WindowKind::pgm})
        EXPECT_EQ(t.context.windows.instance(other), nullptr);
}

// ---- calculation through the button -----------------------------------------------------------

TEST_F(ESTWindow, CalculateStoresEveryNumberAndShowsTheTotals) {
    typeFirstRow();
    // The typed "1,500" is stored as 1, so row 2 is 1 × (3 + 0) = 3 in Label2, while the box keeps
    // its text.
    type(cell(QuantityColumn, 1), "1,500");
    type(cell(MaterialColumn, 1), "3");
    type(cell(QuantityColumn, 2), "1");
    type(cell(MaterialColumn, 2), "0.1");
    // Row 3 is 1 × (0.1 + 0.2). It is stored as the double sum 0.1 + 0.2 but shown as "0.3". Sheet
    // total: 241 + 3 + 0.3 = 244.3.
    type(cell(LabourColumn, 2), "0.2");
    click("Command6");
    EXPECT_EQ(text("Label1"), "241");
    EXPECT_EQ(text("Label2"), "3");
    EXPECT_EQ(text("Label3"), "0.3");
    EXPECT_EQ(text("Label4"), "0");
    EXPECT_EQ(text("Label25"), "244.3");
    EXPECT_EQ(text(cell(QuantityColumn, 1)), "1,500");  // the box keeps what was typed
    EXPECT_EQ(w->sheet().Rows[1].Quantity.value(), 1);
    EXPECT_EQ(w->sheet().Rows[2].RowTotal.value(), 0.1 + 0.2);
    // After a calculation, untouched rows also hold stored numbers, so none is left empty.
    EXPECT_EQ(storedNumbers(w->sheet()).count("empty"), 0);

    const QStringList once = snapshot(w->form());
    const QStringList numbers = storedNumbers(w->sheet());
    // A second calculation on unchanged input must give the same captions and numbers and must ask
    // nothing.
    click("Command6");
    EXPECT_EQ(snapshot(w->form()), once);
    EXPECT_EQ(storedNumbers(w->sheet()), numbers);
    EXPECT_TRUE(t.dialogs.calls.empty());
}

TEST_F(ESTWindow, AValueTooLargeIsNamedByItsRowAndChangesNothing) {
    typeFirstRow();
    click("Command6");
    const QStringList numbers = storedNumbers(w->sheet());
    type(cell(QuantityColumn, 5), "1");
    // 1 × (1.7E308 + 1.7E308) exceeds the largest double, so row index 5 overflows; the message
    // names it as row 6.
    type(cell(MaterialColumn, 5), "1.7E308");
    type(cell(LabourColumn, 5), "1.7E308");
    const QStringList before = snapshot(w->form());
    click("Command6");
    EXPECT_EQ(snapshot(w->form()), before);
    EXPECT_EQ(storedNumbers(w->sheet()), numbers);
    ASSERT_EQ(t.dialogs.messages(), QStringList{u("ตัวเลขในแถวที่ 6 มีค่ามากเกินไป ไม่สามารถคำนวณได้")});
    // The captions captured before the click must not show an infinity or NaN left over from the
    // overflow.
    for (const QString& caption : before) {
        EXPECT_FALSE(caption.contains("inf", Qt::CaseInsensitive)) << caption.toStdString();
        EXPECT_FALSE(caption.contains("nan", Qt::CaseInsensitive)) << caption.toStdString();
    }
}

// ---- printing through the buttons ----------------------------------------------------------------

TEST_F(ESTWindow, EachPrintButtonPrintsTheBoxesBesideTheLastCalculation) {
    typeFirstRow();
    type(cell(DescriptionColumn, 0), u("งานคอนกรีต"));
    click("Command6");
    // This 99 is typed after the calculation, and the clear that follows resets the box again, so
    // the printout must still show the calculated quantity 2.
    type(cell(QuantityColumn, 0), "99");  // not calculated: does not print
    answer(true);
    click("Command4");
    type("Text145", "2");
    const QStringList before = snapshot(w->form());

    click("Command3");
    click("Command5");
    ASSERT_EQ(t.sink.pages.size(), 2u);
    EXPECT_EQ(snapshot(w->form()), before);
    // Command3 prints the English page and Command5 the Thai page, each from the stored sheet and
    // the current print texts.
    EXPECT_EQ(t.sink.pages[0], QuotationSheetPrintout(w->sheet(), w->printTexts(), PrintLanguage::English));
    EXPECT_EQ(t.sink.pages[1], QuotationSheetPrintout(w->sheet(), w->printTexts(), PrintLanguage::Thai));

    // What the page read: the cleared texts, the heading boxes, and the calculation's numbers.
    auto line = [this](int x, int y) {
        // Finds the first text drawn at the given page position, in twips, on the English page;
        // "(none)" makes a missing line show up in the failure message.
        for (const PageOp& op : t.sink.pages[0].ops)
            if (op.kind == PageOp::Kind::Text && op.x == x && op.y == y) return op.text();
        return u("(none)");
    };
    EXPECT_EQ(line(1000, 800), "PROJECT: NEW BUILDING");
    EXPECT_EQ(line(9500, 1100), "Page no. 2");
    EXPECT_EQ(line(1400, 2100), "0");
    EXPECT_EQ(line(4500, 2100), " 2 ");
    EXPECT_EQ(line(8000, 2100), " 241 ");
    EXPECT_EQ(line(8000, 9450), " 241 ");
    EXPECT_EQ(line(4500, 2400), " 0 ");
}

TEST_F(ESTWindow, AfterReopeningTheInitialTextsPrintWithTheEarlierNumbers) {
    typeFirstRow();
    click("Command6");
    reopen();
    click("Command5");
    ASSERT_EQ(t.sink.pages.size(), 1u);
    // After reopening, the print texts are the design's: the heading defaults, "?" for the sheet
    // number, descriptions and units, and 1–24 as item numbers.
    QuotationSheetTexts initial{"NEW BUILDING", "ENGINEER", "?", {}, {}, {}};
    for (int r = 0; r < kQuotationRowCount; ++r) {
        initial.itemNumber[r] = NumberText(static_cast<std::int32_t>(r + 1));
        initial.description[r] = "?";
        initial.unit[r] = "?";
    }
    EXPECT_EQ(t.sink.pages[0], QuotationSheetPrintout(w->sheet(), initial, PrintLanguage::Thai));
    EXPECT_EQ(w->sheet().SheetTotal.value(), 241);
}

TEST_F(ESTWindow, AFailedPrintIsReportedAndChangesNothing) {
    typeFirstRow();
    click("Command6");
    showPanel();
    const QStringList before = snapshot(w->form());
    // The sink fails on the next page, so Command3 must report a critical message and leave the
    // window and the panel as they were.
    t.sink.failNext = true;
    click("Command3");
    EXPECT_TRUE(t.sink.pages.empty());
    ASSERT_EQ(t.dialogs.calls.size(), 1u);
    EXPECT_EQ(t.dialogs.calls[0].kind, "message");
    EXPECT_EQ(t.dialogs.calls[0].text, u("ไม่สามารถพิมพ์ได้"));
    EXPECT_EQ(t.dialogs.calls[0].icon, Dialogs::Icon::Critical);
    EXPECT_EQ(snapshot(w->form()), before);
    EXPECT_TRUE(w->controls().isVisible("Frame1"));
}

// The longest total a calculation shows (a sign and 15 digits in exponent form) is read
// whole: it ends before the button column, and where it runs past the picture onto the
// black client area it carries its own cell colour, so no digit is lost in the black.
TEST_F(ESTWindow, TheLongestTotalsShowEveryDigit) {
    // A sign and 15 significant digits in exponent form.
    const QString longest = u("-1.23456789012346E+15");
    for (const QString& name : {cell(TotalColumn, 0), u("Label25")}) {
        w->controls().setText(name, longest);
        auto* label = get<QLabel>(name);
        EXPECT_EQ(label->text(), longest);
        EXPECT_LE(label->fontMetrics().horizontalAdvance(longest), label->contentsRect().width())
            << name.toStdString();
        // buttonLeft is in twips; dividing by 15 gives the pixel column that the total must end
        // before.
        EXPECT_LT(label->geometry().right(), estLayout().buttonLeft / 15) << name.toStdString();
        EXPECT_TRUE(static_cast<FormLabel*>(label)->fillsBackground()) << name.toStdString();
        EXPECT_NE(label->palette().color(QPalette::Window), QColor(Qt::black)) << name.toStdString();
    }
}

// Keys as a keyboard sends them, Thai included (QTest::keyClicks sends Latin-1 only).
void typeKeys(QWidget* box, const QString& keys) {
    // Each character goes out as one key click whose key code is its Unicode value and whose text
    // is the character itself.
    for (const QChar key : keys) QTest::sendKeyEvent(QTest::Click, box, Qt::Key(key.unicode()), QString(key), {});
}

// A grid box shows what the user types in the design's 8.25 pt where it fits, so numbers
// stay readable; Thai with marks stacked above and below takes a smaller font only while
// the box holds it.
TEST_F(ESTWindow, AGridBoxShowsTypedNumbersAsDesignedAndFitsStackedThai) {
    auto* box = get<QLineEdit>(cell(DescriptionColumn, 2));
    ASSERT_NE(box, nullptr);
    box->setFocus();
    // Clears the box with select-all and Backspace, types the keys, checks that the ink fits
    // inside the frame, and returns the resulting font size.
    auto clearAndType = [&](const QString& keys) {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        typeKeys(box, keys);
        EXPECT_EQ(box->text(), keys);
        const test::TextBoxInk ink = test::measureTextBoxInk(*box, box->text());
        EXPECT_TRUE(ink.fits()) << keys.toStdString() << ": ink on rows " << ink.inkTop << " to " << ink.inkBottom
                                << ", inside the frame rows " << ink.interiorTop << " to " << ink.interiorBottom;
        return box->font().pointSizeF();
    };
    EXPECT_DOUBLE_EQ(clearAndType(u("12875.75")), 8.25);
    EXPECT_LT(clearAndType(test::kStackedThai), 8.25);
    EXPECT_DOUBLE_EQ(clearAndType(u("3250.125")), 8.25);
    // After a number follows stacked Thai, the box has no leftover text margins.
    EXPECT_EQ(box->textMargins(), QMargins());
    EXPECT_DOUBLE_EQ(clearAndType(u("ฐานราก")), 8.25);

    // Clearing the sheet writes numbers back in the design's font.
    typeKeys(box, test::kStackedThai);
    answer(true);
    click("Command4");
    EXPECT_EQ(box->text(), "0");
    EXPECT_DOUBLE_EQ(box->font().pointSizeF(), 8.25);
}

// The three tall boxes of rows 5 and 10 show every text on the line the other boxes of
// their rows show it on, not sunk towards their middle: texts that reach below the line
// (a lower vowel, a descender), that a lower box lifts, those with marks stacked above
// and those it shows smaller alike.
TEST_F(ESTWindow, TheTallBoxesStartTheirTextLevelWithTheirRows) {
    // The helper types each text into the boxes and returns the names of the boxes it found higher
    // than their line. Exactly the three tall boxes of rows 5 and 10 must be reported.
    QStringList higher = test::expectHigherBoxesStartLevelWithTheirRows(
        w->form(), "EST",
        {u("ชุด"), u("kg"), u("Ag"), u("pcs"), u("12,500"), u("ตร.ม."), u("0"), u("?"), u("12875.75"), u("ลบ.ม."),
         u("คอนกรีต"), u("ที่นี่"), u("กั้น"), u("ปั๋ม"), test::kStackedThai});
    higher.sort();
    EXPECT_EQ(higher, (QStringList{"Text53", "Text77", "Text82"}));
}

// For a person to look at: the sheet with long values, then with the panel over the grid.
TEST_F(ESTWindow, ScreenshotsForAPersonToLookAt) {
    // Saved images go to the output path for visual inspection; the only checks are that each grab
    // is saved.
    type(cell(DescriptionColumn, 0), u("งานคอนกรีตโครงสร้างชั้นสองทั้งหมด"));
    type(cell(UnitColumn, 0), u("ลบ.ม."));
    type(cell(QuantityColumn, 0), "12875.75");
    type(cell(MaterialColumn, 0), "18500.25");
    type(cell(LabourColumn, 0), "3250.125");
    // Marks stacked above and below: this box alone shows a smaller font.
    type(cell(DescriptionColumn, 1), test::kStackedThai);
    type(cell(QuantityColumn, 1), "1234.5678");
    // Rows 5 and 10, whose unit (row 5) and quantity boxes are taller than the others.
    for (int r : {4, 9}) {
        type(cell(DescriptionColumn, r), u("คอนกรีตผสมเสร็จ"));
        type(cell(UnitColumn, r), u("ลบ.ม."));
        type(cell(QuantityColumn, r), "12.5");
        type(cell(MaterialColumn, r), "1850");
        type(cell(LabourColumn, r), "320");
    }
    click("Command6");
    EXPECT_TRUE(w->form()->grab().save(test::outputPath("est-window.png")));
    showPanel();
    EXPECT_TRUE(w->form()->grab().save(test::outputPath("est-window-panel.png")));
}

} // namespace
} // namespace vantor

namespace vantor {
namespace {

// The sheet as painted beneath the controls, in the window's pixels.
QImage bareSheet(const QWidget* form) {
    // The form's background is black, so the sheet is painted over black as well. This gives a
    // reference image of the rules and cells without controls.
    QImage sheet(form->size(), QImage::Format_RGB32);
    sheet.fill(Qt::black);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintESTBackground(p, estLayout());
    return sheet;
}

// Long amounts and their totals show every digit inside their rooms: a typed amount inside
// its box, a row's total inside its row's green band, the sheet's total inside its pink
// cell; no total hides the rules beneath it or runs past the sheet.
TEST_F(ESTWindow, LongNumbersShowWholeInsideTheirCellsAndLeaveTheRulesDrawn) {
    struct RowCase {
        const char *quantity, *material, *labour, *total;
    };
    // 1234567890123456 × (2 × 1234567890123456) ≈ 3.0483e30 for each of the first two rows. The
    // third row is -1.23e-300 × (1 + 0). The sheet total is 2 × 3.0483e30 = 6.0966e30, since the
    // tiny third row doesn't change it.
    const RowCase cases[] = {
        {"1234567890123456", "1234567890123456", "1234567890123456", "3.04831575064776E+30"},
        {"1234567890123456", "1234567890123456", "1234567890123456", "3.04831575064776E+30"},
        {"-1.23456789012346E-300", "1", "0", "-1.23456789012346E-300"},
    };
    const ESTLayout& l = estLayout();
    for (int r = 0; r < int(std::size(cases)); ++r) {
        type(cell(QuantityColumn, r), u(cases[r].quantity));
        type(cell(MaterialColumn, r), u(cases[r].material));
        type(cell(LabourColumn, r), u(cases[r].labour));
    }
    click("Command6");
    EXPECT_EQ(text(u("Label25")), u("6.09663150129553E+30"));

    const std::vector<ESTCell> cells = estCells(l);
    QList<QLabel*> totals;
    for (int r = 0; r < kQuotationRowCount; ++r) {
        auto* total = get<QLabel>(cell(TotalColumn, r));
        if (r < int(std::size(cases))) EXPECT_EQ(total->text(), u(cases[r].total));
        test::expectCaptionInside(total, cells[std::size_t(r)].rect, "row " + std::to_string(r + 1));
        totals << total;
    }
    auto* sheetTotal = get<QLabel>(u("Label25"));
    test::expectCaptionInside(sheetTotal, cells.back().rect, "the sheet's total");
    totals << sheetTotal;
    // Every row total and the sheet total are checked together, so each one's text must be drawn
    // in full.
    test::expectCaptionsShowWhole(totals, "long totals");

    for (int r = 0; r < int(std::size(cases)); ++r)
        for (int k : {QuantityColumn, MaterialColumn, LabourColumn}) {
            // Each typed amount must show its whole ink, condensed if necessary, while the box is
            // not being edited.
            const test::TextBoxLine line = test::measureTextBoxLine(*get<QLineEdit>(cell(k, r)));
            EXPECT_TRUE(line.showsWhole()) << cell(k, r).toStdString() << " draws " << line.ink.width() << " of "
                                           << line.wholeWidth << " px of ink";
        }

    // The last column, from above its first rule to below the sheet's frame.
    const QRect column(twipsToPixels(l.columns[TotalColumn].left) - 4, twipsToPixels(l.boxTops[0]) - 2,
                       twipsToPixels(l.picture.left + l.picture.width) + 6 - twipsToPixels(l.columns[TotalColumn].left),
                       twipsToPixels(l.picture.top + l.picture.height) + 2 - twipsToPixels(l.boxTops[0]));
    // Outside the captions' ink, the grabbed window must match the bare sheet inside this
    // rectangle, so no total paints over a rule.
    test::expectSheetShowsAroundCaptions(w->form(), bareSheet(w->form()), column, totals, "the totals' column");
    w->form()->grab().save(test::outputPath(u("quotation-sheet-long-totals.png")));
}

} // namespace
} // namespace vantor
