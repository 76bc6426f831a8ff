/*
 * Lays out the take-off's printed pages: the item sheet, the summary sheet and the priced estimate
 * bill, plus the bill's unit words. Every literal text comes from one per-language table chosen by
 * textsFor, while the coordinates are fixed in code. The item and summary sheets call printTitle,
 * printQuantities and printEstimator in that order. printTitle leaves the font at 14 pt for
 * everything after the title. The bill gathers one set of PrintLines per price row, in
 * kPriceRowQuantities order, and hands them with the header texts and the stored total to
 * BillSheet.
 */
#include "takeoff/Printouts.h"

#include "common/BillSheet.h"

#include <array>

namespace vantor {

namespace {

// Every literal text of the take-off's documents, in one language.
struct TakeoffPrintTexts {
    // Item and summary printouts.
    QString itemTitle;          // followed by the item name
    QString summaryTitle;
    // The labels that end in "=" are followed directly by their value, and the unit texts supply
    // their own leading blank.
    QString pile;               // "... =", then the pile count
    QString piles;              // the pile unit, after a number
    QString itemExcavation;
    QString summaryExcavation;
    QString sand;
    QString lean;
    QString concrete;
    QString formwork;
    QString cubicMetres;        // units after a number begin with a blank
    QString squareMetres;
    QString metres;
    QString kilograms;
    QString millimetresEquals;  // after a bar size or diameter
    QString itemReinforcement;
    QString summaryReinforcement;
    QString nails;
    QString weightEquals;       // between a diameter's length and weight
    QString steelWeightTotal;
    QString tieWire;

    // Estimate bill.
    QString sheetCode;          // after the page label
    // A kind's numeric value picks its entry, so these nine names must stand in the same order as
    // the SummaryQuantity kinds they name.
    std::array<QString, 9> billItems;  // the numbered items' names, by SummaryQuantity kind
    QString billPiles;          // the unit column's texts
    QString billCubicMetres;
    QString billSquareMetres;
    QString billKilograms;
};

// Both tables are function-local statics, built once on first use. Any language other than Thai
// gets the English table.
const TakeoffPrintTexts& textsFor(PrintLanguage language) {
    static const TakeoffPrintTexts thai{
        .itemTitle = QStringLiteral("รายการคำนวณ:"),
        .summaryTitle = QStringLiteral("สรุปผลการคำนวณ"),
        .pile = QStringLiteral("เข็มจำนวน ="),
        .piles = QStringLiteral(" ต้น"),
        .itemExcavation = QStringLiteral("งานขุดดิน="),
        .summaryExcavation = QStringLiteral("งานขุดดิน ="),
        .sand = QStringLiteral("ทรายหยาบ="),
        .lean = QStringLiteral("คอนกรีตหยาบ="),
        .concrete = QStringLiteral("คอนกรีต="),
        .formwork = QStringLiteral("ไม้แบบ="),
        .cubicMetres = QStringLiteral(" ลบ.ม."),
        .squareMetres = QStringLiteral(" ตร.ม."),
        .metres = QStringLiteral(" ม."),
        .kilograms = QStringLiteral(" กก."),
        .millimetresEquals = QStringLiteral(" มม.="),
        .itemReinforcement = QStringLiteral("ปริมาณเหล็กเสริม"),
        .summaryReinforcement = QStringLiteral("  ปริมาณเหล็กเสริม"),
        .nails = QStringLiteral(" ตะปู ="),
        .weightEquals = QStringLiteral("= "),
        .steelWeightTotal = QStringLiteral("รวมน้ำหนักเหล็กทั้งสิ้น="),
        .tieWire = QStringLiteral("ลวดผูกเหล็ก ="),
        .sheetCode = QStringLiteral("คส.-1"),
        .billItems = {QStringLiteral("เสาเข็ม"), QStringLiteral("ขุดดินฐานราก-กลบดิน"),
                      QStringLiteral("ทรายหยาบ"), QStringLiteral("คอนกรีตหยาบ"),
                      QStringLiteral("คอนกรีตโครงสร้าง"), QStringLiteral("ไม้แบบ"),
                      QStringLiteral("ตะปู"), QStringLiteral("เหล็กเสริม"),
                      QStringLiteral("ลวดผูกเหล็ก")},
        .billPiles = QStringLiteral("ต้น"),
        .billCubicMetres = QStringLiteral("ลบ.ม."),
        .billSquareMetres = QStringLiteral("ตร.ม."),
        .billKilograms = QStringLiteral("กก."),
    };
    static const TakeoffPrintTexts english{
        .itemTitle = QStringLiteral("CALCULATION:"),
        .summaryTitle = QStringLiteral("TOTAL CALCULATION"),
        .pile = QStringLiteral("Use Pile ="),
        .piles = QStringLiteral(" No."),
        .itemExcavation = QStringLiteral("EXCAVATE SOIL="),
        .summaryExcavation = QStringLiteral("EXCAVATION ="),
        .sand = QStringLiteral("Sand Volume="),
        .lean = QStringLiteral("Lean Concrete Volume="),
        .concrete = QStringLiteral("Concrete Volume="),
        .formwork = QStringLiteral("Form Work="),
        .cubicMetres = QStringLiteral(" Cu.M."),
        .squareMetres = QStringLiteral(" Sq.M."),
        .metres = QStringLiteral(" M."),
        .kilograms = QStringLiteral(" Kg."),
        .millimetresEquals = QStringLiteral(" MM.="),
        .itemReinforcement = QStringLiteral("Reinforcement"),
        .summaryReinforcement = QStringLiteral("  Reinforcement"),
        .nails = QStringLiteral(" Use Nails ="),
        .weightEquals = QStringLiteral("= "),
        .steelWeightTotal = QStringLiteral("Total Weight of Rebars="),
        .tieWire = QStringLiteral("Use Wires ="),
        .sheetCode = QStringLiteral("ST-1"),
        .billItems = {QStringLiteral("Pile"), QStringLiteral("Excavation"),
                      QStringLiteral("Sand Volume"), QStringLiteral("Lean Concrete Volume"),
                      QStringLiteral("Concrete Volume"), QStringLiteral("Form Work"),
                      QStringLiteral("Nails"), QStringLiteral("Reinforcement"),
                      QStringLiteral("Wires")},
        .billPiles = QStringLiteral("No."),
        .billCubicMetres = QStringLiteral("Cu.M."),
        .billSquareMetres = QStringLiteral("Sq.M."),
        .billKilograms = QStringLiteral("Kg."),
    };
    return language == PrintLanguage::Thai ? thai : english;
}

// Builds a run of spaces; the printouts use it to pad labels into fixed columns.
QString blanks(int count) { return QString(count, QLatin1Char(' ')); }

// The item and the summary printout share their frame: the project line, a title in
// 20 pt, the six quantity lines and the estimator line.
struct Quantities {
    // These fields are filled by brace initialisation in ItemPrintout and SummaryPrintout, so
    // their order must match those brace lists.
    PrintItem piles;
    PrintItem excavation;
    PrintItem sand;
    PrintItem lean;
    PrintItem concrete;
    PrintItem formwork;
};

// The project line prints in the page's current font. Only the title switches to 20 pt.
void printTitle(PrintedPage& page, const PrintHeader& header, PrintLanguage language,
                std::initializer_list<PrintItem> title) {
    page.PrintAt(2000, 900, {ProjectLabel(language), header.project});
    page.SetPrintFont(20);
    page.PrintAt(2000, 1200, title);
    // The size is put back to 14 pt because every later line on both sheets relies on it.
    page.SetPrintFont(14);
}

// The excavation label is passed in because the item and summary sheets spell it differently: the
// summary puts a blank before "=".
void printQuantities(PrintedPage& page, const TakeoffPrintTexts& t, const QString& excavationLabel,
                     const Quantities& q) {
    page.PrintAt(3000, 1600, {t.pile, q.piles, t.piles});
    page.PrintAt(3000, 1900, {excavationLabel, q.excavation, t.cubicMetres});
    page.PrintAt(3000, 2200, {t.sand, q.sand, t.cubicMetres});
    page.PrintAt(3000, 2500, {t.lean, q.lean, t.cubicMetres});
    // Concrete and formwork start at x 2500, left of the 3000 used by the lines above.
    page.PrintAt(2500, 2800, {t.concrete, q.concrete, t.cubicMetres});
    page.PrintAt(2500, 3100, {t.formwork, q.formwork, t.squareMetres});
}

// The caller gives y because the item sheet ends at 7600 and the summary at 8500.
void printEstimator(PrintedPage& page, const PrintHeader& header, PrintLanguage language, int y) {
    page.PrintAt(7500, y, {EstimatorLabel(language), header.estimator});
}

// " 1.      Pile": a blank, the row's item number and a point, six blanks, the item's name.
QString billItemText(const TakeoffPrintTexts& t, int row) {
    // The first diameter row follows seven single-row items, so it gets number 8 and prints in
    // English as " 8.      Reinforcement". Tie wire, after the diameter rows, gets 9.
    return QStringLiteral(" ") + NumberText(static_cast<std::int32_t>(priceItemNumber(row))) + QStringLiteral(".") +
           blanks(6) + t.billItems[kPriceRowQuantities[static_cast<std::size_t>(row)].kind];
}

// A summary value as the bill prints it; nails and tie wire are whole numbers.
PrintItem summaryPrintItem(const TakeoffSummary& summary, SummaryQuantity quantity) {
    // Nails and tie wire come straight from their own summary fields rather than through
    // summaryValue, so they print as those fields hold them.
    if (quantity.kind == SummaryQuantity::Nails) return summary.Nails;
    if (quantity.kind == SummaryQuantity::TieWire) return summary.TieWire;
    return summaryValue(summary, quantity);
}

} // namespace

// Kilograms, and any value the switch does not list, fall through to the kilogram text.
QString PriceUnitText(PriceUnit unit, PrintLanguage language) {
    const TakeoffPrintTexts& t = textsFor(language);
    switch (unit) {
    case PriceUnit::Piles: return t.billPiles;
    case PriceUnit::CubicMetres: return t.billCubicMetres;
    case PriceUnit::SquareMetres: return t.billSquareMetres;
    case PriceUnit::Kilograms: break;
    }
    return t.billKilograms;
}

Page ItemPrintout(const TakeoffItem& item, const QString& itemName, const PrintHeader& header,
                  PrintLanguage language) {
    const TakeoffPrintTexts& t = textsFor(language);
    PrintedPage page;
    // The title is the item label followed by the item name box's text.
    printTitle(page, header, language, {t.itemTitle, itemName});
    printQuantities(page, t, t.itemExcavation,
                    {item.PileCount, item.ExcavationVolume, item.SandVolume, item.LeanVolume,
                     item.ConcreteVolume, item.FormworkArea});
    page.PrintAt(2500, 3400, {t.itemReinforcement});
    // Every set prints, also one that the member does not use.
    for (int k = 0; k < 3; ++k) {
        const RebarSet& set = item.Sets[static_cast<std::size_t>(k)];
        page.PrintAt(3000, 3700 + 300 * k, {set.BarSize, t.millimetresEquals, set.TotalLength, t.metres});
    }
    // The estimator line sits at 7600, below the last set line.
    printEstimator(page, header, language, 7600);
    return page.End();
}

Page SummaryPrintout(const TakeoffSummary& summary, const PrintHeader& header, PrintLanguage language) {
    const TakeoffPrintTexts& t = textsFor(language);
    PrintedPage page;
    printTitle(page, header, language, {t.summaryTitle});
    printQuantities(page, t, t.summaryExcavation,
                    {summary.PileTotal, summary.ExcavationTotal, summary.SandTotal, summary.LeanTotal,
                     summary.ConcreteTotal, summary.FormworkTotal});
    // The nail quantity prints with the kilogram unit.
    page.PrintAt(3000, 3400, {t.nails, summary.Nails, t.kilograms});
    page.PrintAt(2500, 3700, {t.summaryReinforcement});
    // The k-th diameter prints at y 4000 + 300k, so the fifth (k = 4) lands at 5200.
    for (int k = 0; k < kDiameterCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // 16 characters: the diameter's last digit always stands 11th.
        const QString digits = NumberText(RebarDiameters[i]);
        // Diameter 6 gets 10 blanks and diameter 25 gets 9, so the last digit lands in the 11th
        // column either way.
        const QString label = blanks(11 - static_cast<int>(digits.size())) + digits + t.millimetresEquals;
        page.PrintAt(3000, 4000 + 300 * k,
                     {label, summary.LengthByDiameter[i], t.metres, t.weightEquals,
                      summary.WeightByDiameter[i], t.kilograms});
    }
    // The steel total and tie wire lines follow at fixed heights, 7900 and 8200, below the
    // diameter lines.
    page.PrintAt(2500, 7900, {t.steelWeightTotal, summary.SteelWeightTotal, t.kilograms});
    page.PrintAt(3000, 8200, {t.tieWire, summary.TieWire, t.kilograms});
    printEstimator(page, header, language, 8500);
    return page.End();
}

Page EstimateBill(const TakeoffSummary& summary, const PriceTable& prices, const PrintHeader& header,
                  PrintLanguage language) {
    using namespace bill;
    const TakeoffPrintTexts& t = textsFor(language);
    // The frame texts (project, estimator, page label, heading, total label) come from the shared
    // bill texts. Only the item names, units and sheet code come from this file's table.
    const BillTexts& standard = StandardBillTexts(language);

    std::vector<PrintLine> body;
    // A priced line: its text, its unit, its quantity and its price row, each at its column.
    auto priced = [&body](int line, PrintLine text, const QString& unit, PrintItem quantity,
                          const PriceRow& row) {
        // Bill lines are numbered from 1 here, while lineY counts from 0.
        const int y = lineY(line - 1);
        // The caller builds the text at (0, 0), and its place is set here in the number column.
        text.x = kNumberX;
        text.y = y;
        body.push_back(std::move(text));
        // Each priced line adds six entries at the same y: text, unit, quantity, material price,
        // labour price and amount.
        body.push_back({kUnitX, y, {unit}});
        body.push_back({kQuantityX, y, {std::move(quantity)}});
        body.push_back({kMaterialX, y, {row.MaterialUnitPrice}});
        body.push_back({kLabourX, y, {row.LabourUnitPrice}});
        body.push_back({kAmountX, y, {row.Amount}});
    };
    // Rows in price-table order; an item of several rows (the reinforcement) heads them on
    // a line of its own and has no values there.
    int line = 1;
    // line advances separately from row, because a multi-row item takes an extra heading line.
    for (int row = 0; row < kPriceRowCount; ++row) {
        const SummaryQuantity quantity = kPriceRowQuantities[static_cast<std::size_t>(row)];
        const QString unit = PriceUnitText(priceUnit(quantity), language);
        const PriceRow& priceRow = prices.Rows[static_cast<std::size_t>(row)];
        // continued is true when the next row has the same kind. The bound check stops it reading
        // past the last row.
        const bool continued = row + 1 < kPriceRowCount &&
                               kPriceRowQuantities[static_cast<std::size_t>(row + 1)].kind == quantity.kind;
        if (opensPriceItem(row) && continued) body.push_back({kNumberX, lineY(line++ - 1), {billItemText(t, row)}});
        if (quantity.kind == SummaryQuantity::Weight) {
            // Nine blanks before every diameter, one digit or two.
            const auto d = static_cast<std::size_t>(quantity.diameter);
            // Unlike the summary sheet, the bill always pads with nine blanks, so one-digit and
            // two-digit diameters start at the same place.
            const QString label = blanks(9) + NumberText(RebarDiameters[d]) + t.millimetresEquals;
            priced(line++, PrintLine{0, 0, {label, summary.LengthByDiameter[d], t.metres}}, unit,
                   summaryPrintItem(summary, quantity), priceRow);
        } else {
            // A single-row item prints its number and name on the priced line itself.
            priced(line++, PrintLine{0, 0, {billItemText(t, row)}}, unit, summaryPrintItem(summary, quantity), priceRow);
        }
    }

    BillSheetParams params;
    params.projectLabel = standard.projectLabel;
    params.projectText = header.project;
    params.estimatorLabel = standard.estimatorLabel;
    params.estimatorText = header.estimator;
    // The page text is the shared page label followed directly by the language's sheet code.
    params.pageText = standard.pageLabel + t.sheetCode;
    params.heading = standard.heading;
    params.body = std::move(body);
    params.B1 = 8800;
    params.B2 = 9300;
    params.totalLabel = standard.totalLabel;
    // The total is taken from the stored table, so the bill shows the last calculation that
    // succeeded.
    params.totalValue = prices.PriceTotal;
    return BillSheet(params);
}

} // namespace vantor
