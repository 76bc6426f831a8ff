/*
 * Tests the Order window as a whole on a fresh test database. It covers the window's design, the
 * area and volume panel that computes txtUnit, the captions drawn on its background, the heading
 * panel, the window openers, the exit and the list printout. OrderFixture builds the database, the
 * context and the window in member order, so db.path and t.context exist before the window uses
 * them. SetUp replaces endProgram with a flag before showing the window. Tests load scripted
 * answers into t.dialogs before the press that asks, and read printed pages back from t.sink.
 */
#include "TestContext.h"
#include "TestDatabase.h"

#include "common/Numbers.h"
#include "hub/Order.h"
#include "platform/report/ReportTemplate.h"

#include <QAbstractButton>
#include <QFile>
#include <QFontMetrics>
#include <QToolButton>
#include <gtest/gtest.h>

namespace vantor {
namespace {

struct OrderFixture : ::testing::Test {
    test::TestDatabase db;
    test::TestContext t;
    // Built from db and t, which are declared above it and so already exist; it is destroyed
    // before them.
    Order order{t.context, db.path};
    bool ended = false;

    void SetUp() override {
        // Records the end of the program in ended instead of running its default action, so the
        // exit test can check whether it happened.
        order.endProgram = [this] { ended = true; };
        order.show();
    }
    const Controls& c() const { return order.controls(); }
    void type(const char* box, const char* text) { c().setText(box, text); }
};

TEST_F(OrderFixture, StartsWithItsDesign) {
    EXPECT_EQ(order.form()->windowTitle(), "KARV-02BC โปรแกรมนับจำนวน-วัสดุอุปกรณ์ ( PART 2 OF 3 )");
    EXPECT_EQ(order.form()->size(), QSize(632, 453));
    EXPECT_FALSE(order.form()->windowIcon().isNull());
    // txtUnit starts as a question mark; the panel scenarios show that a "?" factor counts as 0
    // when computed.
    EXPECT_EQ(c().text("txtUnit"), "?");
    // Every toolbar button must be enabled, shown, and carry a tooltip and an icon. The panel
    // boxes, its compute button Command16 and Frame1 all start hidden.
    const char* buttons[] = {"cmdExit", "cmdCal", "Command7", "Command3", "Command4", "Command15",
                             "Command14", "Command6", "Command9", "Command8", "cmdPrint", "Command13",
                             "Command18", "Command11", "Command12"};
    for (const char* name : buttons) {
        auto* button = c().get<QToolButton>(name);
        EXPECT_TRUE(button->isEnabled()) << name;
        EXPECT_TRUE(c().isVisible(name)) << name;
        EXPECT_FALSE(button->toolTip().isEmpty()) << name;
        EXPECT_FALSE(button->icon().isNull()) << name;
    }
    for (const char* hidden : {"Text2", "Text3", "Text4", "Text5", "Command16", "Frame1"})
        EXPECT_FALSE(c().isVisible(hidden)) << hidden;
}

// One step of a scenario on the area and volume panel: press a button, optionally after
// typing, then expect the visible boxes, the texts and txtUnit.
struct PanelStep {
    const char* button;
    std::vector<std::pair<const char*, const char*>> typed;
    std::array<bool, 4> shown;  // Text2, Text3, Text4, Text5
    // Expected text of the same four boxes, whether or not they are shown.
    std::array<const char*, 4> texts;
    const char* unit;
};

void pressOn(Order& order, const char* button) {
    order.controls().get<QAbstractButton>(button)->click();
}

TEST_F(OrderFixture, AreaAndVolumePanelScenarios) {
    // In each step, unit is txtUnit after the press. Only Command16 computes it, Command15 sets it
    // to 0, and the set-up buttons leave it as it was.
    const std::vector<std::vector<PanelStep>> scenarios = {
        // Area: 2.5 x 4 = 10, the hidden boxes hold "1".
        {{"Command3", {}, {true, true, false, false}, {"?", "?", "1", "1"}, "?"},
         {"Command16", {{"Text2", "2.5"}, {"Text3", "4"}}, {true, true, false, false}, {"2.5", "4", "1", "1"}, "10"}},
        // Volume: 2 x 3 x 1.5 = 9.
        {{"Command4", {}, {true, true, true, false}, {"?", "?", "?", "1"}, "?"},
         {"Command16", {{"Text2", "2"}, {"Text3", "3"}, {"Text4", "1.5"}}, {true, true, true, false}, {"2", "3", "1.5", "1"}, "9"}},
        // Volume and count right after start: "?" counts 0 until a count is typed.
        {{"Command14", {}, {true, true, true, true}, {"?", "?", "1", "?"}, "?"},
         {"Command16", {{"Text2", "2"}, {"Text3", "3"}}, {true, true, true, true}, {"2", "3", "1", "?"}, "0"},
         {"Command16", {{"Text5", "4"}}, {true, true, true, true}, {"2", "3", "1", "4"}, "24"}},
        // Area then volume and count: both presets stay "1", the product is the area.
        {{"Command3", {{"Text2", "2"}, {"Text3", "5"}}, {true, true, false, false}, {"2", "5", "1", "1"}, "?"},
         {"Command14", {}, {true, true, true, true}, {"2", "5", "1", "1"}, "?"},
         {"Command16", {}, {true, true, true, true}, {"2", "5", "1", "1"}, "10"}},
        // A typed third factor survives the volume set-up, not the area set-up.
        {{"Command4", {{"Text4", "7"}}, {true, true, true, false}, {"?", "?", "7", "1"}, "?"},
         {"Command4", {}, {true, true, true, false}, {"?", "?", "7", "1"}, "?"},
         {"Command3", {}, {true, true, false, false}, {"?", "?", "1", "1"}, "?"}},
        // Cancel: txtUnit "0", hidden boxes keep their texts and come back with them.
        {{"Command4", {{"Text2", "2"}, {"Text4", "7"}}, {true, true, true, false}, {"2", "?", "7", "1"}, "?"},
         {"Command15", {}, {false, false, false, false}, {"2", "?", "7", "1"}, "0"},
         {"Command4", {}, {true, true, true, false}, {"2", "?", "7", "1"}, "0"}},
        // 0.1 x 3 shows 0.3; 1,500 counts as 1.
        {{"Command3", {{"Text2", "0.1"}, {"Text3", "3"}}, {true, true, false, false}, {"0.1", "3", "1", "1"}, "?"},
         {"Command16", {}, {true, true, false, false}, {"0.1", "3", "1", "1"}, "0.3"},
         {"Command16", {{"Text2", "1,500"}}, {true, true, false, false}, {"1,500", "3", "1", "1"}, "3"}},
    };
    // Each scenario runs on a database, context and window of its own, so presets left by one
    // scenario cannot reach the next; the fixture's window is not used here.
    for (size_t s = 0; s < scenarios.size(); ++s) {
        test::TestDatabase freshDb;
        test::TestContext fresh;
        Order o(fresh.context, freshDb.path);
        o.show();
        for (size_t i = 0; i < scenarios[s].size(); ++i) {
            const PanelStep& step = scenarios[s][i];
            // Typing comes before the press, so the button a step presses sees that step's typed
            // values.
            for (const auto& [box, text] : step.typed) o.controls().setText(box, text);
            pressOn(o, step.button);
            const char* boxes[] = {"Text2", "Text3", "Text4", "Text5"};
            for (int b = 0; b < 4; ++b) {
                EXPECT_EQ(o.controls().isVisible(boxes[b]), step.shown[b]) << "scenario " << s << " step " << i << " " << boxes[b];
                EXPECT_EQ(o.controls().text(boxes[b]), step.texts[b]) << "scenario " << s << " step " << i << " " << boxes[b];
            }
            // Command16, the compute button, must be visible after every press except cancel,
            // Command15.
            EXPECT_EQ(o.controls().isVisible("Command16"), std::string(step.button) != "Command15")
                << "scenario " << s << " step " << i;
            EXPECT_EQ(o.controls().text("txtUnit"), step.unit) << "scenario " << s << " step " << i;
        }
    }
}

// The background names every value the window shows: the name and the quantity, the
// counters, and each factor box while it shows. Every caption is drawn whole inside the
// client area, clear of every control that shows and of the other captions.
TEST_F(OrderFixture, BackgroundCaptionsNameEveryValueAndStayClear) {
    struct Case {
        const char* setup;  // the set-up pressed before looking; null: as started
        QStringList factorCaptions;
    };
    const Case cases[] = {
        {nullptr, {}},
        {"Command3", {"กว้าง", "ยาว"}},
        {"Command4", {"กว้าง", "ยาว", "สูง"}},
        {"Command14", {"กว้าง", "ยาว", "สูง", "จำนวน"}},
        {"Command15", {}},
    };
    const QStringList always{"นับจำนวนวัสดุและอุปกรณ์", "ชื่อรายการ", "จำนวน", "รายการ", "จำนวนรวม"};
    for (const Case& k : cases) {
        const std::string what = k.setup ? k.setup : "start";
        // Presses accumulate on the one fixture window, so each case follows the previous one; the
        // Command15 case closes the panel that the Command14 case opened.
        if (k.setup) pressOn(order, k.setup);
        QStringList texts;
        std::vector<QRect> inks;
        for (const Order::BackgroundCaption& caption : order.backgroundCaptions()) {
            texts << caption.text;
            const QFontMetrics metrics(caption.font);
            // The ink rectangle is where the text lands when drawn in its place with its
            // alignment. It must fit inside that place and inside the form.
            const QRect ink = metrics.boundingRect(caption.place, static_cast<int>(caption.alignment), caption.text);
            const std::string name = what + ": " + caption.text.toStdString();
            EXPECT_TRUE(caption.place.contains(ink)) << name << " is cut off";
            EXPECT_TRUE(order.form()->rect().contains(ink)) << name << " leaves the client area";
            // Only the form's direct children that are visible to the form are checked, so hidden
            // panel boxes and their areas do not count.
            for (QWidget* control : order.form()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (control->isVisibleTo(order.form())) {
                    EXPECT_FALSE(ink.intersects(control->geometry()))
                        << name << " lies under " << control->objectName().toStdString();
                }
            }
            // Each caption is compared with every caption before it, so each pair is checked once.
            for (const QRect& other : inks) EXPECT_FALSE(ink.intersects(other)) << name << " overlaps a caption";
            inks.push_back(ink);
        }
        // Captions come in a fixed order: the five shown at all times, then the captions of the
        // factor boxes that show.
        EXPECT_EQ(texts, always + k.factorCaptions) << what;
    }

    // A person looks at the window with all four factor boxes and their captions.
    pressOn(order, "Command14");
    for (const char* box : {"Text2", "Text3", "Text4", "Text5"}) type(box, "2.5");
    order.form()->grab().save(test::outputPath("order-captions.png"));
}

TEST_F(OrderFixture, ProductBeyondTheDoubleRangeLeavesTheQuantityAndWarns) {
    pressOn(order, "Command14");
    // 1E200 x 1E200 overflows a double, and 1E400 is itself beyond the range. Each compute must
    // keep the typed 12 in txtUnit and give one message, two in all.
    for (auto [a, b] : {std::pair{"1E200", "1E200"}, std::pair{"1E400", "1"}}) {
        type("Text2", a);
        type("Text3", b);
        type("Text5", "1");
        type("txtUnit", "12");
        pressOn(order, "Command16");
        EXPECT_EQ(c().text("txtUnit"), "12");
    }
    EXPECT_EQ(t.dialogs.messages().size(), 2);
}

TEST_F(OrderFixture, HeadingPanelShowsTheStoredValues) {
    pressOn(order, "Command18");
    EXPECT_TRUE(c().isVisible("Frame1"));
    EXPECT_EQ(c().text("Text6"), "");  // nothing stored yet: empty, not the design text
    EXPECT_EQ(c().text("Text7"), "");

    // The values are stored in the context while the panel is open. Command19 then closes the
    // panel and rewrites Text6 from them, replacing the text typed into it.
    t.context.headings = {"บ้านพักอาศัย 2 ชั้น", "วิศวกร"};
    type("Text6", "something else");
    pressOn(order, "Command19");
    EXPECT_FALSE(c().isVisible("Frame1"));
    EXPECT_EQ(c().text("Text6"), "บ้านพักอาศัย 2 ชั้น");
    pressOn(order, "Command18");
    EXPECT_EQ(c().text("Text6"), "บ้านพักอาศัย 2 ชั้น");
    EXPECT_EQ(c().text("Text7"), "วิศวกร");
    // The first value of the stored list lands in ProjectHeading.
    EXPECT_EQ(t.context.headings.ProjectHeading, "บ้านพักอาศัย 2 ชั้น");
}

TEST_F(OrderFixture, OpenersOpenOneWindowEachAndOpenSaveDoNothing) {
    // Each opener button paired with the kind of window it must open.
    const std::pair<const char*, WindowKind> openers[] = {
        {"cmdCal", WindowKind::KARV1B}, {"Command7", WindowKind::EST},  {"Command13", WindowKind::KARV03A},
        {"Command6", WindowKind::cata}, {"Command8", WindowKind::pgm},  {"Command9", WindowKind::fcal}};
    for (const auto& [button, kind] : openers) {
        pressOn(order, button);
        // The context keeps one window per kind. A second press must show that same form again,
        // not create another.
        SingleWindow* window = t.context.windows.instance(kind);
        ASSERT_NE(window, nullptr) << button;
        FormWindow* form = window->form();
        pressOn(order, button);
        EXPECT_EQ(window->form(), form) << button;
        EXPECT_TRUE(form->isVisible()) << button;
    }
    // Command11 and Command12 must do nothing visible: no dialog, and txtUnit unchanged.
    pressOn(order, "Command11");
    pressOn(order, "Command12");
    EXPECT_TRUE(t.dialogs.calls.empty());
    EXPECT_EQ(c().text("txtUnit"), "?");
}

TEST_F(OrderFixture, ExitEndsOnlyAfterOk) {
    // Opens another window first, so the exit's effect on windows the program opened can be
    // checked.
    pressOn(order, "Command9");
    // A refused confirmation leaves everything running: not ended, the form shown, and the other
    // window still loaded.
    t.dialogs.answers = {false};
    pressOn(order, "cmdExit");
    EXPECT_FALSE(ended);
    EXPECT_TRUE(order.form()->isVisible());
    EXPECT_TRUE(t.context.windows.instance(WindowKind::fcal)->isLoaded());

    t.dialogs.answers = {true};
    pressOn(order, "cmdExit");
    EXPECT_TRUE(ended);
    EXPECT_FALSE(t.context.windows.instance(WindowKind::fcal)->isLoaded());
    // Two dialog calls in all, one per exit press, so opening the other window asked nothing; the
    // second call's text and title are checked.
    ASSERT_EQ(t.dialogs.calls.size(), 2u);
    EXPECT_EQ(t.dialogs.calls[1].text, "คุณแน่ใจหรือว่าจะออกจากโปรแกรม KARV-02B?");
    EXPECT_EQ(t.dialogs.calls[1].title, "ออกจากโปรแกรม KARV-02B");
}

// The print button prints the template beside the database over it, each press with the
// rows the window has stored by then.
TEST_F(OrderFixture, PrintButtonPrintsTheCountedListAsStoredAtEachPress) {
    // Copies the template beside the test database, where the print button looks for it under the
    // name vantor.rpt.
    ASSERT_TRUE(QFile::copy(QStringLiteral(VANTOR_RESOURCE_DIR "/vantor.rpt"), db.dir.filePath(QStringLiteral("vantor.rpt"))));
    // Counts a name by typing it and its quantity straight into the boxes and pressing add,
    // without going through the catalogue.
    auto count = [&](const char* name, const char* quantity) {
        type("txtName", name);
        type("txtUnit", quantity);
        pressOn(order, "cmdAdd");
    };
    count("อิฐมอญ", "1500");
    count("ทรายหยาบ", "2");
    pressOn(order, "cmdPrint");
    // The 5 merges into the ทรายหยาบ row, 2 + 5 = 7, so the second page shows 7 and the sum 1,500
    // + 7 = 1,507.
    count("ทรายหยาบ", "5");
    pressOn(order, "cmdPrint");

    EXPECT_TRUE(t.dialogs.calls.empty()) << t.dialogs.messages().join(QLatin1Char('\n')).toStdString();
    // One page per press, each printed from the rows stored at that moment.
    ASSERT_EQ(t.sink.pages.size(), 2u);
    auto printed = [](const Page& page) {
        QStringList texts;
        for (const PageOp& op : page.ops)
            if (op.kind == PageOp::Kind::Text && op.y >= 2100) texts << op.text();
        return texts;
    };
    EXPECT_EQ(printed(t.sink.pages[0]), (QStringList{"อิฐมอญ", "1,500", "ทรายหยาบ", "2", "รวม 2 รายการ", "รวมจำนวน", "1,502"}));
    EXPECT_EQ(printed(t.sink.pages[1]), (QStringList{"อิฐมอญ", "1,500", "ทรายหยาบ", "7", "รวม 2 รายการ", "รวมจำนวน", "1,507"}));
}

// Without its template the press tells why in Thai, prints nothing and the window goes on.
TEST_F(OrderFixture, PrintButtonWithoutTheTemplateSaysSoAndTheWindowGoesOn) {
    // No template was copied here, so the message names the path it looked for and no page is
    // printed.
    pressOn(order, "cmdPrint");
    EXPECT_TRUE(t.sink.pages.empty());
    EXPECT_EQ(t.dialogs.messages(), QStringList{QStringLiteral("ไม่พบแบบรายงาน ") + db.dir.filePath(QStringLiteral("vantor.rpt")) +
                                                QStringLiteral(" จึงพิมพ์รายการข้อมูลไม่ได้")});
    t.dialogs.calls.clear();
    // After the message the panel still opens, so a failed print leaves the window working.
    pressOn(order, "Command3");
    EXPECT_TRUE(c().isVisible("Text2"));
}

// The printout's "##,##0" writes a number as the counters beside the list show it.
TEST(ListPrintoutTest, GroupsNumbersAsTheCountersDo) {
    NumberFormat grouped;
    // parse fills grouped and returns whether the pattern was understood.
    ASSERT_TRUE(NumberFormat::parse(QStringLiteral("##,##0"), &grouped));
    // Values from 0 through the 32-bit maximum, plus one negative; the printout's format and the
    // counters' GroupedNumberText must give the same text for each.
    for (std::int64_t value : {0LL, 7LL, 999LL, 1000LL, 1502LL, 99999LL, 1210020LL, 2147483647LL, -1502LL})
        EXPECT_EQ(grouped.apply(value), GroupedNumberText(value)) << value;
}

} // namespace
} // namespace vantor
