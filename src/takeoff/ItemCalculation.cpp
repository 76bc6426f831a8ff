#include "takeoff/ItemCalculation.h"

#include "common/Numbers.h"

#include <cmath>
#include <initializer_list>

namespace vantor {
namespace {

// x lies in low < x <= high (a NaN never does).
bool Within(double x, double low, double high) { return x > low && x <= high; }

// Reads the boxes in their fixed order, storing each input as it is read; false as soon
// as one is out of bounds, leaving the boxes after it unread. A text that reads beyond the
// double range, or a whole number beyond 16 bits, throws NumberFault. `reading` names the
// input read last: the one out of bounds, or the one whose reading threw.
bool ReadInputs(TakeoffItem& item, std::int16_t type, const ItemBoxTexts& boxes, ItemInput& reading) {
    auto read = [&](ItemInput input) {
        reading = input;
        return ReadNumber(boxes.*input);
    };
    auto readWhole = [&](ItemInput input) { return RoundToInt16(read(input)); };

    const double d1 = read(&ItemBoxTexts::d1);
    item.Dimension1 = d1;
    if (!Within(d1, 0, 20)) return false;

    const double d2 = read(&ItemBoxTexts::d2);
    item.Dimension2 = d2;
    if (!Within(d2, 0, 20)) return false;

    const double d3 = read(&ItemBoxTexts::d3);
    item.Dimension3 = d3;
    if (!Within(d3, 0, 9999)) return false;

    // A negative or fractional count is taken as it is; only 0 and too many fail.
    const double n = read(&ItemBoxTexts::memberCount);
    item.MemberCount = n;
    if (!(n != 0 && n <= 9999)) return false;

    item.Sets[0].CountOrSpacing = read(&ItemBoxTexts::set1CountOrSpacing);
    item.Sets[0].BarSize = readWhole(&ItemBoxTexts::set1BarSize);
    item.Sets[1].CountOrSpacing = read(&ItemBoxTexts::set2CountOrSpacing);
    item.Sets[1].BarSize = readWhole(&ItemBoxTexts::set2BarSize);

    const double c = read(&ItemBoxTexts::set3CountOrSpacing);
    item.Sets[2].CountOrSpacing = c;
    if (type == Stairs) {
        // A floor mesh spacing of 0 or less only drops the floor mesh (see Compute).
    } else if (type == Footing) {
        if (!(c > 0)) {
            // A footing without perimeter ties: set 3 is nothing, which is not a failure.
            item.Sets[2].CountOrSpacing = 0.0;
            item.Sets[2].TotalLength = 0.0;
        }
    } else if (!(c > 0)) {
        return false;  // a stirrup or tie spacing, also while no type is chosen
    }
    item.Sets[2].BarSize = readWhole(&ItemBoxTexts::set3BarSize);

    item.LeanThickness = read(&ItemBoxTexts::leanThickness);
    item.SandThickness = read(&ItemBoxTexts::sandThickness);
    item.PilesPerMember = readWhole(&ItemBoxTexts::pilesPerMember);
    item.GroundDepth = read(&ItemBoxTexts::groundDepth);
    return true;
}

// Which input a number fault in the computation comes from. The dimensions are bounded,
// so a fault comes from the inputs that are not (a member count is bounded above only):
// before each step the computation names those the step takes, and a fault in it is laid
// to the one of the largest size; a step that divides names its divisor alone.
class FaultBlame {
public:
    struct Suspect {
        ItemInput input;
        double value;
    };
    void on(std::initializer_list<Suspect> suspects) { suspects_.assign(suspects); }
    ItemInput culprit() const {
        const Suspect* largest = nullptr;
        for (const Suspect& s : suspects_)
            if (!largest || !(std::abs(s.value) <= std::abs(largest->value))) largest = &s;
        return largest ? largest->input : nullptr;
    }

private:
    std::vector<Suspect> suspects_;
};

// A number of bars over a distance at a spacing, whole.
std::int16_t BarsAtSpacing(Checked distance, Checked spacing) {
    return RoundToInt16((distance / spacing + 1.0).value());
}

// Computes the quantities from the inputs just read, storing each result as soon as it is
// formed, so that a fault keeps every earlier result and no later one. The inputs enter as
// Checked, so that every product, sum and quotient is checked for a zero divisor and an
// overflow as it is formed; products and sums are formed left to right, exactly as
// written. Throws NumberFault on a division by zero, an overflow, or a whole count beyond
// 16 bits, having named in blame the inputs of the step that threw.
CalculationOutcome Compute(TakeoffItem& item, std::int16_t type, FaultBlame& blame) {
    const Checked d1 = item.Dimension1.value();
    const Checked d2 = item.Dimension2.value();
    const Checked d3 = item.Dimension3.value();
    const Checked n = item.MemberCount.value();
    const Checked a = item.Sets[0].CountOrSpacing.value();
    const Checked b = item.Sets[1].CountOrSpacing.value();
    const Checked c = item.Sets[2].CountOrSpacing.value();
    const Checked tl = item.LeanThickness.value();
    const Checked ts = item.SandThickness.value();
    const Checked p = static_cast<double>(item.PilesPerMember);
    const Checked hg = item.GroundDepth.value();
    RebarSet& set1 = item.Sets[0];
    RebarSet& set2 = item.Sets[1];
    RebarSet& set3 = item.Sets[2];
    using B = ItemBoxTexts;
    const FaultBlame::Suspect count{&B::memberCount, n.value()}, lean{&B::leanThickness, tl.value()},
        sand{&B::sandThickness, ts.value()}, piles{&B::pilesPerMember, p.value()},
        depth{&B::groundDepth, hg.value()};
    const FaultBlame::Suspect sets[3] = {{&B::set1CountOrSpacing, a.value()},
                                         {&B::set2CountOrSpacing, b.value()},
                                         {&B::set3CountOrSpacing, c.value()}};

    blame.on({count});
    item.ConcreteVolume = (d1 * d2 * d3 * n).value();
    if (type == NoStructure) return CalculationOutcome::NoStructureType;

    // The formwork girth and height, and each set's bars per member and bar length.
    Checked g = 0.0;
    Checked h = 0.0;
    switch (type) {
    case Beam:
    case GroundBeam:
        g = type == Beam ? d1 + 2.0 * d2 : 2.0 * d2;
        h = d3;
        set1.BarsPerMember = a.value();
        set1.BarLength = (d3 + d2).value();
        set2.BarsPerMember = b.value();
        set2.BarLength = (d3 + 2.0 * d2).value();
        blame.on({sets[2]});
        set3.BarsPerMember = BarsAtSpacing(d3, c);
        set3.BarLength = (2.0 * (d1 + d2)).value();
        break;
    case Column:
        g = 2.0 * (d1 + d2);
        h = d3;
        set1.BarsPerMember = a.value();
        set1.BarLength = (d3 + d2).value();
        set2.BarsPerMember = b.value();
        set2.BarLength = (d3 + d2).value();
        blame.on({sets[2]});
        set3.BarsPerMember = BarsAtSpacing(d3, c);
        set3.BarLength = (2.0 * (d1 + d2)).value();
        break;
    case Slab:
    case SlabOnGround:
        // The thickness enters the concrete only: a slab's formwork is its plan area, a
        // slab on ground's its edges down through the sand.
        if (type == Slab) {
            g = d1;
            h = d2;
        } else {
            g = 2.0 * (d1 + d2);
            blame.on({sand});
            h = d3 + ts;
        }
        blame.on({sets[0]});
        set1.BarsPerMember = BarsAtSpacing(d1, a);
        set1.BarLength = (2.0 * d2).value();
        blame.on({sets[1]});
        set2.BarsPerMember = BarsAtSpacing(d2, b);
        set2.BarLength = (2.0 * d1).value();
        set3.BarsPerMember = 0.0;
        set3.BarLength = 0.0;
        break;
    case Footing:
        g = 2.0 * (d1 + d2);
        blame.on({lean, sand});
        h = d3 + tl + ts;
        set1.BarsPerMember = a.value();
        set1.BarLength = (d2 + 2.0 * d3).value();
        set2.BarsPerMember = b.value();
        set2.BarLength = (d1 + 2.0 * d3).value();
        set3.BarsPerMember = c.value();
        set3.BarLength = (2.0 * (d1 + d2)).value();
        break;
    case Stairs:
        g = d1 + 2.0 * d2;
        h = d3;
        set1.BarsPerMember = a.value();
        set1.BarLength = (d3 + d2).value();
        // Step bars and floor mesh: counts over the stairs width that stay fractional;
        // a spacing of 0 or less drops that set alone.
        if (b.value() > 0) {
            blame.on({sets[1]});
            set2.BarsPerMember = (d3 / b + 1.0).value();
            set2.BarLength = (d1 + d2).value();
        } else {
            set2.BarsPerMember = 0.0;
            set2.BarLength = 0.0;
        }
        if (c.value() > 0) {
            blame.on({sets[2]});
            set3.BarsPerMember = (d3 / c + 1.0).value();
            set3.BarLength = (2.0 * (d1 + d2)).value();
        } else {
            set3.BarsPerMember = 0.0;
            set3.BarLength = 0.0;
        }
        break;
    default:
        blame.on({});  // no input is at fault
        return CalculationOutcome::InvalidInput;  // no type button sets any other code
    }

    blame.on({lean, count});
    item.LeanVolume = (d1 * d2 * tl * n).value();
    blame.on({sand, count});
    item.SandVolume = (d1 * d2 * ts * n).value();
    blame.on({lean, sand, count});
    item.FormworkArea = (g * h * n).value();
    for (int s = 0; s < 3; ++s) {
        RebarSet& set = item.Sets[s];
        // Weighed by the bar count that enters the product: for stairs a tiny spacing
        // gives a huge count, and the spacing is then the box at fault.
        blame.on({{sets[s].input, set.BarsPerMember.value()}, count});
        set.TotalLength = (Checked(set.BarsPerMember.value()) * Checked(set.BarLength.value()) * n).value();
    }
    blame.on({piles, count});
    item.PileCount = RoundToInt16((p * n).value());
    blame.on({depth, lean, sand, count});
    item.ExcavationVolume = type == Footing ? ((hg + tl + ts) * n * d1 * d2).value() : 0.0;
    return CalculationOutcome::Success;
}

std::vector<ItemResultText> Results(const TakeoffItem& item) {
    return {
        {ItemResult::Concrete, NumberText(item.ConcreteVolume)},
        {ItemResult::Formwork, NumberText(item.FormworkArea)},
        {ItemResult::Set1Size, NumberText(item.Sets[0].BarSize)},
        {ItemResult::Set2Size, NumberText(item.Sets[1].BarSize)},
        {ItemResult::Set3Size, NumberText(item.Sets[2].BarSize)},
        {ItemResult::Set1Length, NumberText(item.Sets[0].TotalLength)},
        {ItemResult::Set2Length, NumberText(item.Sets[1].TotalLength)},
        {ItemResult::Set3Length, NumberText(item.Sets[2].TotalLength)},
        {ItemResult::Excavation, NumberText(item.ExcavationVolume)},
        {ItemResult::Sand, NumberText(item.SandVolume)},
        {ItemResult::Lean, NumberText(item.LeanVolume)},
        {ItemResult::Piles, NumberText(item.PileCount)},
    };
}

} // namespace

std::vector<ItemResultText> InvalidInputResults() {
    const QString zero = NumberText(0.0);
    return {
        {ItemResult::Concrete, zero},
        {ItemResult::Formwork, zero},
        {ItemResult::Set1Length, zero},
        {ItemResult::Set2Length, zero},
        {ItemResult::Set3Length, zero},
    };
}

ItemCalculation CalculateItem(TakeoffState& state, const ItemBoxTexts& boxes) {
    TakeoffItem& item = state.Item;
    ItemCalculation result;
    ItemInput reading = nullptr;
    FaultBlame blame;
    bool read = false;
    try {
        read = ReadInputs(item, state.StructureType, boxes, reading);
        if (read) result.outcome = Compute(item, state.StructureType, blame);
    } catch (const NumberFault&) {
        result.outcome = CalculationOutcome::InvalidInput;
    }
    if (result.outcome == CalculationOutcome::InvalidInput) result.faultyInput = read ? blame.culprit() : reading;

    result.shown = result.succeeded() ? Results(item) : InvalidInputResults();

    // Last, on both outcomes: the summary files each set's length under its bar size.
    for (RebarSet& set : item.Sets) set.SummarySize = set.BarSize;
    return result;
}

} // namespace vantor
