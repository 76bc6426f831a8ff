/*
 * Tests the print panel Frame3 of the KARV1B window by finding controls by object name, typing
 * into boxes and clicking buttons. They check the panel's designed layout. They check that
 * Command6 refills Text26 and Text27 from the context headings, and that the closing and print
 * buttons store the boxes back into those headings. A print button must send the sink exactly the
 * page its printout function builds from the window's state. A sink set to fail must leave the
 * panel shown and add one dialog message.
 */
#include "TestContext.h"
#include "takeoff/TakeoffWindowFixture.h"

#include "platform/forms/FormLabel.h"
#include "platform/forms/Twips.h"
#include "takeoff/KARV1B.h"
#include "takeoff/Printouts.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace vantor {
namespace {

// The helpers look controls up by name under the form, cast to T, and get null when absent. type
// and click assert that the control exists, so a renamed control fails with its name.
class PrintPanelTest : public test::TakeoffWindowFixture {
protected:
    template <typename T = QWidget>
    T* find(const char* name) {
        return test::control<T>(w->form(), QString::fromLatin1(name));
    }
    bool panelShown() { return w->isVisible(QStringLiteral("Frame3")); }
    void type(const char* box, const QString& text) {
        QLineEdit* edit = find<QLineEdit>(box);
        ASSERT_NE(edit, nullptr) << box;
        edit->setText(text);
    }
    void click(const char* button) {
        auto* b = find<QAbstractButton>(button);
        ASSERT_NE(b, nullptr) << button;
        // QTest::mouseClick sends a press and release, so the button reacts as it would to a user.
        QTest::mouseClick(b, Qt::LeftButton);
    }
};

TEST_F(PrintPanelTest, PanelHoldsItsControlsAsDesignedAndStartsHidden) {
    auto* frame = find<QFrame>("Frame3");
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(panelShown());
    // Design positions and sizes are in twips and go through twipsRect and twipsSize before
    // comparing with pixel geometry.
    EXPECT_EQ(frame->geometry(), twipsRect(1680, 1920, 4575, 2535));
    EXPECT_EQ(frame->palette().color(QPalette::Window), QColor(255, 128, 0));

    struct Row {
        const char* name;
        int left, top, width, height;
        QString text;  // caption, box text or tooltip
    };
    const Row rows[] = {
        {"Label66", 1560, 480, 735, 240, "โครงการ"},
        {"Text26", 2400, 480, 2055, 375, "NEW BUILDING"},
        {"Label67", 1080, 960, 1260, 240, "ผู้ประมาณราคา"},
        {"Text27", 2400, 960, 2055, 375, "ENGINEER"},
        {"Label64", 360, 1440, 1110, 210, "พิมพ์ผลรวมสรุป"},
        {"Label65", 2760, 1440, 1725, 210, "พิมพ์เฉพาะรายการเดียว"},
        {"Command34", 240, 1800, 615, 615, "พิมพ์ผลสรุปไทย"},
        {"Command35", 1080, 1800, 615, 615, "พิมพ์ผลสรุปอังกฤษ"},
        {"Command36", 2040, 1800, 615, 615, "ยกเลิกการพิมพ์"},
        {"Command21", 3000, 1800, 615, 615, "พิมพ์เฉพาะไทย"},
        {"Command27", 3840, 1800, 615, 615, "พิมพ์เฉพาะอังกฤษ"},
    };
    // Each control must be a direct child of the frame at its designed position. Labels are
    // compared by caption, line edits by text and size.
    for (const Row& row : rows) {
        QWidget* w = find(row.name);
        ASSERT_NE(w, nullptr) << row.name;
        EXPECT_EQ(w->parentWidget(), frame) << row.name;
        EXPECT_EQ(w->pos(), twipsRect(row.left, row.top, row.width, row.height).topLeft()) << row.name;
        if (auto* label = qobject_cast<FormLabel*>(w)) {
            EXPECT_EQ(label->caption(), row.text) << row.name;
        } else if (auto* box = qobject_cast<QLineEdit*>(w)) {
            EXPECT_EQ(box->text(), row.text) << row.name;
            EXPECT_EQ(box->size(), twipsSize(row.width, row.height)) << row.name;
        } else {
            EXPECT_EQ(w->toolTip(), row.text) << row.name;
            EXPECT_EQ(w->size(), twipsSize(row.width, row.height)) << row.name;
            EXPECT_TRUE(w->isEnabled()) << row.name;
        }
    }
    EXPECT_TRUE(find("Label66")->font().bold());
    EXPECT_TRUE(find("Label67")->font().bold());
    EXPECT_FALSE(find("Label64")->font().bold());
}

TEST_F(PrintPanelTest, OpeningFillsTheBoxesFromTheHeadingValuesEveryTime) {
    click("Command6");
    EXPECT_TRUE(panelShown());
    // A new run's heading values are empty: the design texts vanish.
    EXPECT_EQ(w->text("Text26"), QString());
    EXPECT_EQ(w->text("Text27"), QString());

    t.context.headings.ProjectHeading = QStringLiteral("บ้านสองชั้น");
    t.context.headings.EstimatorHeading = QStringLiteral("ผู้ทดสอบ");
    type("Text26", QStringLiteral("typed, not stored"));
    // The handler is called directly on a panel already shown, to prove the refill is not just a
    // first-open step.
    w->Command6_Click();  // already shown: the typing is replaced all the same
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(w->text("Text26"), QStringLiteral("บ้านสองชั้น"));
    EXPECT_EQ(w->text("Text27"), QStringLiteral("ผู้ทดสอบ"));
}

TEST_F(PrintPanelTest, OpeningHidesTheWastePanelAndLiesOverThePricePanel) {
    QWidget* waste = find("Frame2");
    QWidget* prices = find("Frame4");
    ASSERT_NE(waste, nullptr);
    ASSERT_NE(prices, nullptr);
    waste->show();
    prices->show();
    click("Command6");
    EXPECT_TRUE(waste->isHidden());
    EXPECT_FALSE(prices->isHidden());  // left as it is
    EXPECT_TRUE(panelShown());
    QWidget* panel = find("Frame3");
    // childAt at the panel's center must hit the panel or one of its children, so Frame3 lies on
    // top of Frame4, which stays shown.
    QWidget* hit = w->form()->childAt(panel->geometry().center());
    EXPECT_TRUE(hit == panel || panel->isAncestorOf(hit));
}

TEST_F(PrintPanelTest, CloseButtonStoresTheTwoTextsAndHidesThePanel) {
    w->Command6_Click();
    type("Text26", QStringLiteral("อาคารเรียน"));
    // An empty estimator box is stored as an empty heading too.
    type("Text27", QString());
    click("Command36");
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(t.context.headings.ProjectHeading, QStringLiteral("อาคารเรียน"));
    EXPECT_EQ(t.context.headings.EstimatorHeading, QString());
    // Closing prints nothing.
    EXPECT_TRUE(t.sink.pages.empty());
}

// The waste button hides the panel but stores nothing: the next opening brings back what
// the last print stored, not what was typed since.
TEST_F(PrintPanelTest, WasteButtonHidesThePanelWithoutStoringTheBoxes) {
    click("Command6");
    type("Text26", QStringLiteral("อาคารจอดรถ"));
    type("Text27", QStringLiteral("ผู้ตรวจ"));
    // Command21 prints one page and stores the two boxes as headings. Those stored values are what
    // Command3 must leave alone.
    click("Command21");
    ASSERT_EQ(t.sink.pages.size(), 1u);

    click("Command6");
    EXPECT_EQ(w->text("Text26"), QStringLiteral("อาคารจอดรถ"));
    EXPECT_EQ(w->text("Text27"), QStringLiteral("ผู้ตรวจ"));
    type("Text26", QStringLiteral("typed, not stored"));
    type("Text27", QString());
    click("Command3");
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(t.context.headings.ProjectHeading, QStringLiteral("อาคารจอดรถ"));
    EXPECT_EQ(t.context.headings.EstimatorHeading, QStringLiteral("ผู้ตรวจ"));

    click("Command6");
    EXPECT_EQ(w->text("Text26"), QStringLiteral("อาคารจอดรถ"));
    EXPECT_EQ(w->text("Text27"), QStringLiteral("ผู้ตรวจ"));
}

// Puts non-default values in the item, summary and price table so each printout has content. It
// runs again on a fresh state to compare after printing.
void fillState(TakeoffState& state) {
    state.Item.PileCount = 6;
    state.Item.ConcreteVolume = 2.75;
    state.Item.Sets[0].BarSize = 16;
    state.Item.Sets[0].TotalLength = 48.5;
    state.Summary.ConcreteTotal = 12.5;
    state.Summary.Nails = 14;
    state.Summary.WeightByDiameter[3] = 120.25;
    state.Prices.Rows[4].Amount = 22500;
    state.Prices.PriceTotal = 98000.5;
}

// Pairs a panel button with a function that builds the page it should print, from the window's
// state and the typed header.
struct PanelCommand {
    const char* button;
    std::function<Page(const KARV1B&, const PrintHeader&)> page;
};

const PanelCommand kPanelCommands[] = {
    {"Command21", [](const KARV1B& w, const PrintHeader& h) {
         // The item printouts also take the window's Text11 text.
         return ItemPrintout(w.state().Item, w.text("Text11"), h, PrintLanguage::Thai);
     }},
    {"Command27", [](const KARV1B& w, const PrintHeader& h) {
         return ItemPrintout(w.state().Item, w.text("Text11"), h, PrintLanguage::English);
     }},
    {"Command34", [](const KARV1B& w, const PrintHeader& h) {
         return SummaryPrintout(w.state().Summary, h, PrintLanguage::Thai);
     }},
    {"Command35", [](const KARV1B& w, const PrintHeader& h) {
         return SummaryPrintout(w.state().Summary, h, PrintLanguage::English);
     }},
};

TEST_F(PrintPanelTest, EachPanelCommandStoresTheHeadingsPrintsItsPageAndClosesThePanel) {
    fillState(w->state());
    for (const PanelCommand& command : kPanelCommands) {
        w->Command6_Click();
        // The project heading includes the button name, so each command's page differs from the
        // previous one.
        const PrintHeader header{QStringLiteral("โรงงาน ") + command.button, QStringLiteral("ช่างประเมิน")};
        type("Text26", header.project);
        type("Text27", header.estimator);
        const std::size_t before = t.sink.pages.size();

        click(command.button);

        EXPECT_EQ(t.context.headings.ProjectHeading, header.project) << command.button;
        EXPECT_EQ(t.context.headings.EstimatorHeading, header.estimator) << command.button;
        // Exactly one new page per click. The page must equal the expected printout built from the
        // same state and header.
        ASSERT_EQ(t.sink.pages.size(), before + 1) << command.button;
        EXPECT_EQ(t.sink.pages.back(), command.page(*w, header)) << command.button;
        EXPECT_FALSE(panelShown()) << command.button;
    }
    // No dialog message means none of the four prints failed.
    EXPECT_TRUE(t.dialogs.messages().isEmpty());
    // Printing changes nothing it prints.
    TakeoffState fresh;
    fillState(fresh);
    EXPECT_EQ(w->state().Item.ConcreteVolume, fresh.Item.ConcreteVolume);
    EXPECT_EQ(w->state().Summary.Nails, fresh.Summary.Nails);
}

TEST_F(PrintPanelTest, AFailedPrintLeavesThePanelOpenAndSaysSoButTheHeadingsAreStored) {
    for (const PanelCommand& command : kPanelCommands) {
        w->Command6_Click();
        type("Text26", QStringLiteral("ไม่มีกระดาษ"));
        // failNext makes the sink refuse the next print, so no page is ever kept in this loop.
        t.sink.failNext = true;
        const int messages = t.dialogs.messages().size();

        click(command.button);

        EXPECT_TRUE(panelShown()) << command.button;
        EXPECT_EQ(t.dialogs.messages().size(), messages + 1) << command.button;
        // The headings are stored before printing, so they survive the failed print.
        EXPECT_EQ(t.context.headings.ProjectHeading, QStringLiteral("ไม่มีกระดาษ")) << command.button;
        EXPECT_TRUE(t.sink.pages.empty()) << command.button;
    }
}

TEST_F(PrintPanelTest, BillCommandsPrintWithTheBoxesAsTheyStandAndCloseThePricePanel) {
    fillState(w->state());
    QWidget* prices = find("Frame4");
    ASSERT_NE(prices, nullptr);
    struct Case {
        const char* button;
        PrintLanguage language;
    };
    // Command37 and Command38 print the estimate bill from the summary and price table.
    for (const Case& c : {Case{"Command37", PrintLanguage::Thai}, Case{"Command38", PrintLanguage::English}}) {
        prices->show();
        // The print panel was never opened: the boxes still hold their design texts.
        click(c.button);
        const PrintHeader header{QStringLiteral("NEW BUILDING"), QStringLiteral("ENGINEER")};
        EXPECT_EQ(t.context.headings.ProjectHeading, header.project) << c.button;
        EXPECT_EQ(t.context.headings.EstimatorHeading, header.estimator) << c.button;
        ASSERT_FALSE(t.sink.pages.empty()) << c.button;
        // The header comes from Text26 and Text27 as they stand. The panel was never opened, so
        // they still hold the design texts.
        EXPECT_EQ(t.sink.pages.back(),
                  EstimateBill(w->state().Summary, w->state().Prices, header, c.language))
            << c.button;
        // A successful bill print hides the price panel.
        EXPECT_TRUE(prices->isHidden()) << c.button;
    }

    prices->show();
    t.sink.failNext = true;
    click("Command37");
    // A failed bill print leaves the price panel shown and adds one message.
    EXPECT_FALSE(prices->isHidden());
    EXPECT_EQ(t.dialogs.messages().size(), 1);
}

} // namespace
} // namespace vantor
