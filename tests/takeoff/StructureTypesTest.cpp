/*
 * Checks the structure-type table and the seven type buttons of the take-off window. kExpected
 * gives, for each button, the code, prompts, default texts, footing-group state and row 9/10
 * visibility that the input area must show. The StructureTypeTable tests compare that data with
 * StructureTypes() and findStructureType without any window. The fixture tests press the buttons
 * in a TakeoffWindowFixture and read labels, boxes and the picture back through the window's
 * accessors.
 */
#include "TestContext.h"
#include "takeoff/TakeoffWindowFixture.h"
#include "takeoff/KARV1B.h"
#include "takeoff/StructureTypes.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <gtest/gtest.h>

namespace vantor {
namespace {

// What each type button must leave in the input area.
struct ExpectedType {
    const char* button;
    std::int16_t code;
    // Entry 10 of prompts is Label11, the name prompt, which has no matching default text.
    std::array<const char*, 11> prompts;  // Label1 .. Label11
    std::array<const char*, 10> texts;    // Text1 .. Text10
    std::array<const char*, 4> groupPrompts;  // Label44, Label57, Label58, Label59
    // Four characters, one per box in groupTexts order; '1' means shown and any other character
    // means hidden.
    const char* groupShown;                   // Text13, Text14, Text15, Text31: '1' shown
    std::array<const char*, 4> groupTexts;    // Text13, Text14, Text15, Text31
    bool rows9And10Shown;
};

// Listed in code order 1 to 7, matching buttons Command12 to Command18, so kExpected[4] is the
// footing type (code 5).
const std::vector<ExpectedType> kExpected{
    {"Command12", 1,
     {"คานกว้าง(ม.) ", "คานลึก(ม.) ", "คานยาว(ม.)", "จํานวนคาน(ตัว)", "จํานวนเส้นเหล็กนอน(เส้น)", "ขนาดเหล็กนอน(มม.)", "จำนวนเส้นเหล็กคอม้า(เส้น)", "ขนาดเหล็กตอม้า(มม.)", "ระยะปลอก@(ม.)", "ขนาดเหล็กปลอก(มม.)", "ชื่อคาน"},
     {"0.2", "0.4", "4", "1", "4", "12", "2", "15", "0.15", "6"},
     {"", "", "", ""},
     "0000", {"0", "0", "0", "0"}, true},
    {"Command13", 2,
     {"คานคอดินกว้าง(ม.)", "คานคอดินลึก(ม.)", "คานคอดินยาว(ม.)", "จํานวนคานคอดิน(ตัว)", "จํานวนเส้นเหล็กนอน(เส้น)", "ขนาดเหล็กนอน(มม.)", "จำนวนเส้นเหล็กคอม้า(เส้น)", "ขนาดเหล็กคอม้า(มม.)", "ระยะเหล็กปลอก@(ม.)", "ขนาดเหล็กปลอก(มม.)", "ชื่อคานคอดิน"},
     {"0.2", "0.4", "4", "1", "4", "12", "2", "15", "0.15", "6"},
     {"", "", "", ""},
     "0000", {"0", "0", "0", "0"}, true},
    {"Command14", 3,
     {"เสาหน้าตัดกว้าง(ม.)", "เสาหน้าตัดลึก(ม.)", "เสาสูง(ม.)", "จํานวนเสา(ต้น)", "จํานวนเส้นเหล็กยืนA(เส้น)", "ขนาดเหล็กยืน(มม.)", "จํานวนเส้นเหล็กยืนB(เส้น)", "ขนาดเหล็กยืน(มม.)", "ระยะปลอกเสา@(ม.)", "ขนาดเหล็กปลอก(มม.)", "ชื่อเสา"},
     {"0.2", "0.2", "3", "1", "4", "12", "4", "15", "0.15", "6"},
     {"", "", "", ""},
     "0000", {"0", "0", "0", "0"}, true},
    {"Command15", 4,
     {"พื้นกว้าง(ม.)", "พื้นยาว(ม.)", "พื้นหนา(ม.)", "จํานวนพื้น", "ระยะเหล็กตะแกรงบน#(ม.)", "ขนาดเหล็กตะแกรงบน(มม.)", "ระยะเหล็กตะแกรงล่าง#(ม.)", "ขนาดเหล็กตะแกรงล่าง(มม.)", "", "", "ชื่อพื้น"},
     {"4", "4", "0.15", "1", "0.15", "6", "0.15", "9", "0.15", "6"},
     {"", "", "", ""},
     "0000", {"0", "0", "0", "0"}, false},
    {"Command16", 5,
     {"ความกว้างฐานราก(ม.)", "ความยาวฐานราก(ม.)", "ความลึกฐานราก(ม.)", "จํานวนฐานราก", "จํานวนเส้นตะแกรงทางยาว", "ขนาดเหล็กตะแกรงทางยาว", "จํานวนเส้นตะแกรงทางสั้น", "ขนาดเหล็กตะแกรงทางสั้น", "จํานวนเส้นเหล็กรัดรอบ", "ขนาดเหล็กรัดรอบ(มม.)", "ชื่อฐานราก"},
     {"1.2", "1.2", "0.3", "1", "10", "12", "10", "12", "1", "12"},
     {"ความลึกฐานรากจากผิวดิน(ม.)", "คอนกรีตหยาบหนา(ม.)", "ทรายหยาบหนา(ม.)", "จำนวนเข็มในฐานราก(ต้น)"},
     "1111", {"0.1", "0.15", "0", "1.2"}, true},
    {"Command17", 6,
     {"พื้นกว้าง(ม.)", "พื้นยาว(ม.)", "พื้นหนา(ม.)", "จํานวนพื้น", "ระยะเหล็กตะแกรงบน#(ม.)", "ขนาดเหล็กตะแกรงบน(มม.)", "ระยะเหล็กตะแกรงล่าง#(ม.)", "ขนาดเหล็กตะแกรงล่าง(มม.)", "", "", "ชื่อพื้นบนดิน"},
     {"4", "4", "0.15", "1", "0.15", "6", "0.15", "9", "0.15", "6"},
     {"", "", "ทรายหยาบหนา(ม.)", ""},
     "0100", {"0", "0.15", "0", "0"}, false},
    {"Command18", 7,
     {"ลูกนอนกว้าง(ม.)", "ลูกตั้งสูง(ม.)", "ความกว้างบันได(ม.)", "จํานวนขั้น", "จํานวนเส้นเหล็กนอนใน1ขั้น", "ขนาดเหล็ก(มม.)", "ระยะห่างเหล็กขั้นบันได@", "ขนาดเหล็กขั้นบันได(มม.)", "ระยะตะแกรงเหล็กพื้น#", "ขนาดเหล็กพื้น(มม.)", "ชื่อบันได"},
     {"0.28", "0.18", "1.2", "15", "3", "9", "0.12", "10", "0.15", "6"},
     {"", "", "", ""},
     "0000", {"0", "0", "0", "0"}, true},
};

QString u(const char* text) { return QString::fromUtf8(text); }

class StructureTypeButtons : public test::TakeoffWindowFixture {
protected:

    // Checks everything one button press must set: the state's type code, all eleven prompts, the
    // ten default texts, the four group prompts with their boxes' visibility and texts, and the
    // visibility of rows 9 and 10.
    void expectInputArea(const ExpectedType& e) {
        SCOPED_TRACE(e.button);
        EXPECT_EQ(w->state().StructureType, e.code);
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ(w->caption(QStringLiteral("Label%1").arg(i + 1)), u(e.prompts[i])) << "Label" << i + 1;
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(w->text(QStringLiteral("Text%1").arg(i + 1)), u(e.texts[i])) << "Text" << i + 1;
        const std::array<const char*, 4> groupLabels{"Label44", "Label57", "Label58", "Label59"};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(w->caption(u(groupLabels[i])), u(e.groupPrompts[i])) << groupLabels[i];
        const std::array<const char*, 4> groupBoxes{"Text13", "Text14", "Text15", "Text31"};
        for (int i = 0; i < 4; ++i) {
            // groupShown[i] is the '1' or '0' for the box at the same index.
            EXPECT_EQ(w->isVisible(u(groupBoxes[i])), e.groupShown[i] == '1') << groupBoxes[i];
            EXPECT_EQ(w->text(u(groupBoxes[i])), u(e.groupTexts[i])) << groupBoxes[i];
        }
        EXPECT_EQ(w->isVisible("Text9"), e.rows9And10Shown);
        EXPECT_EQ(w->isVisible("Text10"), e.rows9And10Shown);
        // The rows 1 to 8 and the name row always show.
        for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text11"})
            EXPECT_TRUE(w->isVisible(u(name))) << name;
    }
};

// Each entry's code is its index + 1 and its button is Command(12 + index). Lookup returns the
// address of that same entry, not a copy.
TEST(StructureTypeTable, CodesButtonsAndLookup) {
    const auto& types = StructureTypes();
    for (std::size_t i = 0; i < types.size(); ++i) {
        EXPECT_EQ(types[i].code, static_cast<std::int16_t>(i + 1));
        EXPECT_EQ(QString::fromLatin1(types[i].button), QStringLiteral("Command%1").arg(12 + static_cast<int>(i)));
        EXPECT_EQ(findStructureType(types[i].code), &types[i]);
    }
    // Codes outside 1 to 7, and the no-structure code, find nothing.
    EXPECT_EQ(findStructureType(NoStructure), nullptr);
    EXPECT_EQ(findStructureType(8), nullptr);
    EXPECT_EQ(findStructureType(-1), nullptr);
}

// The table is data: it matches, without any window, what the buttons must write.
TEST(StructureTypeTable, MatchesEveryTypesInputArea) {
    for (const ExpectedType& e : kExpected) {
        SCOPED_TRACE(e.button);
        const StructureTypeDesign* type = findStructureType(e.code);
        ASSERT_NE(type, nullptr);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(type->rows[i].prompt, u(e.prompts[i]));
            EXPECT_EQ(type->rows[i].text, u(e.texts[i]));
        }
        EXPECT_EQ(type->namePrompt, u(e.prompts[10]));
        // kFootingGroup lists Label57, Label58, Label59, Label44.
        const std::array<int, 4> expectedIndex{1, 2, 3, 0};
        const std::array<int, 4> boxIndex{0, 1, 2, 3};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(type->group[i].prompt, u(e.groupPrompts[expectedIndex[i]])) << kFootingGroup[i].prompt;
            EXPECT_EQ(type->group[i].shown, e.groupShown[boxIndex[i]] == '1') << kFootingGroup[i].box;
            EXPECT_EQ(type->group[i].text, u(e.groupTexts[boxIndex[i]])) << kFootingGroup[i].box;
        }
        EXPECT_EQ(type->rows9And10Shown, e.rows9And10Shown);
    }
}

// The captions are exact to the character: two spellings of the "am" vowel, trailing blanks.
TEST(StructureTypeTable, CharacterExactPrompts) {
    // The "am" vowel as the single code point, and as the two-character sequence of the same look.
    const QChar am(0x0E33);
    const QString split = QString(QChar(0x0E4D)) + QChar(0x0E32);
    for (const StructureTypeDesign& type : StructureTypes()) {
        for (int i = 0; i < 10; ++i) {
            const QString& prompt = type.rows[i].prompt;
            // Only row 7 of the beam and ground-beam types uses the single code point. Every other
            // prompt that starts with "จ" uses the two-character form.
            const bool singleAm = i == 6 && (type.code == Beam || type.code == GroundBeam);
            if (!prompt.startsWith(QStringLiteral("จ"))) continue;
            EXPECT_EQ(prompt.contains(am), singleAm) << type.code << " row " << i + 1;
            EXPECT_EQ(prompt.contains(split), !singleAm) << type.code << " row " << i + 1;
        }
    }
    EXPECT_TRUE(findStructureType(Footing)->group[2].prompt.startsWith(QString(QChar(0x0E08)) + am));
    EXPECT_TRUE(findStructureType(Beam)->rows[0].prompt.endsWith(QLatin1Char(' ')));
    EXPECT_TRUE(findStructureType(Beam)->rows[1].prompt.endsWith(QLatin1Char(' ')));
    EXPECT_FALSE(findStructureType(GroundBeam)->rows[0].prompt.endsWith(QLatin1Char(' ')));
}

// Presses all 7 × 7 ordered pairs, including a button after itself. So whatever type was shown
// before, one press must leave exactly the second type's input area.
TEST_F(StructureTypeButtons, EachButtonSetsItsTypeWhateverCameBefore) {
    EXPECT_EQ(w->state().StructureType, NoStructure);
    // Every type after every other: each press sets the whole input area.
    for (const ExpectedType& before : kExpected) {
        for (const ExpectedType& e : kExpected) {
            click(before.button);
            click(e.button);
            expectInputArea(e);
        }
    }
}

// Typed values in rows and group boxes are replaced by the type's defaults when its button is
// pressed again, while the name in Text11 is kept.
TEST_F(StructureTypeButtons, NameSurvivesAndTypedValuesAreOverwritten) {
    w->setText("Text11", QStringLiteral("B1"));
    click("Command16");
    for (const char* box : {"Text1", "Text3", "Text9", "Text13", "Text31"}) w->setText(u(box), QStringLiteral("7.5"));
    click("Command12");
    click("Command16");
    expectInputArea(kExpected[4]);
    EXPECT_EQ(w->text("Text11"), QStringLiteral("B1"));
}

// Results labels and panels set by hand before a type press keep their captions and visibility.
// List5, hidden before, stays hidden.
TEST_F(StructureTypeButtons, ResultsSummaryPanelsAndListsAreLeftAlone) {
    w->setCaption("Label14", QStringLiteral("12"));
    w->setCaption("Label17", QStringLiteral("33.5"));
    w->setCaption("Label32", QStringLiteral("4.2"));
    w->setVisible("Command2", true);
    w->setVisible("List3", true);
    click("Command15");
    EXPECT_EQ(w->caption("Label14"), QStringLiteral("12"));
    EXPECT_EQ(w->caption("Label17"), QStringLiteral("33.5"));
    EXPECT_EQ(w->caption("Label32"), QStringLiteral("4.2"));
    EXPECT_TRUE(w->isVisible("Command2"));
    EXPECT_TRUE(w->isVisible("List3"));
    EXPECT_FALSE(w->isVisible("List5"));
}

TEST_F(StructureTypeButtons, TypePictureCopiesThePressedButtonsIcon) {
    auto* picture = test::control<QLabel>(w->form(), QStringLiteral("Picture1"));
    const QImage design = picture->pixmap().toImage();
    ASSERT_FALSE(design.isNull());
    QImage previous = design;
    for (const ExpectedType& e : kExpected) {
        SCOPED_TRACE(e.button);
        click(e.button);
        const QImage shown = picture->pixmap().toImage();
        auto* button = test::control<QAbstractButton>(w->form(), u(e.button));
        // The icon is rendered at the picture's own size and pixel ratio, so equal images mean the
        // picture shows that icon. The inequality with the previous image shows each press changed
        // the picture.
        const QImage icon = button->icon().pixmap(picture->pixmap().deviceIndependentSize().toSize(),
                                                  picture->devicePixelRatioF()).toImage();
        EXPECT_EQ(shown, icon);
        EXPECT_NE(shown, previous);
        previous = shown;
    }
}

} // namespace
} // namespace vantor
