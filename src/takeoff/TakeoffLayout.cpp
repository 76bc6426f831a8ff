/*
 * Builds, once each, the two fixed tables that place the take-off window's value labels: the
 * summary table and the item result table. Each entry pairs a ValueLabelLayout (name, left and top
 * in twips, colour, caption and caption styling) with the quantity or result that label shows.
 * Each table lives in a function-local static that an immediately invoked lambda fills on the
 * first call. Every later call returns a reference to the same vector.
 */
#include "takeoff/TakeoffLayout.h"

#include <array>

namespace vantor {

const std::vector<SummaryLabelLayout>& summaryLabelLayouts() {
    static const std::vector<SummaryLabelLayout> table = [] {
        const QColor lengthColour(255, 255, 255), weightColour(255, 128, 128);
        // Left edges of the three columns of a summary row, picked by d % 3.
        constexpr std::array<int, 3> columns{600, 2040, 3360};
        // One top per row of three diameters, picked by d / 3. The 13 diameters fill rows 0 to 3
        // with three each and leave row 4 with only diameter index 12, in the first column.
        constexpr std::array<int, 5> lengthTops{840, 1560, 2280, 3000, 3650};
        // Each weight label sits 240 below its length label in rows 0 to 3, and 190 below it in
        // the last row (3840 against 3650).
        constexpr std::array<int, 5> weightTops{1080, 1800, 2520, 3240, 3840};
        // The label names follow no one numbering.
        constexpr std::array<const char*, kDiameterCount> lengthNames{
            "Label20", "Label21", "Label22", "Label23", "Label24", "Label25", "Label26",
            "Label27", "Label28", "Label29", "Label46", "Label47", "Label48"};
        // Indexed by d exactly like lengthNames, so entry d of both arrays belongs to the same
        // diameter.
        constexpr std::array<const char*, kDiameterCount> weightNames{
            "Label34", "Label35", "Label36", "Label37", "Label38", "Label39", "Label40",
            "Label41", "Label42", "Label43", "Label60", "Label61", "Label62"};

        // Each diameter adds its length entry and then its weight entry, so entries 0 to 25
        // alternate between the two and the totals start at entry 26.
        std::vector<SummaryLabelLayout> rows;
        for (int d = 0; d < kDiameterCount; ++d) {
            // The units of each line stand in the margin left of the first column.
            const bool first = d % 3 == 0;
            // For example, d = 4 gives column 2040 and row 1, so its length label sits at top 1560
            // and its weight label at 1800. It gets no caption because 4 % 3 is not 0. Captions
            // are 7 points with a 4-pixel gap and use the value's own colour.
            rows.push_back({{lengthNames[d], columns[d % 3], lengthTops[d / 3], lengthColour,
                             first ? QStringLiteral("ม.") : QString(), 7, 4, lengthColour},
                            SummaryQuantity::length(d)});
            rows.push_back({{weightNames[d], columns[d % 3], weightTops[d / 3], weightColour,
                             first ? QStringLiteral("กก.") : QString(), 7, 4, weightColour},
                            SummaryQuantity::weight(d)});
        }
        using Q = SummaryQuantity;
        // Apart from Label33's 7-point caption, these entries keep the defaults: 8-point captions,
        // a 4-pixel gap and an invalid caption colour, so the background's caption colour is used.
        const std::vector<SummaryLabelLayout> totals{
            // The 40 mm weight's value runs to the second column; excavation's caption starts there.
            {{"Label33", 3000, 3940, QColor(0, 255, 0), QStringLiteral("ดินขุด (ลบ.ม.)"), 7}, {Q::Excavation}},
            {{"Label30", 2160, 4220, QColor(255, 128, 128), QStringLiteral("น้ำหนักเหล็กรวม (กก.)")}, {Q::SteelWeight}},
            {{"Label51", 2160, 4500, QColor(255, 192, 255), QStringLiteral("ลวดผูกเหล็ก (กก.)")}, {Q::TieWire}},
            {{"Label31", 2280, 4780, QColor(255, 255, 128), QStringLiteral("ไม้แบบ (ตร.ม.)")}, {Q::Formwork}},
            {{"Label52", 2400, 5060, QColor(224, 224, 224), QStringLiteral("ตะปู (กก.)")}, {Q::Nails}},
            {{"Label32", 2160, 5360, QColor(0, 255, 255), QStringLiteral("คอนกรีต (ลบ.ม.)")}, {Q::Concrete}},
            {{"Label53", 2160, 5640, QColor(255, 255, 255), QStringLiteral("คอนกรีตหยาบ (ลบ.ม.)")}, {Q::Lean}},
            {{"Label50", 2160, 5880, QColor(255, 192, 128), QStringLiteral("ทราย (ลบ.ม.)")}, {Q::Sand}},
            {{"Label49", 2640, 6180, QColor(255, 192, 255), QStringLiteral("เข็ม (ต้น)")}, {Q::Piles}},
        };
        // Appending the 9 totals after the 26 per-diameter entries gives a 35-entry table.
        rows.insert(rows.end(), totals.begin(), totals.end());
        return rows;
    }();
    return table;
}

const std::vector<ResultLabelLayout>& resultLabelLayouts() {
    static const std::vector<ResultLabelLayout> table = [] {
        const QColor pale(255, 255, 192);
        using R = ItemResult;
        // Three bar sets: the set and its bar size, then its total length. Narrow: the
        // type picture and the price button stand just left of the sets.
        const QString setLength = QStringLiteral("มม. ยาว (ม.)");
        // The three set-size labels stand at 5160 with a 2-pixel caption gap. The set-length
        // labels stand at 6360 and share one caption. The remaining results also stand at 6360
        // with 7.5-point captions.
        return std::vector<ResultLabelLayout>{
            {{"Label14", 5160, 4200, pale, QStringLiteral("ชุด1"), 7, 2}, R::Set1Size},
            {{"Label15", 5160, 4440, pale, QStringLiteral("ชุด2"), 7, 2}, R::Set2Size},
            {{"Label16", 5160, 4680, pale, QStringLiteral("ชุด3"), 7, 2}, R::Set3Size},
            {{"Label17", 6360, 4200, pale, setLength, 7}, R::Set1Length},
            {{"Label18", 6360, 4440, pale, setLength, 7}, R::Set2Length},
            {{"Label19", 6360, 4680, pale, setLength, 7}, R::Set3Length},
            {{"Label45", 6360, 4920, QColor(0, 255, 0), QStringLiteral("ดินขุด (ลบ.ม.)"), 7.5}, R::Excavation},
            {{"Label13", 6360, 5200, pale, QStringLiteral("ไม้แบบ (ตร.ม.)"), 7.5}, R::Formwork},
            {{"Label12", 6360, 5460, QColor(192, 255, 255), QStringLiteral("คอนกรีต (ลบ.ม.)"), 7.5}, R::Concrete},
            {{"Label55", 6360, 5700, QColor(255, 255, 255), QStringLiteral("คอนกรีตหยาบ (ลบ.ม.)"), 7.5}, R::Lean},
            {{"Label54", 6360, 5960, QColor(255, 192, 128), QStringLiteral("ทราย (ลบ.ม.)"), 7.5}, R::Sand},
            {{"Label56", 6360, 6200, QColor(255, 128, 128), QStringLiteral("เข็ม (ต้น)"), 7.5}, R::Piles},
        };
    }();
    return table;
}

} // namespace vantor
