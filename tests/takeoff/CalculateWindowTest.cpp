/*
 * Drives the takeoff window's calculate button through the fixture and checks three things it
 * produces: the dialog messages, whether Command2 is shown, and the captions of the result labels.
 * Each test chooses a structure type and box texts, either directly with enter or by clicking a
 * type button, and then calls Command1_Click or clicks Command1. The window w and the scripted
 * dialogs t.dialogs come from the fixture. Recorded dialog calls pile up across clicks within a
 * test, so the loops clear them before the click under test. The cases cover a window with no type
 * chosen, a success, a failure after a success, each type's defaults, reopening the window,
 * computation faults and refused typing.
 */
#include "TestContext.h"
#include "takeoff/TakeoffWindowFixture.h"

#include "takeoff/KARV1B.h"

#include <QAbstractButton>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace vantor {
namespace {

using Texts = std::vector<std::pair<QString, QString>>;

// Shown when no structure type has been chosen.
const QString kNoStructure = QStringLiteral("คุณยังไม่ได้เลือกโครงสร้างที่จะถอดแบบ?");
// Every refusal starts with this text; failures add a newline and the prompt of the box at fault.
const QString kInvalidInput = QStringLiteral("คุณป้อนข้อมูลผิด?");

// What the beam and footing buttons write into the boxes.
const Texts kBeam{{"Text1", "0.2"},  {"Text2", "0.4"},  {"Text3", "4"},   {"Text4", "1"},
                  {"Text5", "4"},    {"Text6", "12"},   {"Text7", "2"},   {"Text8", "15"},
                  {"Text9", "0.15"}, {"Text10", "6"},   {"Text13", "0"},  {"Text14", "0"},
                  {"Text15", "0"},   {"Text31", "0"}};
// The footing's concrete from these texts is 1.2 * 1.2 * 0.3 * 1 = 0.432, and its lean concrete is
// 1.2 * 1.2 * 0.1 = 0.144.
const Texts kFooting{{"Text1", "1.2"}, {"Text2", "1.2"},   {"Text3", "0.3"},  {"Text4", "1"},
                     {"Text5", "10"},  {"Text6", "12"},    {"Text7", "10"},   {"Text8", "12"},
                     {"Text9", "1"},   {"Text10", "12"},   {"Text13", "0.1"}, {"Text14", "0.15"},
                     {"Text15", "1"},  {"Text31", "1.2"}};

class CalculateWindow : public test::TakeoffWindowFixture {
protected:
    // A member of the given type as its button would leave it, with some boxes changed.
    void enter(StructureTypeCode type, const Texts& defaults, const Texts& changes = {}) {
        // The type is set in the state and not through its button, so the boxes keep the prompts
        // the window already had.
        w->state().StructureType = type;
        for (const auto& [box, text] : defaults) w->setText(box, text);
        // Changes are written after the defaults, so a box named in both ends up with the change.
        for (const auto& [box, text] : changes) w->setText(box, text);
    }

    // Reads the labels in the order given, so the result lines up with a literal list of expected
    // captions.
    std::vector<QString> captions(const std::vector<QString>& labels) const {
        std::vector<QString> shown;
        for (const QString& label : labels) shown.push_back(w->caption(label));
        return shown;
    }
};

// Same order as a successful calculation lists its results: concrete, formwork, three bar sizes,
// three set lengths, excavation (Label45), sand (Label54), lean concrete (Label55) and piles
// (Label56).
const std::vector<QString> kAllResults{"Label12", "Label13", "Label14", "Label15",
                                       "Label16", "Label17", "Label18", "Label19",
                                       "Label45", "Label54", "Label55", "Label56"};

TEST_F(CalculateWindow, BeforeAnyTypeTellsBothMessagesInOrder) {
    // Checks that the window opened with the design texts before the click, so a later mismatch
    // cannot come from texts of another member.
    ASSERT_EQ(w->text("Text1"), QStringLiteral("0.20"));  // the design texts
    w->Command1_Click();

    // With no type chosen, both messages appear, the missing-structure one first.
    EXPECT_EQ(t.dialogs.messages(), (QStringList{kNoStructure, kInvalidInput}));
    // Every dialog call carries the same title and no icon.
    for (const ScriptedDialogs::Call& call : t.dialogs.calls) {
        EXPECT_EQ(call.title, QStringLiteral("Vantor"));
        EXPECT_EQ(call.icon, Dialogs::Icon::None);
    }
    EXPECT_FALSE(w->isVisible("Command2"));
    // These are the five quantities that an invalid input resets to "0".
    EXPECT_EQ(captions({"Label12", "Label13", "Label17", "Label18", "Label19"}),
              (std::vector<QString>(5, "0")));
}

// The footing's set lengths come out as 10 * (1.2 + 2 * 0.3) = 18 for each mesh and 1 * 2 * (1.2 +
// 1.2) = 4.8 for the ties; the single pile gives "1".
TEST_F(CalculateWindow, SuccessShowsEveryResultAndOffersTheAdd) {
    enter(Footing, kFooting);
    w->Command1_Click();

    EXPECT_TRUE(t.dialogs.messages().isEmpty());
    EXPECT_TRUE(w->isVisible("Command2"));
    EXPECT_EQ(captions(kAllResults),
              (std::vector<QString>{"0.432", "2.64", "12", "12", "12", "18", "18", "4.8",
                                    "2.088", "0.216", "0.144", "1"}));
}

TEST_F(CalculateWindow, FailureAfterSuccessZeroesTheQuantitiesAndWithdrawsTheAdd) {
    enter(Footing, kFooting);
    w->Command1_Click();
    ASSERT_TRUE(w->isVisible("Command2"));

    // A width of 25 is above the bound of 20, so reading stops at Text1.
    w->setText("Text1", "25");
    w->Command1_Click();

    // The prompt named here is the one the window already had, because enter does not press a type
    // button.
    EXPECT_EQ(t.dialogs.messages(), QStringList{kInvalidInput + QStringLiteral("\nค่าที่ผิด: กว้าง(ม.)")});
    EXPECT_FALSE(w->isVisible("Command2"));
    // The five quantities read "0"; the bar sizes, excavation, sand, lean concrete and
    // piles still show the member before.
    EXPECT_EQ(captions(kAllResults),
              (std::vector<QString>{"0", "0", "12", "12", "12", "0", "0", "0",
                                    "2.088", "0.216", "0.144", "1"}));
}

// Each type button's defaults, calculated by a click on the calculate button.
TEST_F(CalculateWindow, EachTypesDefaultsCalculate) {
    struct TypeDefaults {
        const char* button;
        std::vector<QString> shown;  // Label12, Label13, Label17-19, Label55, Label54, Label45, Label56
    };
    // The rows give, in order, the same results as the member cases for beam, ground beam, column,
    // slab, footing, slab on ground and stairs. For example, the first concrete value is 0.2 * 0.4
    // * 4 * 1 = 0.32.
    const std::vector<TypeDefaults> types{
        {"Command12", {"0.32", "4", "17.6", "9.6", "33.6", "0", "0", "0", "0"}},
        {"Command13", {"0.32", "3.2", "17.6", "9.6", "33.6", "0", "0", "0", "0"}},
        {"Command14", {"0.12", "2.4", "12.8", "12.8", "16.8", "0", "0", "0", "0"}},
        {"Command15", {"2.4", "16", "224", "224", "0", "0", "0", "0", "0"}},
        {"Command16", {"0.432", "2.64", "18", "18", "4.8", "0.144", "0.216", "2.088", "0"}},
        {"Command17", {"2.4", "4.8", "224", "224", "0", "0", "2.4", "0", "0"}},
        {"Command18", {"0.9072", "11.52", "62.1", "75.9", "124.2", "0", "0", "0", "0"}},
    };
    // An ASSERT inside the lambda only leaves the lambda, so the test goes on to the later
    // expectations.
    auto click = [&](const char* name) {
        auto* button = test::control<QAbstractButton>(w->form(), name);
        ASSERT_NE(button, nullptr) << name;
        button->click();
    };
    // Each type button rewrites the boxes, so the result of one row does not depend on the row
    // before it.
    for (const TypeDefaults& type : types) {
        SCOPED_TRACE(type.button);
        click(type.button);
        click("Command1");
        EXPECT_TRUE(t.dialogs.messages().isEmpty());
        EXPECT_TRUE(w->isVisible("Command2"));
        EXPECT_EQ(captions({"Label12", "Label13", "Label17", "Label18", "Label19", "Label55",
                            "Label54", "Label45", "Label56"}),
                  type.shown);
    }
}

// Reopening brings back the design texts but keeps the type chosen before.
TEST_F(CalculateWindow, AfterReopeningTheDesignTextsAreAMemberOfTheLastType) {
    // Sets the type with no type button pressed, then closes the window.
    w->state().StructureType = Beam;
    w->CloseOwnWindow();
    // Runs the queued events so the close has finished before the window opens again.
    test::processEvents();
    open();

    // The design texts read as the beam's defaults ("0.20" is 0.2 and "4.00" is 4), so with the
    // kept Beam type they calculate to the beam results.
    w->Command1_Click();
    EXPECT_TRUE(t.dialogs.messages().isEmpty());
    EXPECT_EQ(captions({"Label12", "Label13", "Label17", "Label18", "Label19"}),
              (std::vector<QString>{"0.32", "4", "17.6", "9.6", "33.6"}));
}

// Any fault, while reading a box or while computing, is invalid input, never the end of
// the program; the message names the box at fault by its prompt (here the design's, as no
// type button was pressed). A fault in the computation is laid to the value of the largest
// size among those the faulting step takes that have no bound of their own.
TEST_F(CalculateWindow, FaultsEndInTheInvalidInputMessage) {
    // defaults refers to the file-scope tables, which outlive the vector.
    struct Fault {
        const char* name;
        StructureTypeCode type;
        const Texts& defaults;
        Texts changes;
        const char* named;
    };
    // Worked examples: 40000 piles is above 32767, 20 piles times 2000 footings is 40000, 9999 /
    // 0.1 + 1 is about 100000 stirrups, and a lean volume of 1.2 * 1.2 * 1E308 * 2 is above the
    // largest double.
    const std::vector<Fault> faults{
        {"piles typed beyond 16 bits", Footing, kFooting, {{"Text15", "40000"}}, "จำนวนเข็ม(ต้น)/ 1 หลุม"},
        {"a width beyond the double range", Beam, kBeam, {{"Text1", "1E400"}}, "กว้าง(ม.)"},
        {"a lean thickness beyond the double range", Footing, kFooting, {{"Text13", "1E400"}},
         "คอนกรีตหยาบหนา(ม.)"},
        {"a slab spacing of 0", Slab, kBeam, {{"Text5", "0"}}, "จํานวนเส้นเหล็กนอน"},
        {"stirrups beyond 16 bits", Beam, kBeam, {{"Text3", "9999"}, {"Text9", "0.1"}}, "ระยะปลอก(ม.)"},
        {"piles in all footings beyond 16 bits", Footing, kFooting,
         {{"Text15", "20"}, {"Text4", "2000"}}, "จํานวน"},
        {"a volume beyond the double range", Footing, kFooting,
         {{"Text13", "1E308"}, {"Text4", "2"}}, "คอนกรีตหยาบหนา(ม.)"},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.name);
        // Each fault starts from a successful beam, so the test sees Command2 withdrawn and
        // Label12 reset rather than never set.
        enter(Beam, kBeam);
        w->Command1_Click();
        ASSERT_TRUE(w->isVisible("Command2"));
        // Clears the calls so only the fault's messages are compared.
        t.dialogs.calls.clear();

        enter(f.type, f.defaults, f.changes);
        w->Command1_Click();
        EXPECT_EQ(t.dialogs.messages(), QStringList{kInvalidInput + QStringLiteral("\nค่าที่ผิด: ") + f.named});
        EXPECT_FALSE(w->isVisible("Command2"));
        // The beam had shown a concrete volume of 0.32 before this click.
        EXPECT_EQ(w->caption("Label12"), QStringLiteral("0"));
        t.dialogs.calls.clear();
    }
}

// What a user types that the calculation refuses, in boxes of each kind, after the type's
// button: the message names the box by the prompt the type gave it.
TEST_F(CalculateWindow, ARefusalNamesTheBoxByItsPrompt) {
    struct Case {
        const char* typeButton;
        const char* box;
        QString typed;
        const char* named;
    };
    // A string of 300 nines reads as a number above the largest double, so reading it is a fault.
    const QString digits300 = QString(300, QLatin1Char('9'));
    // The cases cover letters, a decimal comma, Thai digits, an empty box, numbers at or beyond
    // the double range, tiny spacings, and negative values. The named prompt depends on the type
    // button pressed.
    const std::vector<Case> cases{
        {"Command12", "Text1", "abc", "คานกว้าง(ม.)"},
        {"Command12", "Text2", "0,2", "คานลึก(ม.)"},
        {"Command12", "Text3", "๐.๒", "คานยาว(ม.)"},
        {"Command12", "Text4", "", "จํานวนคาน(ตัว)"},
        {"Command12", "Text5", "1e308", "จํานวนเส้นเหล็กนอน(เส้น)"},
        {"Command12", "Text6", digits300, "ขนาดเหล็กนอน(มม.)"},
        {"Command14", "Text9", "-0.15", "ระยะปลอกเสา@(ม.)"},
        {"Command14", "Text1", digits300, "เสาหน้าตัดกว้าง(ม.)"},
        {"Command15", "Text7", "abc", "ระยะเหล็กตะแกรงล่าง#(ม.)"},
        {"Command16", "Text31", "1.5e308", "ความลึกฐานรากจากผิวดิน(ม.)"},
        {"Command16", "Text14", "1e308", "ทรายหยาบหนา(ม.)"},
        {"Command16", "Text15", "1e308", "จำนวนเข็มในฐานราก(ต้น)"},
        {"Command17", "Text14", "1e308", "ทรายหยาบหนา(ม.)"},
        {"Command18", "Text7", "1e-320", "ระยะห่างเหล็กขั้นบันได@"},
        {"Command18", "Text7", "1e-308", "ระยะห่างเหล็กขั้นบันได@"},
        {"Command18", "Text9", "1e-308", "ระยะตะแกรงเหล็กพื้น#"},
        {"Command18", "Text4", "-1e308", "จํานวนขั้น"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typeButton) + " " + c.box + " \"" + c.typed.toStdString() + "\"");
        // The type button rewrites every box and prompt, so the value typed in the previous case
        // does not carry over.
        test::control<QAbstractButton>(w->form(), QString::fromLatin1(c.typeButton))->click();
        w->setText(QString::fromLatin1(c.box), c.typed);
        // Clears the calls after the type button and the typing, so only the calculate click's
        // messages are compared.
        t.dialogs.calls.clear();
        test::control<QAbstractButton>(w->form(), QStringLiteral("Command1"))->click();
        EXPECT_EQ(t.dialogs.messages(),
                  QStringList{kInvalidInput + QStringLiteral("\nค่าที่ผิด: ") + QString::fromUtf8(c.named)});
        EXPECT_FALSE(w->isVisible("Command2"));
    }
}

} // namespace
} // namespace vantor
