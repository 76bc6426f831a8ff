/*
 * Builds the quotation window's design table once and derives each grid control's name and
 * rectangle from a column and a row counting from 0. design() sets fixed twip positions, and
 * estLayout() keeps the result in a function-local static made on the first call.
 */
#include "quotation/ESTLayout.h"

namespace vantor {

namespace {

// Rows count from 0, so these are the 5th, 10th, 15th and 20th rows. The quantity column reddens
// only the first two.
const QList<int> kEveryFifthRow{4, 9, 14, 19};

ESTLayout design() {
    ESTLayout l;
    l.clientWidth = 9480;
    l.clientHeight = 6765;
    l.picture = {120, 120, 7335, 6315};
    l.cellsRight = l.picture.left + l.picture.width - 60;
    l.boxTops = {780,  1000, 1230, 1450, 1680, 1900, 2130, 2350, 2580, 2800, 3030, 3260,
                 3480, 3710, 3930, 4150, 4380, 4600, 4830, 5060, 5280, 5500, 5730, 5950};
    l.boxHeight = 210;
    l.tallBoxes = {QStringLiteral("Text53"), QStringLiteral("Text77"), QStringLiteral("Text82")};
    l.tallBoxHeight = 315;
    l.totalTop = 780;
    l.totalPitch = 225;
    l.totalHeight = 210;
    l.columns = {{
        {QStringLiteral("ลำดับ"), QStringLiteral("Text"), 1, 180, 375, {}, kEveryFifthRow},
        {QStringLiteral("รายการ"), QStringLiteral("Text"), 25, 720, 2000, {}, kEveryFifthRow},
        {QStringLiteral("หน่วย"), QStringLiteral("Text"), 49, 2880, 500, {}, kEveryFifthRow},
        {QStringLiteral("จำนวน"), QStringLiteral("Text"), 73, 3600, 615, {}, {4, 9}},
        {QStringLiteral("ค่าวัสดุ/หน่วย"), QStringLiteral("Text"), 97, 4440, 615, QColor(192, 0, 0), {}},
        {QStringLiteral("ค่าแรง/หน่วย"), QStringLiteral("Text"), 121, 5280, 735, QColor(0, 0, 192), {}},
        {QStringLiteral("รวมค่าวัสดุและค่าแรง"), QStringLiteral("Label"), 1, 6240, 0, {}, kEveryFifthRow},
    }};
    // The total labels size themselves to their captions: their painted cells reach the
    // picture's right edge.
    ESTGridColumn& totals = l.columns[TotalColumn];
    // The picture ends at 120 + 7335 = 7455, so the width is 7455 − 6240 = 1215. The sheet total's
    // cell takes the same width.
    totals.width = l.picture.left + l.picture.width - totals.left;
    l.sheetNumber = {6960, 160, 400, 210};
    l.sheetTotal = {totals.left, 6195, totals.width, 195};
    l.buttonLeft = 8040;
    return l;
}

} // namespace

QString ESTLayout::controlName(int column, int row) const {
    const ESTGridColumn& c = columns[static_cast<std::size_t>(column)];
    // Numbers run on across columns. The description column starts at 25, so its row 23 is Text48,
    // and the unit column's row 0 is Text49.
    return c.prefix + NumberText(static_cast<std::int32_t>(c.firstNumber + row));
}

TwipsRect ESTLayout::cell(int column, int row) const {
    const ESTGridColumn& c = columns[static_cast<std::size_t>(column)];
    // Total labels are spaced by a fixed pitch instead of boxTops. For example, row 2 stands at
    // 780 + 2 × 225 = 1230.
    if (column == TotalColumn) return {c.left, totalTop + totalPitch * row, c.width, totalHeight};
    // Text53, Text77 and Text82 are the unit column's row 4 and the quantity column's rows 4 and
    // 9. These get 315 twips instead of 210.
    const int height = tallBoxes.contains(controlName(column, row)) ? tallBoxHeight : boxHeight;
    return {c.left, boxTops[static_cast<std::size_t>(row)], c.width, height};
}

const ESTLayout& estLayout() {
    static const ESTLayout layout = design();
    return layout;
}

} // namespace vantor
