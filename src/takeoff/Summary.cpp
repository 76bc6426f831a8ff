#include "takeoff/Summary.h"

namespace vantor {

QString wasteModeCaption(WasteMode mode) {
    switch (mode) {
    case WasteMode::Standard: return QStringLiteral("เหล็กเผื่อเศษตามเปอร์เซนต์มาตรฐาน");
    case WasteMode::Custom: return QStringLiteral("เหล็กคิดเผื่อเศษตามที่กำหนดเอง");
    case WasteMode::None: break;
    }
    return QStringLiteral("เหล็กไม่ได้คิดเผื่อเศษ");
}

namespace {

// The column of a bar size among the diameters, or -1 when it is none of them.
int diameterIndex(double size) {
    for (int d = 0; d < kDiameterCount; ++d)
        if (size == RebarDiameters[d]) return d;
    return -1;
}

// Every step works on copies; a NumberFault from any of them leaves the caller's state
// as it was, so pressing add again after mending a ratio cannot count an item twice.
// Before each step, at names the value that step depends on, for the user to mend.
void addInto(TakeoffSummary& s, TakeoffItem& item, const SummarySettingsTexts& settings, SummaryFault& at) {
    at = {SummaryFault::Totals};
    // The item's quantities into the totals (an empty total counts as 0).
    s.ExcavationTotal = (Checked(s.ExcavationTotal) + Checked(item.ExcavationVolume)).value();
    s.LeanTotal = (Checked(s.LeanTotal) + Checked(item.LeanVolume)).value();
    s.SandTotal = (Checked(s.SandTotal) + Checked(item.SandVolume)).value();
    s.PileTotal = (Checked(s.PileTotal) + Checked(item.PileCount)).value();
    s.ConcreteTotal = (Checked(s.ConcreteTotal) + Checked(item.ConcreteVolume)).value();
    s.FormworkTotal = (Checked(s.FormworkTotal) + Checked(item.FormworkArea)).value();

    // The item is consumed: adding it again needs a new calculation.
    item.ConcreteVolume = 0.0;
    item.FormworkArea = 0.0;
    item.ExcavationVolume = 0.0;
    item.LeanVolume = 0.0;
    item.SandVolume = 0.0;
    item.PileCount = 0;

    for (int d = 0; d < kDiameterCount; ++d) {
        at = {SummaryFault::WastePercent, d};
        s.WasteFactors[d] = (Checked(ReadNumber(settings.wastePercents[d])) / Checked(100.0) + Checked(1.0)).value();
    }
    at = {SummaryFault::TieWireRatio};
    s.TieWireRatio = ReadNumber(settings.tieWireRatio);
    at = {SummaryFault::NailsRatio};
    s.NailsRatio = ReadNumber(settings.nailsRatio);

    // Each set's length with its diameter's waste, in a row of its own: two or three
    // sets of one diameter add up in that diameter's column, set by set.
    std::array<std::array<double, kDiameterCount>, 3> added{};
    for (int k = 0; k < 3; ++k) {
        const RebarSet& set = item.Sets[k];
        const int d = diameterIndex(set.SummarySize);
        at = {SummaryFault::WastePercent, d};
        if (d >= 0) added[k][d] = (Checked(set.TotalLength) * Checked(s.WasteFactors[d])).value();
    }
    for (int d = 0; d < kDiameterCount; ++d) {
        at = {SummaryFault::WastePercent, d};
        s.LengthByDiameter[d] =
            (((Checked(s.LengthByDiameter[d]) + Checked(added[0][d])) + Checked(added[1][d])) + Checked(added[2][d]))
                .value();
    }
    for (RebarSet& set : item.Sets) set.TotalLength = 0.0;

    // Weights, steel, tie wire and nails follow from the running totals.
    for (int d = 0; d < kDiameterCount; ++d) {
        at = {SummaryFault::WastePercent, d};
        s.WeightByDiameter[d] = (Checked(s.LengthByDiameter[d]) * Checked(RebarUnitWeights[d])).value();
    }
    at = {SummaryFault::Totals};
    Checked steel = Checked(s.WeightByDiameter[0]) + Checked(s.WeightByDiameter[1]);
    for (int d = 2; d < kDiameterCount; ++d) steel = steel + Checked(s.WeightByDiameter[d]);
    s.SteelWeightTotal = steel.value();
    at = {SummaryFault::TieWireRatio};
    s.TieWire = RoundToInt16((Checked(s.SteelWeightTotal) * Checked(s.TieWireRatio)).value());
    at = {SummaryFault::NailsRatio};
    s.Nails = RoundToInt16((Checked(s.FormworkTotal) / Checked(s.NailsRatio)).value());

    for (RebarSet& set : item.Sets) set.BarSize = 0;  // SummarySize keeps its value
}

} // namespace

SummaryAddOutcome addItemToSummary(TakeoffState& state, const SummarySettingsTexts& settings) {
    TakeoffSummary summary = state.Summary;
    TakeoffItem item = state.Item;
    SummaryFault at;
    try {
        addInto(summary, item, settings, at);
    } catch (const NumberFault&) {
        return {false, at};
    }
    state.Summary = summary;
    state.Item = item;
    return {true, {}};
}

void clearSummary(TakeoffState& state) {
    TakeoffSummary& s = state.Summary;
    for (StoredNumber* total : {&s.LeanTotal, &s.ExcavationTotal, &s.SandTotal, &s.PileTotal,
                                &s.ConcreteTotal, &s.FormworkTotal, &s.SteelWeightTotal})
        *total = 0.0;
    s.LengthByDiameter.fill(0.0);
    s.WeightByDiameter.fill(0.0);
    s.TieWire = 0;
    s.Nails = 0;

    // Of the item, only what the clear names; its concrete, formwork, excavation and bar
    // sizes stay.
    TakeoffItem& item = state.Item;
    item.LeanVolume = 0.0;
    item.SandVolume = 0.0;
    item.PileCount = 0;
    for (RebarSet& set : item.Sets) set.TotalLength = 0.0;

    for (PriceRow& row : state.Prices.Rows) row.Amount = 0.0;
    state.Prices.PriceTotal = 0.0;
}

StoredNumber summaryValue(const TakeoffSummary& s, SummaryQuantity quantity) {
    const auto d = static_cast<std::size_t>(quantity.diameter);
    switch (quantity.kind) {
    case SummaryQuantity::Piles: return s.PileTotal;
    case SummaryQuantity::Excavation: return s.ExcavationTotal;
    case SummaryQuantity::Sand: return s.SandTotal;
    case SummaryQuantity::Lean: return s.LeanTotal;
    case SummaryQuantity::Concrete: return s.ConcreteTotal;
    case SummaryQuantity::Formwork: return s.FormworkTotal;
    case SummaryQuantity::Nails: return static_cast<double>(s.Nails);
    case SummaryQuantity::Weight: return s.WeightByDiameter.at(d);
    case SummaryQuantity::TieWire: return static_cast<double>(s.TieWire);
    case SummaryQuantity::Length: return s.LengthByDiameter.at(d);
    case SummaryQuantity::SteelWeight: return s.SteelWeightTotal;
    }
    return {};
}

QString summaryText(const TakeoffSummary& summary, SummaryQuantity quantity) {
    return NumberText(summaryValue(summary, quantity));
}

} // namespace vantor
