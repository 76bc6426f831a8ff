/*
 * Drives the summary quotation window, KARV03A, through its buttons and boxes and checks what it
 * shows, stores, asks and prints. Text goes into the row, percentage and heading boxes. The
 * compute and percent buttons update the labels and SummaryNumbers, and the print buttons send
 * pages to the fixture's sink, where they are compared with expectedSummaryPage. shown() takes a
 * snapshot of every named box, label and visibility, so a test can prove that an action changed
 * nothing. The fixture's dialog recorder supplies answers and keeps each message. The last tests
 * paint the sheet's background and check the captions and long totals against its rules.
 */
#include "LabelInk.h"
#include "PictureRules.h"
#include "TextBoxInk.h"
#include "SummaryPages.h"
#include "WindowFixture.h"

#include "common/ConfirmPrompt.h"
#include "platform/forms/FormLabel.h"
#include "platform/forms/Twips.h"
#include "quotation/KARV03A.h"
#include "quotation/SummaryQuotationBackground.h"
#include "quotation/SummaryQuotationLayout.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <gtest/gtest.h>

// Readable failures for texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace vantor {
namespace {

using test::expectedSummaryPage;
using test::expectSamePage;
using test::SummaryPageValues;

// Reads a UTF-8 literal, so Thai texts compare as typed.
QString u(const char* text) { return QString::fromUtf8(text); }
// Boxes are named by number: Text1 to Text18 hold row numbers, Text25 to Text42 descriptions and
// Text121 to Text138 amounts, as OpensAsDesigned lays them out.
QString box(int number) { return QStringLiteral("Text%1").arg(number); }

// Green is every box's background. Red is the text colour of rows 5, 10 and 15 and of Text19 to
// Text22.
const QColor kGreen(192, 255, 192);
const QColor kRed(255, 0, 0);

class SummaryQuotationWindow : public test::WindowFixture<KARV03A, WindowKind::KARV03A> {
protected:
    QColor textColour(const QString& name) { return get(name)->palette().color(QPalette::Text); }
    QColor backColour(const QString& name) { return get(name)->palette().color(QPalette::Base); }

    // Every box's text and every label's caption, to compare two states of the window.
    QStringList shown() {
        QStringList lines;
        for (QWidget* widget : w->form()->findChildren<QWidget*>()) {
            const QString name = widget->objectName();
            // Unnamed widgets and Qt's own qt_ children are skipped; they hold none of the
            // window's state.
            if (name.isEmpty() || name.startsWith(u("qt_"))) continue;
            if (auto* edit = qobject_cast<QLineEdit*>(widget)) lines << name + u("=") + edit->text();
            if (auto* label = qobject_cast<QLabel*>(widget)) lines << name + u("=") + label->text();
            // Each named widget also records whether it is hidden, so showing or hiding the
            // heading panel counts as a change.
            lines << name + (widget->isHidden() ? u(" hidden") : u(" shown"));
        }
        // Sorting makes the list independent of child order, so two snapshots compare directly.
        lines.sort();
        return lines;
    }

    // Compute, management percent, compute, tax percent, compute: the buttons' own order.
    void workedSequence() {
        // Text121 and Text122 are the first two row amounts. Text21 and Text22 take the management
        // and tax percentages, and Command18 and Command19 write the amounts they give into Text19
        // and Text20.
        type("Text121", "1000");
        type("Text122", "2000");
        click("Command6");
        type("Text21", "10");
        click("Command18");
        click("Command6");
        type("Text22", "7");
        click("Command19");
        click("Command6");
    }
};

// ---- the window as designed ---------------------------------------------------------------

TEST_F(SummaryQuotationWindow, OpensAsDesigned) {
    EXPECT_EQ(w->form()->windowTitle(), u("พิมพ์ใบเสนอราคาสรุป KARV-03A ( PART 3 OF 3 )"));
    // At 15 twips to a pixel, 9480 / 15 = 632 and 6765 / 15 = 451.
    EXPECT_EQ(w->form()->size(), QSize(632, 451));  // 9480 x 6765 twips

    // Row tops in twips. The three boxes of a row share its top and a height of 210.
    const int tops[] = {780, 1000, 1230, 1450, 1680, 1900, 2130, 2350, 2580,
                        2800, 3030, 3260, 3480, 3710, 3930, 4150, 4380, 4600};
    for (int row = 1; row <= 18; ++row) {
        const bool red = row == 5 || row == 10 || row == 15;
        const struct {
            int number, left, width;
            QString text;
            QColor colour;
        } cells[] = {{row, 180, 375, QString::number(row), Qt::black},
                     {24 + row, 720, 5000, u("?"), Qt::black},
                     {120 + row, 6240, 1150, u("0"), QColor(0, 0, 192)}};
        for (const auto& cell : cells) {
            const QString name = box(cell.number);
            EXPECT_EQ(text(name), cell.text) << name.toStdString();
            EXPECT_EQ(get(name)->geometry(), twipsRect(cell.left, tops[row - 1], cell.width, 210))
                << name.toStdString();
            // Rows 5, 10 and 15 draw all three boxes in red, in place of the column's colour.
            EXPECT_EQ(textColour(name), red ? kRed : cell.colour) << name.toStdString();
            EXPECT_EQ(backColour(name), kGreen) << name.toStdString();
        }
    }
    for (const char* name : {"Text19", "Text20", "Text21", "Text22"}) {
        EXPECT_EQ(text(name), u("0")) << name;
        EXPECT_EQ(textColour(name), kRed) << name;
        EXPECT_EQ(backColour(name), kGreen) << name;
    }
    // Label1, Label2 and Label25 show the subtotal, the total with management and the grand total.
    for (const char* name : {"Label1", "Label2", "Label25"}) EXPECT_EQ(text(name), u("0")) << name;
    EXPECT_EQ(get("Label1")->palette().color(QPalette::WindowText), QColor(255, 128, 0));
    EXPECT_EQ(get("Label25")->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    EXPECT_TRUE(get("Label25")->font().bold());
    EXPECT_EQ(text("Text145"), u("สรุป"));
    EXPECT_EQ(backColour("Text145"), QColor(192, 255, 255));

    for (const char* name : {"Command18", "Command19"}) {
        auto* button = get<QPushButton>(name);
        // The two percent buttons show neither caption nor icon; only their tool tip describes
        // them.
        EXPECT_TRUE(button->text().isEmpty() && button->icon().isNull()) << name;
        EXPECT_EQ(button->toolTip(), u("กดคำนวณเปอร์เซนต์และกดปุ่มคำนวณใหม่ทุกครั้ง")) << name;
    }
    EXPECT_EQ(text("Command6"), u("คำนวณ"));
    EXPECT_EQ(get("Command6")->toolTip(), u("คำนวณราคา"));
    EXPECT_EQ(get("Command6")->geometry(), QRect(536, 344, 89, 41));

    // The heading panel starts hidden, yet its project and estimator boxes already hold their
    // design texts.
    EXPECT_FALSE(get("Frame1")->isVisibleTo(w->form()));
    EXPECT_EQ(text("Text23"), u("NEW BUILDING"));
    EXPECT_EQ(text("Text24"), u("ENGINEER"));

    const std::vector<std::pair<const char*, const char*>> tooltips{
        {"Command1", "ออกจากการทำใบเสนอราคา"}, {"Command16", "ใบประมาณราคาย่อย"},
        {"Command4", "ลบข้อความ"}, {"Command2", "ใส่ชื่อหัวเรื่องที่ต้องการพิมพ์"}, {"Command13", "แผ่นที่ 1"},
        {"Command11", "แผ่นที่ 2"}, {"Command7", "แผ่นที่ 3"}, {"Command17", "แผ่นที่ 4"},
        {"Command15", "ผลิตภัณฑ์"}, {"Command8", "เครื่องคิดเลข"}, {"Command12", "โปรแกรมเมอร์"},
        {"Command3", "พิมพ์ใบเสนอราคา"}, {"Command5", "พิมพ์ใบเสนอราคา"}, {"Command9", "OPEN"},
        {"Command10", "SAVE"}, {"Command20", "RETURN"}};
    for (const auto& [name, tip] : tooltips) {
        EXPECT_EQ(get(name)->toolTip(), u(tip)) << name;
        EXPECT_FALSE(get<QAbstractButton>(name)->icon().isNull()) << name;
    }
    // These buttons are disabled. Command17 is enabled but, as a later test shows, does nothing.
    for (const char* name : {"Command16", "Command13", "Command11", "Command7", "Command9", "Command10"})
        EXPECT_FALSE(get(name)->isEnabled()) << name;
    EXPECT_TRUE(get("Command17")->isEnabled());
}

// ---- compute and the percent buttons ------------------------------------------------------

TEST_F(SummaryQuotationWindow, TheWorkedSequenceThroughTheButtons) {
    type("Text121", "1000");
    type("Text122", "2000");
    click("Command6");
    EXPECT_EQ(QStringList({text("Label1"), text("Label2"), text("Label25")}), QStringList({"3000", "3000", "3000"}));

    type("Text21", "10");
    click("Command18");
    EXPECT_EQ(text("Text19"), u("300"));
    EXPECT_EQ(text("Label2"), u("3000"));  // a percent press changes no label

    click("Command6");
    // The second compute adds the 300 now in Text19: 3000 + 300 = 3300. The grand total follows,
    // as tax is still 0.
    EXPECT_EQ(QStringList({text("Label1"), text("Label2"), text("Label25")}), QStringList({"3000", "3300", "3300"}));

    type("Text22", "7");
    click("Command19");
    EXPECT_EQ(text("Text20"), u("231"));  // 231.00000000000003 to 15 significant digits
    // The tax press leaves the grand total until the next compute.
    EXPECT_EQ(text("Label25"), u("3300"));

    click("Command6");
    EXPECT_EQ(QStringList({text("Label1"), text("Label2"), text("Label25")}), QStringList({"3000", "3300", "3531"}));
    // The stored tax amount is exactly 231 because compute reads the box text "231".
    EXPECT_EQ(w->numbers().TaxAmount.value(), 231);
    EXPECT_EQ(w->numbers().ManagementPercent.value(), 10);
    EXPECT_EQ(w->numbers().TaxPercent.value(), 7);
    // Compute writes no box.
    EXPECT_EQ(text("Text121"), u("1000"));
    EXPECT_EQ(text("Text20"), u("231"));

    // Command3 prints the English page and Command5 the Thai one; the sink keeps pages in press
    // order.
    click("Command3");
    click("Command5");
    ASSERT_EQ(t.sink.pages.size(), 2u);
    expectSamePage(t.sink.pages[0], expectedSummaryPage(test::workedSequenceValues(), PrintLanguage::English),
                   "english");
    expectSamePage(t.sink.pages[1], expectedSummaryPage(test::workedSequenceValues(), PrintLanguage::Thai), "thai");
    // No dialog appears during the whole sequence.
    EXPECT_TRUE(t.dialogs.calls.empty());
}

TEST_F(SummaryQuotationWindow, BeforeAnyComputeThePagesPrintNoAmounts) {
    // Printed before any compute, both pages leave every amount and total empty.
    click("Command5");
    click("Command3");
    ASSERT_EQ(t.sink.pages.size(), 2u);
    expectSamePage(t.sink.pages[0], expectedSummaryPage(SummaryPageValues{}, PrintLanguage::Thai), "thai");
    expectSamePage(t.sink.pages[1], expectedSummaryPage(SummaryPageValues{}, PrintLanguage::English), "english");
}

TEST_F(SummaryQuotationWindow, ATooLargeValueShowsAMessageAndChangesNothing) {
    workedSequence();
    const QStringList before = shown();
    // Text125 is row 5's amount box, so the message names row 5.
    type("Text125", "1E400");
    click("Command6");
    // The boxes are set back to their earlier texts so the snapshot can be compared; neither
    // failed command wrote anything.
    type("Text125", "0");
    type("Text21", "1E400");
    click("Command18");
    ASSERT_EQ(t.dialogs.messages(), QStringList({u("จำนวนเงินแถวที่ 5 มีค่ามากเกินไป ไม่สามารถคำนวณได้"),
                                                 u("เปอร์เซ็นต์ค่าดำเนินการ มีค่ามากเกินไป ไม่สามารถคำนวณได้")}));
    EXPECT_EQ(t.dialogs.calls[0].title, u("Vantor"));
    type("Text21", "10");
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(w->numbers().GrandTotal.value(), 3531);
    EXPECT_EQ(w->numbers().ManagementPercent.value(), 10);
    t.dialogs.calls.clear();
}

// ---- exit, clear, reopening -------------------------------------------------------------------

TEST_F(SummaryQuotationWindow, ExitAsksAndOnlyOkCloses) {
    type("Text25", "งานดิน");
    // The recorder answers the confirmation with No, so the window stays open and keeps its typed
    // text.
    t.dialogs.answers = {false};
    click("Command1");
    // Queued events run before the check, so a deferred close would already have taken effect.
    test::processEvents();
    ASSERT_EQ(t.dialogs.calls.size(), 1u);
    EXPECT_EQ(t.dialogs.calls[0].kind, u("confirm"));
    EXPECT_EQ(t.dialogs.calls[0].text, prompts::kExitQuotation.prompt);
    EXPECT_EQ(t.dialogs.calls[0].title, prompts::kExitQuotation.title);
    ASSERT_TRUE(w->isLoaded());
    EXPECT_EQ(text("Text25"), u("งานดิน"));

    t.dialogs.answers = {true};
    click("Command1");
    test::processEvents();
    EXPECT_FALSE(w->isLoaded());
}

TEST_F(SummaryQuotationWindow, ReopeningShowsTheDesignAndKeepsTheStoredNumbers) {
    // A snapshot of the design, taken before any input, to compare with after reopening.
    const QStringList initial = shown();
    workedSequence();
    click("Command2");
    type("Text145", "2");
    // Reopening restores every box, label and the hidden panel, but the stored numbers survive
    // with the grand total still 3531.
    reopen();
    EXPECT_EQ(shown(), initial);
    EXPECT_EQ(w->numbers().GrandTotal.value(), 3531);

    // The percent buttons work on the stored totals of the earlier opening.
    type("Text22", "10");
    click("Command19");
    // 10 % of the stored total with management, 3300, is 330.
    EXPECT_EQ(text("Text20"), u("330"));

    click("Command3");
    SummaryPageValues v = test::workedSequenceValues();
    // Only the tax percentage changes on the page. The tax amount and grand total still print the
    // last compute's 231 and 3531, since no compute followed.
    v.taxPercent = QStringLiteral(" 10 ");
    expectSamePage(t.sink.pages.at(0), expectedSummaryPage(v, PrintLanguage::English), "after reopening");

    // A title-bar close takes the same path, without a question.
    type("Text1", "x");
    t.dialogs.calls.clear();
    // Closing through the form itself skips the exit question and unloads the window.
    w->form()->close();
    test::processEvents();
    EXPECT_FALSE(w->isLoaded());
    EXPECT_TRUE(t.dialogs.calls.empty());
    open();
    EXPECT_EQ(shown(), initial);
    EXPECT_EQ(w->numbers().GrandTotal.value(), 3531);
}

TEST_F(SummaryQuotationWindow, ClearAsksThenResetsTheBoxesButNotTheStoredNumbers) {
    workedSequence();
    click("Command2");
    type("Text23", "โครงการเดิม");
    type("Text145", "2");
    type("Text3", "ก");
    type("Text30", "งานหลังคา");
    const QStringList before = shown();

    t.dialogs.answers = {false};
    // Answered No, the clear changes nothing.
    click("Command4");
    EXPECT_EQ(shown(), before);

    t.dialogs.answers = {true};
    click("Command4");
    // calls[1] is the second press's question; calls[0] belonged to the first.
    EXPECT_EQ(t.dialogs.calls[1].text, prompts::kClearQuotation.prompt);
    EXPECT_EQ(t.dialogs.calls[1].title, prompts::kClearQuotation.title);
    // Row numbers return to 1 to 18, and both descriptions and amounts return to "0" rather than
    // the design's "?".
    for (int row = 1; row <= 18; ++row) {
        EXPECT_EQ(text(box(row)), QString::number(row));
        EXPECT_EQ(text(box(24 + row)), u("0"));
        EXPECT_EQ(text(box(120 + row)), u("0"));
    }
    for (const char* name : {"Text19", "Text20", "Text21", "Text22", "Label1", "Label2", "Label25"})
        EXPECT_EQ(text(name), u("0")) << name;
    // Text145 and Text23 keep what was typed, and Frame1 stays shown.
    EXPECT_EQ(text("Text145"), u("2"));
    EXPECT_EQ(text("Text23"), u("โครงการเดิม"));
    EXPECT_TRUE(get("Frame1")->isVisibleTo(w->form()));

    // The page shows the cleared texts beside the last compute's numbers.
    click("Command3");
    // The estimator prints empty because Command2, with no heading stored, emptied Text24. The row
    // number typed as "ก" prints "3" again, and every description prints "0".
    SummaryPageValues v = test::workedSequenceValues();
    v.project = u("โครงการเดิม");
    v.estimator.clear();
    v.pageNumber = u("2");
    for (int i = 0; i < 18; ++i) v.descriptions << u("0");
    expectSamePage(t.sink.pages.at(0), expectedSummaryPage(v, PrintLanguage::English), "after clear");
}

// ---- heading panel, openers, the buttons without action ------------------------------------

TEST_F(SummaryQuotationWindow, TheHeadingPanelShowsTheHeadingValuesAtEveryPress) {
    // With no heading stored, Command2 empties both heading boxes and overwrites the design texts.
    click("Command2");
    EXPECT_TRUE(get("Frame1")->isVisibleTo(w->form()));
    EXPECT_EQ(text("Text23"), QString());  // nothing stored yet: the boxes empty
    EXPECT_EQ(text("Text24"), QString());

    // Headings stored in the context reach the boxes only at the next Command2 press.
    t.context.headings = {u("อาคารเรียน"), u("วิศวกร")};
    type("Text23", "พิมพ์เอง");
    // Command20 hides the panel and keeps the typed project text.
    click("Command20");
    EXPECT_FALSE(get("Frame1")->isVisibleTo(w->form()));
    EXPECT_EQ(text("Text23"), u("พิมพ์เอง"));

    click("Command3");  // the hidden panel's boxes print
    // ops[3] is the project line; it follows the orientation, paper-size and font operations.
    EXPECT_EQ(t.sink.pages.at(0).ops[3].items, QStringList({"PROJECT: ", "พิมพ์เอง"}));

    click("Command2");
    EXPECT_EQ(text("Text23"), u("อาคารเรียน"));
    EXPECT_EQ(text("Text24"), u("วิศวกร"));
    // A press while the panel is shown reloads the stored headings too, and typing never changed
    // the stored project heading.
    click("Command2");  // also while shown
    EXPECT_EQ(text("Text23"), u("อาคารเรียน"));
    EXPECT_EQ(t.context.headings.ProjectHeading, u("อาคารเรียน"));
}

TEST_F(SummaryQuotationWindow, OpensTheCalculatorTheAboutBoxAndTheCatalogue) {
    // Each button opens its window kind in the context's window list, and this window stays
    // loaded.
    const std::pair<const char*, WindowKind> openers[] = {
        {"Command8", WindowKind::fcal}, {"Command12", WindowKind::pgm}, {"Command15", WindowKind::cata}};
    for (const auto& [button, kind] : openers) {
        click(button);
        ASSERT_NE(t.context.windows.instance(kind), nullptr) << button;
        EXPECT_TRUE(t.context.windows.instance(kind)->isLoaded()) << button;
    }
    EXPECT_TRUE(w->isLoaded());
}

TEST_F(SummaryQuotationWindow, ButtonsWithoutActionDoNothing) {
    workedSequence();
    const QStringList before = shown();
    // Each of these presses must leave the boxes, the dialogs and the printed pages untouched.
    for (const char* name : {"Command17", "Command16", "Command13", "Command11", "Command7", "Command9", "Command10"})
        click(name);
    EXPECT_EQ(shown(), before);
    EXPECT_TRUE(t.dialogs.calls.empty());
    EXPECT_TRUE(t.sink.pages.empty());
}

TEST_F(SummaryQuotationWindow, AFailedPrintIsReportedAndChangesNothing) {
    const QStringList before = shown();
    // The sink fails the next print, so no page is kept and a message is shown.
    t.sink.failNext = true;
    click("Command5");
    EXPECT_TRUE(t.sink.pages.empty());
    EXPECT_EQ(t.dialogs.messages(), QStringList({u("ไม่สามารถพิมพ์ได้")}));
    EXPECT_EQ(shown(), before);
    t.dialogs.calls.clear();
}

// ---- the painted sheet ---------------------------------------------------------------------

// Every static caption stands on the sheet, apart from the others and from every control,
// also when the totals show long values. The window is saved as a picture to be looked at.
TEST_F(SummaryQuotationWindow, CaptionsStandOnTheSheetClearOfEveryControl) {
    const std::vector<PictureCaption> captions = summaryQuotationCaptions();
    ASSERT_EQ(captions.size(), 14u);
    // The sheet area in pixels that every caption must lie within.
    const QRectF sheet(8, 8, 489, 421);
    for (std::size_t i = 0; i < captions.size(); ++i) {
        EXPECT_TRUE(sheet.contains(captions[i].bounds())) << captions[i].text.toStdString();
        for (std::size_t j = i + 1; j < captions.size(); ++j)
            EXPECT_FALSE(captions[i].bounds().intersects(captions[j].bounds()))
                << captions[i].text.toStdString() << " / " << captions[j].text.toStdString();
    }
    // The longest a total can show: a sign and 15 significant digits in exponent form.
    type("Text121", "-1.23456789012346E+15");
    type("Text25", "งานโครงสร้างคอนกรีตเสริมเหล็ก ชั้นที่ ๑ ผู้รับเหมาช่วง");
    click("Command6");
    // With management and tax at 0, all three totals show the same exponent text.
    for (const char* name : {"Label1", "Label2", "Label25"}) EXPECT_EQ(text(name), u("-1.23456789012346E+15"));
    w->form()->grab().save(test::outputPath(u("summary-quotation-window.png")));
    click("Command2");
    w->form()->grab().save(test::outputPath(u("summary-quotation-panel.png")));
    // Only the form's direct children are checked, so boxes inside the panel do not count.
    for (QWidget* widget : w->form()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (widget->objectName() == u("Frame1")) continue;  // the panel covers the sheet by design
        for (const PictureCaption& caption : captions)
            EXPECT_FALSE(caption.bounds().intersects(QRectF(widget->geometry())))
                << caption.text.toStdString() << " under " << widget->objectName().toStdString();
        // No value runs into the buttons' column.
        if (qobject_cast<QLabel*>(widget)) {
            // 8040 twips is 536 pixels, the left edge of the compute button at x 536.
            EXPECT_LT(widget->geometry().right(), 8040 / 15) << widget->objectName().toStdString();
        }
    }
}

// No rule of the painted sheet runs through a caption's ink: the column rules stop above
// the total lines, whose captions run on to the amounts.
TEST(SummaryQuotationSheet, NoRuleCrossesACaption) {
    using namespace summary_layout;
    // The sheet is painted at the client size in pixels, and every rule drawn is checked against
    // every caption's ink.
    test::expectNoRuleCrossesACaption(twipsSize(kClientWidth, kClientHeight), paintSummaryQuotationRules,
                                      summaryQuotationCaptions(), "KARV03A");
}

} // namespace
} // namespace vantor

namespace vantor {
namespace {

// Long amounts and what they make show every digit inside their rooms: the typed and the
// computed amounts inside their boxes, the subtotal and the total with management inside the
// sheet's right rule, the grand total inside its pink field; no total hides the rules
// beneath it.
TEST_F(SummaryQuotationWindow, LongNumbersShowWholeInsideTheirRoomsAndLeaveTheRulesDrawn) {
    using namespace summary_layout;
    struct Case {
        const char *amount, *management, *tax;
    };
    // The management percentage 1234567890123456 of a subtotal of 2469135780246912 makes a
    // management amount near 3E+28. Boxes and labels then hold 16-digit and exponent texts, and
    // the second case adds a tiny negative value in exponent form.
    const Case cases[] = {
        {"1234567890123456", "1234567890123456", "7"},
        {"-1.23456789012346E-300", "10", "7"},
    };
    // The right-hand limits in pixels: the sheet's right rule for the subtotal labels, and the
    // grand total's field for Label25.
    const qreal sheetRule = kSheetRightRule / qreal(kTwipsPerPixel);
    const qreal fieldRight = kGrandTotalFieldRight / qreal(kTwipsPerPixel);
    for (const Case& c : cases) {
        const std::string what = std::string("amounts ") + c.amount;
        // Each case runs the full compute and percent sequence, so every box and label holds a
        // value made from the long amount.
        type("Text121", u(c.amount));
        type("Text122", u(c.amount));
        click("Command6");
        type("Text21", u(c.management));
        click("Command18");
        click("Command6");
        type("Text22", u(c.tax));
        click("Command19");
        click("Command6");

        for (const char* box : {"Text121", "Text122", "Text21", "Text19", "Text20", "Text22"}) {
            // Each box must draw its whole text, with no part scrolled or cut out of view.
            const test::TextBoxLine line = test::measureTextBoxLine(*get<QLineEdit>(u(box)));
            EXPECT_TRUE(line.showsWhole()) << what << ": " << box << " \"" << text(u(box)).toStdString() << "\" draws "
                                           << line.ink.width() << " of " << line.wholeWidth << " px of ink, at x "
                                           << line.ink.left() << " to " << line.ink.right();
        }
        QList<QLabel*> totals;
        for (const char* name : {"Label1", "Label2", "Label25"}) {
            auto* total = get<QLabel>(u(name));
            const qreal right = QString::fromLatin1(name) == u("Label25") ? fieldRight : sheetRule;
            // Each total's caption must lie between its label's left edge and the right-hand limit
            // chosen above.
            test::expectCaptionInside(total, QRectF(QPointF(total->x(), total->y()), QPointF(right, total->y() + total->height())),
                                      what);
            totals << total;
        }
        test::expectCaptionsShowWhole(totals, what);

        // Only the background is painted, so the test can tell whether the labels leave the rules
        // and paper beneath them visible.
        QImage sheet(w->form()->size(), QImage::Format_RGB32);
        {
            QPainter p(&sheet);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            paintSummaryQuotationBackground(p);
        }
        // The amount column and the paper right of it, from the subtotal down.
        const QRect lines(QPoint(twipsToPixels(kAmountColumn.left) - 2, twipsToPixels(kSubTotal.top) - 3),
                          QPoint(twipsToPixels(kLeftButtons) - 1, twipsToPixels(kSheet.top + kSheet.height)));
        test::expectSheetShowsAroundCaptions(w->form(), sheet, lines, totals, what);
    }
    // One picture after the last case, for a person to look at.
    w->form()->grab().save(test::outputPath(u("summary-quotation-long-numbers.png")));
}

} // namespace
} // namespace vantor
