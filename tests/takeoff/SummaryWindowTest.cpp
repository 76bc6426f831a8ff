/*
 * Drives the takeoff window through its named controls: it clicks buttons, types into line edits
 * and reads label captions. It checks panel visibility, the waste mode texts and caption, the
 * ratio boxes, and the labels that add, price and clear write. SummaryWindow writes chosen results
 * straight into the window's state and shows the add button Command2, so adds run with known
 * figures. Refusals are checked through the messages the fixture's dialog recorder collects, and
 * reopen shows a window whose totals carry over while its boxes return to their initial texts.
 */
#include "TestContext.h"
#include "takeoff/TakeoffWindowFixture.h"

#include "takeoff/KARV1B.h"
#include "takeoff/PriceTable.h"
#include "takeoff/Summary.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace vantor {
namespace {

// Waste boxes in diameter-column order, so kWasteBoxes[d] pairs with StandardWastePercents[d];
// Text16 is the 6 mm box and Text19 the 12 mm box.
const std::array<QString, kDiameterCount> kWasteBoxes{"Text16", "Text17", "Text18", "Text19", "Text20",
                                                      "Text21", "Text22", "Text23", "Text24", "Text25",
                                                      "Text28", "Text29", "Text30"};

class SummaryWindow : public test::TakeoffWindowFixture {
protected:
    // EXPECT rather than ASSERT, because ASSERT cannot return a value from a non-void helper; a
    // missing control still fails the test and the null is returned.
    QLineEdit* box(const QString& name) {
        auto* edit = test::control<QLineEdit>(w->form(), name);
        EXPECT_NE(edit, nullptr) << name.toStdString();
        return edit;
    }

    // A successful calculation: the item's results and the add button shown.
    void calculated(double formwork, std::int16_t piles, double length12) {
        // All three sets are filed under 12 mm and only the first carries length, so length12 is
        // the only steel added; BarSize is left as it is.
        TakeoffItem& item = w->state().Item;
        for (int k = 0; k < 3; ++k) {
            item.Sets[k].SummarySize = 12;
            item.Sets[k].TotalLength = k == 0 ? length12 : 0.0;
        }
        item.FormworkArea = formwork;
        item.PileCount = piles;
        // The add button is shown as after a calculation; a successful add hides it again.
        w->setVisible("Command2", true);
    }
};

// Frames 1, 2 and 4 start hidden. Command26 opens Frame1, Command3 opens Frame2 and hides Frame3,
// Command25 opens Frame4, and Command22, Command30 and Command28 close them in turn.
TEST_F(SummaryWindow, PanelsShowAndHideFromTheirButtons) {
    for (const char* frame : {"Frame1", "Frame2", "Frame4"}) EXPECT_FALSE(w->isVisible(frame)) << frame;
    auto* ratio = test::control<QAbstractButton>(w->form(), "Command26");
    ASSERT_NE(ratio, nullptr);
    EXPECT_EQ(ratio->toolTip(), QStringLiteral("อัตราส่วนตะปูและลวดผูกเหล็ก"));
    EXPECT_EQ(ratio->geometry(), QRect(536, 200, 41, 41));

    QTest::mouseClick(ratio, Qt::LeftButton);
    EXPECT_TRUE(w->isVisible("Frame1"));
    click("Command22");
    EXPECT_FALSE(w->isVisible("Frame1"));

    // Frame3 is shown first so that Command3 hiding it can be seen.
    w->setVisible("Frame3", true);
    click("Command3");
    EXPECT_TRUE(w->isVisible("Frame2"));
    EXPECT_EQ(w->caption("Label69"), QStringLiteral("6 มม."));  // the waste boxes' diameters
    EXPECT_EQ(w->caption("Label81"), QStringLiteral("40 มม."));
    EXPECT_FALSE(w->isVisible("Frame3"));
    click("Command30");
    EXPECT_FALSE(w->isVisible("Frame2"));

    click("Command25");
    EXPECT_TRUE(w->isVisible("Frame4"));
    click("Command28");
    EXPECT_FALSE(w->isVisible("Frame4"));
}

TEST_F(SummaryWindow, WasteModesWriteTextsAndCaption) {
    struct Case {
        const char* name;
        std::vector<QString> steps;  // buttons, or "edit" for typing 3 into the 6 mm box
        bool standardTexts;
        bool enabled;
        WasteMode mode;
    };
    // Command31 is standard, Command33 custom and Command32 none. Only custom enables the boxes,
    // and a later standard or none rewrites the texts without locking them again; editing a box
    // after standard leaves the caption on Standard.
    const std::vector<Case> cases{
        {"standard first", {"Command31"}, true, false, WasteMode::Standard},
        {"custom, edit, standard", {"Command33", "edit", "Command31"}, true, true, WasteMode::Standard},
        {"custom, then none", {"Command33", "Command32"}, false, true, WasteMode::None},
        {"custom after standard", {"Command31", "Command33"}, true, true, WasteMode::Custom},
        {"editing after standard keeps the caption", {"Command33", "Command31", "edit"}, true, true,
         WasteMode::Standard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a reopened window, so boxes and caption begin at None with nothing
        // carried over from the previous case.
        reopen();
        EXPECT_EQ(w->caption("Label63"), wasteModeCaption(WasteMode::None));
        for (const QString& step : c.steps) {
            if (step == "edit") {
                box("Text16")->setText("3");
            } else {
                click(step);
            }
        }
        for (int d = 0; d < kDiameterCount; ++d) {
            QLineEdit* edit = box(kWasteBoxes[d]);
            EXPECT_EQ(edit->isEnabled(), c.enabled) << d;
            // After a trailing edit the 6 mm box holds the typed 3, so its text is skipped, though
            // its enabled state is still checked.
            if (d > 0 || c.steps.back() != "edit") {
                EXPECT_EQ(edit->text(), c.standardTexts ? StandardWastePercents[d].toString() : "0") << d;
            }
        }
        EXPECT_EQ(w->caption("Label63"), wasteModeCaption(c.mode));
    }
}

// Command24 unlocks the nails and tie wire boxes, and Command23 restores 5 and 0.035 and locks
// them.
TEST_F(SummaryWindow, RatioButtonsRewriteAndLockTheBoxes) {
    QLineEdit* nails = box("Text32");
    QLineEdit* tieWire = box("Text33");
    EXPECT_FALSE(nails->isEnabled());
    click("Command24");
    EXPECT_TRUE(nails->isEnabled());
    EXPECT_TRUE(tieWire->isEnabled());
    nails->setText("4");
    click("Command23");
    EXPECT_EQ(nails->text(), "5");
    EXPECT_EQ(tieWire->text(), "0.035");
    EXPECT_FALSE(nails->isEnabled());
    EXPECT_FALSE(tieWire->isEnabled());

    // Closing and reopening the ratio panel with Command22 and Command26 changes neither the lock
    // nor the text.
    click("Command24");
    click("Command26");
    click("Command22");
    click("Command26");
    EXPECT_TRUE(nails->isEnabled());
    EXPECT_EQ(nails->text(), "5");
}

TEST_F(SummaryWindow, AddPriceAndClearWriteTheLabels) {
    click("Command31");  // standard waste: 12 mm 9 %
    // 100 m of 12 mm at 9 % is 109 m, and 109 × 0.88 = 95.92 kg; nails are 10 / 5 = 2.
    calculated(10, 2, 100);
    click("Command2");
    EXPECT_FALSE(w->isVisible("Command2"));
    EXPECT_EQ(w->caption("Label23"), "109");     // 12 mm length
    EXPECT_EQ(w->caption("Label37"), "95.92");   // 12 mm weight
    EXPECT_EQ(w->caption("Label94"), "95.92");
    EXPECT_EQ(w->caption("Label30"), "95.92");
    EXPECT_EQ(w->caption("Label51"), "3");       // 3.3572 kg of tie wire
    EXPECT_EQ(w->caption("Label52"), "2");
    EXPECT_EQ(w->caption("Label49"), "2");
    EXPECT_EQ(w->caption("Label84"), "2");
    EXPECT_EQ(w->caption("Label105"), "0");      // no price until it is calculated

    click("Command25");
    box("Text55")->setText("200");
    click("Command29");
    EXPECT_EQ(w->caption("Label105"), "6400");   // (3000 + 200) x 2
    EXPECT_EQ(w->caption("Label115"), "1630.64");
    EXPECT_EQ(w->caption("Label126"), NumberText(w->state().Prices.PriceTotal));

    // A pending item is left before the clear, to show that Command7 also hides the add button.
    calculated(5, 1, 0);
    click("Command7");
    EXPECT_FALSE(w->isVisible("Command2"));
    for (const char* label : {"Label23", "Label37", "Label30", "Label51", "Label52", "Label49", "Label84",
                              "Label94", "Label105", "Label115", "Label126"})
        EXPECT_EQ(w->caption(label), "0") << label;
    // The boxes keep their texts.
    EXPECT_EQ(box("Text55")->text(), "200");
    // Text16 still shows the 6 mm standard waste of 5.
    EXPECT_EQ(box("Text16")->text(), "5");
    EXPECT_EQ(box("Text33")->text(), "0.035");
}

// The beam's defaults through the real buttons: calculate files each set's length under
// its bar size, and the add picks them up with the waste of that diameter.
TEST_F(SummaryWindow, ACalculatedBeamAddsThroughTheButtons) {
    // Command12 picks the beam and Command1 runs the real calculation, whose defaults give the
    // same figures as the standard-waste item in the summary tests.
    click("Command31");  // standard waste
    click("Command12");  // beam
    click("Command1");
    ASSERT_TRUE(w->isVisible("Command2"));
    click("Command2");
    // Labels 94, 104, 90 and 89 show the 12 mm weight, the two counts and the formwork a second
    // time.
    const std::vector<std::pair<const char*, const char*>> expected{
        {"Label20", "35.28"},  {"Label34", "7.83216"},   // 6 mm
        {"Label23", "19.184"}, {"Label37", "16.88192"},  // 12 mm
        {"Label24", "10.656"}, {"Label38", "14.81184"},  // 15 mm
        {"Label21", "0"},      {"Label35", "0"},         // 9 mm, unused
        {"Label30", "39.52592"}, {"Label51", "1"}, {"Label52", "1"}, {"Label31", "4"},
        {"Label94", "16.88192"}, {"Label104", "1"}, {"Label90", "1"}, {"Label89", "4"}};
    for (const auto& [label, caption] : expected) EXPECT_EQ(w->caption(label), caption) << label;
    EXPECT_FALSE(w->isVisible("Command2"));
}

TEST_F(SummaryWindow, AFailingAddShowsTheMessageAndKeepsTheItemPending) {
    calculated(10, 2, 100);
    click("Command2");
    calculated(4, 1, 50);
    // A nails ratio of 0 makes the add fail.
    box("Text32")->setText("0");
    const TakeoffSummary before = w->state().Summary;
    click("Command2");
    // The ratio panel is closed: the message names the box to mend.
    EXPECT_EQ(t.dialogs.messages(),
              QStringList{kInvalidInputMessage + QStringLiteral("\nค่าที่ผิด: อัตราส่วนตะปู (ตร.ม.ไม้แบบต่อตะปู 1 กก.)")});
    // The item stays pending: the add button is still shown and the item keeps its 4 of formwork,
    // so the retry adds it.
    EXPECT_TRUE(w->isVisible("Command2"));
    EXPECT_EQ(w->state().Summary.FormworkTotal, before.FormworkTotal);
    EXPECT_EQ(w->state().Item.FormworkArea.value(), 4.0);
    EXPECT_EQ(w->caption("Label31"), "10");

    box("Text32")->setText("5");
    click("Command2");
    // 10 + 4 = 14 of formwork, and 14 / 5 = 2.8 nails shows 3.
    EXPECT_EQ(w->caption("Label31"), "14");
    EXPECT_EQ(w->caption("Label49"), "3");
    EXPECT_FALSE(w->isVisible("Command2"));
}

TEST_F(SummaryWindow, AFailingPriceCalculationShowsTheMessageAndKeepsTheAmounts) {
    calculated(10, 2, 0);
    click("Command2");
    click("Command29");
    // Two piles priced with the boxes' initial texts: 7600 / 2 = 3800 per pile, 3000 of it
    // material.
    ASSERT_EQ(w->caption("Label105"), "7600");
    // 1E400 cannot be read as a double, so pricing refuses and keeps both the last amounts and the
    // unit price read before.
    box("Text34")->setText("1E400");
    click("Command29");
    EXPECT_EQ(t.dialogs.messages(),
              QStringList{kInvalidInputMessage + QStringLiteral("\nค่าที่ผิด: ค่าวัสดุต่อหน่วย รายการ เสาเข็ม")});
    EXPECT_EQ(w->caption("Label105"), "7600");
    EXPECT_EQ(w->state().Prices.Rows[0].MaterialUnitPrice.value(), 3000.0);
}

// A box on a closed panel is named by what it holds: the diameter of a waste box, the
// item of a price box.
TEST_F(SummaryWindow, RefusalsNameTheBoxAtFault) {
    calculated(10, 2, 100);
    box("Text19")->setText("1E400");  // the 12 mm waste
    // The unreadable 12 mm waste makes this add fail; setting it to 0 lets the next add succeed
    // before the price refusal.
    click("Command2");
    box("Text19")->setText("0");
    click("Command2");
    box("Text65")->setText("1E400");  // labour per kilogram of 12 mm bars
    click("Command29");
    EXPECT_EQ(t.dialogs.messages(),
              (QStringList{kInvalidInputMessage + QStringLiteral("\nค่าที่ผิด: เปอร์เซนต์เผื่อเศษเหล็ก 12 มม."),
                           kInvalidInputMessage + QStringLiteral("\nค่าที่ผิด: ค่าแรงต่อหน่วย รายการ เหล็กเสริม 12 มม.")}));
    t.dialogs.calls.clear();
}

TEST_F(SummaryWindow, ReopeningShowsTheDesignButKeepsTheTotals) {
    click("Command33");
    box("Text19")->setText("10");
    calculated(10, 2, 100);
    click("Command2");
    click("Command26");
    click("Command25");
    // Before reopening, the custom 12 mm waste of 10 % has added 110 m, and the ratio and price
    // panels are open.
    reopen();

    for (const char* frame : {"Frame1", "Frame2", "Frame4"}) EXPECT_FALSE(w->isVisible(frame)) << frame;
    for (const QString& name : kWasteBoxes) {
        EXPECT_EQ(box(name)->text(), "0");
        EXPECT_FALSE(box(name)->isEnabled());
    }
    EXPECT_EQ(box("Text34")->text(), "3000");
    EXPECT_EQ(box("Text75")->text(), "0");
    // The labels show 0 after reopening, while the totals are kept, as the next add proves.
    EXPECT_EQ(w->caption("Label23"), "0");
    EXPECT_EQ(w->caption("Label84"), "0");

    calculated(0, 0, 10);
    click("Command2");
    EXPECT_EQ(w->caption("Label23"), "120");  // 110 kept, 10 more without waste now
    // The formwork total of 10 is kept too, giving 10 / 5 = 2 nails.
    EXPECT_EQ(w->caption("Label49"), "2");
}

} // namespace
} // namespace vantor
