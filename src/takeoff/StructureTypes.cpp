/*
 * Builds the fixed table of seven structure types that set up the input panel. Each type has a
 * code, a button name, ten input rows of prompt and default text, a name prompt, four
 * footing-group rows (prompt, shown flag, default) and a flag for whether rows 9 and 10 are shown.
 * Only the footing shows all four group rows, and the slab on ground shows only the second. The
 * other types use the hidden group. StructureTypes builds the table once, and findStructureType
 * searches it by code.
 */
#include "takeoff/StructureTypes.h"

namespace vantor {

namespace {

using Row = StructureTypeDesign::Row;
using GroupRow = StructureTypeDesign::GroupRow;

// The order of entries in the returned array sets the order StructureTypes yields and that
// findStructureType searches.
std::array<StructureTypeDesign, 7> makeTypes() {
    // The footing group when a type does not use it: no prompts, boxes hidden holding "0".
    const std::array<GroupRow, 4> unused{{
        {"", false, "0"},
        {"", false, "0"},
        {"", false, "0"},
        {"", false, "0"},
    }};
    // The arguments follow the field order of StructureTypeDesign. Only the name prompt is turned
    // from UTF-8 into a QString here, and the rows and group pass through unchanged.
    auto typeRow = [](std::int16_t code, const char* button, std::array<Row, 10> rows, const char* namePrompt,
                   std::array<GroupRow, 4> group, bool rows9And10Shown) {
        return StructureTypeDesign{code, button, std::move(rows), QString::fromUtf8(namePrompt), std::move(group),
                                 rows9And10Shown};
    };
    // The slab on ground or road describes its plate exactly as the slab does.
    const std::array<Row, 10> slabRows{{
        {"พื้นกว้าง(ม.)", "4"},
        {"พื้นยาว(ม.)", "4"},
        {"พื้นหนา(ม.)", "0.15"},
        {"จํานวนพื้น", "1"},
        {"ระยะเหล็กตะแกรงบน#(ม.)", "0.15"},
        {"ขนาดเหล็กตะแกรงบน(มม.)", "6"},
        {"ระยะเหล็กตะแกรงล่าง#(ม.)", "0.15"},
        {"ขนาดเหล็กตะแกรงล่าง(มม.)", "9"},
        {"", "0.15"},
        {"", "6"},
    }};
    // The prompts are exact to the character: the beam's first two end in a blank, and the
    // "am" vowel is written both as U+0E4D U+0E32 and as U+0E33, as the captions have it.
    return {{
        // beam
        typeRow(Beam, "Command12",
             {{
                 {"คานกว้าง(ม.) ", "0.2"},
                 {"คานลึก(ม.) ", "0.4"},
                 {"คานยาว(ม.)", "4"},
                 {"จํานวนคาน(ตัว)", "1"},
                 {"จํานวนเส้นเหล็กนอน(เส้น)", "4"},
                 {"ขนาดเหล็กนอน(มม.)", "12"},
                 {"จำนวนเส้นเหล็กคอม้า(เส้น)", "2"},
                 {"ขนาดเหล็กตอม้า(มม.)", "15"},
                 {"ระยะปลอก@(ม.)", "0.15"},
                 {"ขนาดเหล็กปลอก(มม.)", "6"},
             }},
             "ชื่อคาน",
             unused, true),
        // ground beam
        typeRow(GroundBeam, "Command13",
             {{
                 {"คานคอดินกว้าง(ม.)", "0.2"},
                 {"คานคอดินลึก(ม.)", "0.4"},
                 {"คานคอดินยาว(ม.)", "4"},
                 {"จํานวนคานคอดิน(ตัว)", "1"},
                 {"จํานวนเส้นเหล็กนอน(เส้น)", "4"},
                 {"ขนาดเหล็กนอน(มม.)", "12"},
                 {"จำนวนเส้นเหล็กคอม้า(เส้น)", "2"},
                 {"ขนาดเหล็กคอม้า(มม.)", "15"},
                 {"ระยะเหล็กปลอก@(ม.)", "0.15"},
                 {"ขนาดเหล็กปลอก(มม.)", "6"},
             }},
             "ชื่อคานคอดิน",
             unused, true),
        // column
        typeRow(Column, "Command14",
             {{
                 {"เสาหน้าตัดกว้าง(ม.)", "0.2"},
                 {"เสาหน้าตัดลึก(ม.)", "0.2"},
                 {"เสาสูง(ม.)", "3"},
                 {"จํานวนเสา(ต้น)", "1"},
                 {"จํานวนเส้นเหล็กยืนA(เส้น)", "4"},
                 {"ขนาดเหล็กยืน(มม.)", "12"},
                 {"จํานวนเส้นเหล็กยืนB(เส้น)", "4"},
                 {"ขนาดเหล็กยืน(มม.)", "15"},
                 {"ระยะปลอกเสา@(ม.)", "0.15"},
                 {"ขนาดเหล็กปลอก(มม.)", "6"},
             }},
             "ชื่อเสา",
             unused, true),
        // slab
        typeRow(Slab, "Command15",
             slabRows,
             "ชื่อพื้น",
             unused, false),
        // footing
        typeRow(Footing, "Command16",
             {{
                 {"ความกว้างฐานราก(ม.)", "1.2"},
                 {"ความยาวฐานราก(ม.)", "1.2"},
                 {"ความลึกฐานราก(ม.)", "0.3"},
                 {"จํานวนฐานราก", "1"},
                 {"จํานวนเส้นตะแกรงทางยาว", "10"},
                 {"ขนาดเหล็กตะแกรงทางยาว", "12"},
                 {"จํานวนเส้นตะแกรงทางสั้น", "10"},
                 {"ขนาดเหล็กตะแกรงทางสั้น", "12"},
                 {"จํานวนเส้นเหล็กรัดรอบ", "1"},
                 {"ขนาดเหล็กรัดรอบ(มม.)", "12"},
             }},
             "ชื่อฐานราก",
             {{
                 {"คอนกรีตหยาบหนา(ม.)", true, "0.1"},
                 {"ทรายหยาบหนา(ม.)", true, "0.15"},
                 {"จำนวนเข็มในฐานราก(ต้น)", true, "0"},
                 {"ความลึกฐานรากจากผิวดิน(ม.)", true, "1.2"},
             }},
             true),
        // slab on ground or road
        typeRow(SlabOnGround, "Command17",
             slabRows,
             "ชื่อพื้นบนดิน",
             {{
                 {"", false, "0"},
                 {"ทรายหยาบหนา(ม.)", true, "0.15"},
                 {"", false, "0"},
                 {"", false, "0"},
             }},
             false),
        // stairs
        typeRow(Stairs, "Command18",
             {{
                 {"ลูกนอนกว้าง(ม.)", "0.28"},
                 {"ลูกตั้งสูง(ม.)", "0.18"},
                 {"ความกว้างบันได(ม.)", "1.2"},
                 {"จํานวนขั้น", "15"},
                 {"จํานวนเส้นเหล็กนอนใน1ขั้น", "3"},
                 {"ขนาดเหล็ก(มม.)", "9"},
                 {"ระยะห่างเหล็กขั้นบันได@", "0.12"},
                 {"ขนาดเหล็กขั้นบันได(มม.)", "10"},
                 {"ระยะตะแกรงเหล็กพื้น#", "0.15"},
                 {"ขนาดเหล็กพื้น(มม.)", "6"},
             }},
             "ชื่อบันได",
             unused, true),
    }};
}

} // namespace

const std::array<StructureTypeDesign, 7>& StructureTypes() {
    // As a function-local static, the table is built on first call under C++'s one-time
    // initialisation. The returned reference stays valid for the rest of the program.
    static const std::array<StructureTypeDesign, 7> types = makeTypes();
    return types;
}

// The search is linear in table order and returns the first type whose code matches.
const StructureTypeDesign* findStructureType(std::int16_t code) {
    for (const StructureTypeDesign& type : StructureTypes())
        if (type.code == code) return &type;
    // An unknown code yields nullptr, so callers must check the result before using it.
    return nullptr;
}

} // namespace vantor

