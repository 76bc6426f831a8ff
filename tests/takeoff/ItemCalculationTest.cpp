/*
 * Tests CalculateItem directly on a TakeoffState and a set of box texts, without a window. Boxes
 * builds the texts each type's button writes and applies changes by box name through the member
 * pointers in kItemInputBoxes. Success cases check every shown caption in the order kResults
 * gives, plus some exact doubles and whole counts. Failure cases start from an item filled with
 * marker values, so the comparison shows exactly which fields a failed calculation wrote. The
 * reading order of the boxes decides which fields those are. The last test fixes the five captions
 * that InvalidInputResults reports.
 */
#include "takeoff/ItemCalculation.h"
#include "takeoff/StructureTypes.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace vantor {
namespace {

using Changes = std::vector<std::pair<QString, QString>>;

// An unknown name records a test failure and returns a shared static string, so the caller's
// assignment still has a target.
QString& Box(ItemBoxTexts& boxes, const QString& name) {
    // The cases name the window's boxes, as a user types into them.
    for (const ItemInputBox& input : kItemInputBoxes)
        if (QString::fromLatin1(input.box) == name) return boxes.*input.input;
    ADD_FAILURE() << "no box " << name.toStdString();
    static QString nowhere;
    return nowhere;
}

// The texts a type's button writes into the boxes; with no type, the window's design texts.
ItemBoxTexts Boxes(StructureTypeCode type, const Changes& changes = {}) {
    // The fourteen texts follow the box order Text1 to Text10, then Text13, Text14, Text15 and
    // Text31, as the window test's tables list them.
    ItemBoxTexts b;
    switch (type) {
    // These texts differ from the beam's only in how they are written; they read as the same
    // numbers.
    case NoStructure: b = {"0.20", "0.40", "4.00", "1", "4", "12", "2", "15", "0.15", "6", "0", "0", "0", "0"}; break;
    case Beam:
    case GroundBeam: b = {"0.2", "0.4", "4", "1", "4", "12", "2", "15", "0.15", "6", "0", "0", "0", "0"}; break;
    case Column: b = {"0.2", "0.2", "3", "1", "4", "12", "4", "15", "0.15", "6", "0", "0", "0", "0"}; break;
    case Slab: b = {"4", "4", "0.15", "1", "0.15", "6", "0.15", "9", "0.15", "6", "0", "0", "0", "0"}; break;
    // Unlike the window's footing table, this sets 0 piles per footing (Text15), so the default
    // pile count is 0.
    case Footing: b = {"1.2", "1.2", "0.3", "1", "10", "12", "10", "12", "1", "12", "0.1", "0.15", "0", "1.2"}; break;
    case SlabOnGround: b = {"4", "4", "0.15", "1", "0.15", "6", "0.15", "9", "0.15", "6", "0", "0.15", "0", "0"}; break;
    case Stairs: b = {"0.28", "0.18", "1.2", "15", "3", "9", "0.12", "10", "0.15", "6", "0", "0", "0", "0"}; break;
    }
    // Changes are applied last and override the type's texts.
    for (const auto& [name, text] : changes) Box(b, name) = text;
    return b;
}

// The results in the order a success lists them: concrete, formwork, the three bar
// sizes, the three set lengths, excavation, sand, lean concrete, piles.
using R = ItemResult;
const std::array<ItemResult, 12> kResults{R::Concrete,   R::Formwork,   R::Set1Size,   R::Set2Size,
                                          R::Set3Size,   R::Set1Length, R::Set2Length, R::Set3Length,
                                          R::Excavation, R::Sand,       R::Lean,       R::Piles};

// ---------------------------------------------------------------------------------------
// Members that calculate.

struct MemberCase {
    const char* name;
    StructureTypeCode type;
    Changes changes;
    // Label12 concrete, Label13 formwork, Label14-16 bar sizes, Label17-19 set lengths,
    // Label45 excavation, Label54 sand, Label55 lean concrete, Label56 piles.
    std::array<const char*, 12> captions;
    // Exact values where the arithmetic's last bit or a whole count is the point.
    std::function<void(const TakeoffItem&)> exact = nullptr;
};

const std::vector<MemberCase>& Members() {
    // Built on first use and kept for the whole run. Worked counts for the whole-count cases: 1.5
    // / 1 + 1 = 2.5 stirrups round to 2, 3.5 / 1 + 1 = 4.5 round to 4, and 1 pile times 2.5 or 3.5
    // footings rounds to 2 or 4. A length of 9999 with spacing 1 gives 10000 stirrups, which is
    // still accepted.
    static const std::vector<MemberCase> cases{
        // The defaults of every type.
        {"beam", Beam, {},
         {"0.32", "4", "12", "15", "6", "17.6", "9.6", "33.6", "0", "0", "0", "0"},
         [](const TakeoffItem& i) {
             EXPECT_EQ(i.Sets[2].BarsPerMember.value(), 28.0);  // 4 / 0.15 + 1 = 27.67
             // The double product 0.2 * 0.4 * 4 * 1 is one bit above 0.32, yet the caption still
             // reads "0.32".
             EXPECT_EQ(i.ConcreteVolume.value(), 0.32000000000000006);
         }},
        {"ground beam", GroundBeam, {},
         {"0.32", "3.2", "12", "15", "6", "17.6", "9.6", "33.6", "0", "0", "0", "0"}},
        {"column", Column, {},
         {"0.12", "2.4", "12", "15", "6", "12.8", "12.8", "16.8", "0", "0", "0", "0"},
         [](const TakeoffItem& i) { EXPECT_EQ(i.Sets[2].BarsPerMember.value(), 21.0); }},
        {"slab", Slab, {},
         {"2.4", "16", "6", "9", "6", "224", "224", "0", "0", "0", "0", "0"},
         [](const TakeoffItem& i) {
             // Each mesh of the 4 m slab gets 4 / 0.15 + 1 = 27.67 bars, rounded to 28; 28 bars of
             // 8 m give the 224 shown.
             EXPECT_EQ(i.Sets[0].BarsPerMember.value(), 28.0);
             EXPECT_EQ(i.Sets[1].BarsPerMember.value(), 28.0);
         }},
        {"footing", Footing, {},
         {"0.432", "2.64", "12", "12", "12", "18", "18", "4.8", "2.088", "0.216", "0.144", "0"}},
        {"slab on ground", SlabOnGround, {},
         {"2.4", "4.8", "6", "9", "6", "224", "224", "0", "0", "2.4", "0", "0"}},
        {"stairs", Stairs, {},
         {"0.9072", "11.52", "9", "10", "6", "62.1", "75.9", "124.2", "0", "0", "0", "0"}},

        // Bounds that pass.
        {"width of exactly 20", Beam, {{"Text1", "20"}},
         {"32", "83.2", "12", "15", "6", "17.6", "9.6", "1142.4", "0", "0", "0", "0"}},
        {"length of exactly 9999", Beam, {{"Text3", "9999"}, {"Text9", "1"}},
         {"799.92", "9999", "12", "15", "6", "39997.6", "19999.6", "12000", "0", "0", "0", "0"},
         [](const TakeoffItem& i) { EXPECT_EQ(i.Sets[2].BarsPerMember.value(), 10000.0); }},
        {"half a member", Beam, {{"Text4", "0.5"}},
         {"0.16", "2", "12", "15", "6", "8.8", "4.8", "16.8", "0", "0", "0", "0"}},
        {"negative member count", Beam, {{"Text4", "-2"}},
         {"-0.64", "-8", "12", "15", "6", "-35.2", "-19.2", "-67.2", "0", "0", "0", "0"}},
        {"negative member count, ground beam", GroundBeam, {{"Text4", "-2"}},
         {"-0.64", "-6.4", "12", "15", "6", "-35.2", "-19.2", "-67.2", "0", "0", "0", "0"}},

        // Whole counts: an exact half goes to the even neighbour.
        {"2.5 stirrups make 2", Beam, {{"Text3", "1.5"}, {"Text9", "1"}},
         {"0.12", "1.5", "12", "15", "6", "7.6", "4.6", "2.4", "0", "0", "0", "0"},
         [](const TakeoffItem& i) { EXPECT_EQ(i.Sets[2].BarsPerMember.value(), 2.0); }},
        {"4.5 stirrups make 4", Beam, {{"Text3", "3.5"}, {"Text9", "1"}},
         {"0.28", "3.5", "12", "15", "6", "15.6", "8.6", "4.8", "0", "0", "0", "0"},
         [](const TakeoffItem& i) { EXPECT_EQ(i.Sets[2].BarsPerMember.value(), 4.0); }},
        {"1 pile in 2.5 footings makes 2", Footing, {{"Text15", "1"}, {"Text4", "2.5"}},
         {"1.08", "6.6", "12", "12", "12", "45", "45", "12", "5.22", "0.54", "0.36", "2"},
         [](const TakeoffItem& i) { EXPECT_EQ(i.PileCount, 2); }},
        {"1 pile in 3.5 footings makes 4", Footing, {{"Text15", "1"}, {"Text4", "3.5"}},
         {"1.512", "9.24", "12", "12", "12", "63", "63", "16.8", "7.308", "0.756", "0.504", "4"},
         [](const TakeoffItem& i) { EXPECT_EQ(i.PileCount, 4); }},
        {"piles typed with a fraction", Footing, {{"Text15", "2.5"}},
         {"0.432", "2.64", "12", "12", "12", "18", "18", "4.8", "2.088", "0.216", "0.144", "2"},
         [](const TakeoffItem& i) { EXPECT_EQ(i.PilesPerMember, 2); }},

        // Sets that drop out without failing.
        {"footing without perimeter ties", Footing, {{"Text9", "0"}},
         {"0.432", "2.64", "12", "12", "12", "18", "18", "0", "2.088", "0.216", "0.144", "0"},
         [](const TakeoffItem& i) { EXPECT_EQ(i.Sets[2].CountOrSpacing.value(), 0.0); }},
        {"footing with a negative number of ties", Footing, {{"Text9", "-1"}},
         {"0.432", "2.64", "12", "12", "12", "18", "18", "0", "2.088", "0.216", "0.144", "0"},
         [](const TakeoffItem& i) { EXPECT_EQ(i.Sets[2].CountOrSpacing.value(), 0.0); }},
        {"stairs without step bars", Stairs, {{"Text7", "0"}},
         {"0.9072", "11.52", "9", "10", "6", "62.1", "0", "124.2", "0", "0", "0", "0"}},
        {"stairs without floor mesh", Stairs, {{"Text9", "0"}},
         {"0.9072", "11.52", "9", "10", "6", "62.1", "75.9", "0", "0", "0", "0", "0"}},
        {"stairs 1 m wide keeps fractional counts", Stairs, {{"Text3", "1"}},
         {"0.756", "9.6", "9", "10", "6", "53.1", "64.4", "105.8", "0", "0", "0", "0"},
         [](const TakeoffItem& i) {
             // 1 / 0.12 + 1 is kept as a fraction, because stair counts are not rounded.
             EXPECT_EQ(i.Sets[1].BarsPerMember.value(), 9.333333333333334);
             // 1 / 0.15 + 1 is likewise kept unrounded.
             EXPECT_EQ(i.Sets[2].BarsPerMember.value(), 7.666666666666667);
         }},
        {"slab with a negative top spacing", Slab, {{"Text5", "-0.15"}},
         {"2.4", "16", "6", "9", "6", "-208", "224", "0", "0", "0", "0", "0"},
         [](const TakeoffItem& i) { EXPECT_EQ(i.Sets[0].BarsPerMember.value(), -26.0); }},
        {"slab on ground with a negative bottom spacing", SlabOnGround, {{"Text7", "-0.15"}},
         {"2.4", "4.8", "6", "9", "6", "224", "-208", "0", "0", "2.4", "0", "0"}},

        // Products and sums formed left to right: another order changes the last bit.
        {"footing results in their own order", Footing,
         {{"Text1", "0.1"}, {"Text2", "0.1"}, {"Text3", "0.3"}, {"Text4", "7"},
          {"Text13", "0.1"}, {"Text14", "1.1"}, {"Text31", "0.1"}},
         {"0.021", "4.2", "12", "12", "12", "49", "49", "2.8", "0.091", "0.077", "0.007", "0"},
         [](const TakeoffItem& i) {
             // 0.1 * 0.1 * 0.3 * 7, multiplied left to right.
             EXPECT_EQ(i.ConcreteVolume.value(), 0.021000000000000005);
             EXPECT_EQ(i.FormworkArea.value(), 4.200000000000001);
             EXPECT_EQ(i.LeanVolume.value(), 0.007000000000000002);     // not ...001
             EXPECT_EQ(i.SandVolume.value(), 0.07700000000000001);
             EXPECT_EQ(i.ExcavationVolume.value(), 0.09100000000000001);  // not ...003
             EXPECT_EQ(i.Sets[2].TotalLength.value(), 2.8000000000000003);
         }},
        {"stairs lengths exactly", Stairs, {},
         {"0.9072", "11.52", "9", "10", "6", "62.1", "75.9", "124.2", "0", "0", "0", "0"},
         [](const TakeoffItem& i) {
             // Still shown as "62.1" in the caption.
             EXPECT_EQ(i.Sets[0].TotalLength.value(), 62.099999999999994);
             EXPECT_EQ(i.Sets[2].TotalLength.value(), 124.20000000000002);
         }},

        // Lenient reading of what was typed.
        {"typed with blanks, units and a thousands comma", Beam,
         {{"Text1", " 0. 2"}, {"Text3", "4 ม."}, {"Text5", "4,000"}},
         {"0.32", "4", "12", "15", "6", "17.6", "9.6", "33.6", "0", "0", "0", "0"}},
    };
    return cases;
}

TEST(ItemCalculation, MembersCalculate) {
    for (const MemberCase& c : Members()) {
        SCOPED_TRACE(c.name);
        TakeoffState state;
        state.StructureType = c.type;
        // The state's type and the texts' type are the same, as they would be after pressing that
        // type's button.
        const ItemCalculation result = CalculateItem(state, Boxes(c.type, c.changes));

        ASSERT_EQ(result.outcome, CalculationOutcome::Success);
        ASSERT_EQ(result.shown.size(), kResults.size());
        for (std::size_t k = 0; k < kResults.size(); ++k) {
            EXPECT_EQ(result.shown[k].result, kResults[k]);
            EXPECT_EQ(result.shown[k].text, QString::fromUtf8(c.captions[k])) << "result " << k;
        }
        // After a success, every set's SummarySize equals its BarSize.
        for (const RebarSet& set : state.Item.Sets) EXPECT_EQ(set.SummarySize, StoredNumber(set.BarSize));
        if (c.exact) c.exact(state.Item);
    }
}

// A second calculation overwrites every result of the first.
TEST(ItemCalculation, NextMemberReplacesTheLast) {
    TakeoffState state;
    state.StructureType = Footing;
    // With 4 piles, the footing leaves nonzero excavation, lean concrete, sand and piles, which
    // the beam must then clear.
    CalculateItem(state, Boxes(Footing, {{"Text15", "4"}}));
    state.StructureType = Beam;
    const ItemCalculation result = CalculateItem(state, Boxes(Beam));
    ASSERT_TRUE(result.succeeded());
    EXPECT_EQ(state.Item.ExcavationVolume, StoredNumber(0.0));
    EXPECT_EQ(state.Item.LeanVolume, StoredNumber(0.0));
    EXPECT_EQ(state.Item.SandVolume, StoredNumber(0.0));
    EXPECT_EQ(state.Item.PileCount, 0);
    // Set 3's summary size follows the beam's stirrup size of 6 instead of the footing's 12.
    EXPECT_EQ(state.Item.Sets[2].SummarySize, StoredNumber(6.0));
}

// ---------------------------------------------------------------------------------------
// Failures, and what each leaves stored. Every field starts from a marker value; a failure
// changes exactly the fields stored before it stopped, plus each set's SummarySize, which
// is copied from its BarSize on every outcome.

TakeoffItem Marked() {
    // Values of 777 and 77 never come out of any case, so each field that a calculation wrote
    // differs from the marker.
    TakeoffItem i;
    i.Dimension1 = i.Dimension2 = i.Dimension3 = i.MemberCount = 777.0;
    for (RebarSet& s : i.Sets) {
        s.CountOrSpacing = s.BarsPerMember = s.BarLength = s.TotalLength = s.SummarySize = 777.0;
        s.BarSize = 77;
    }
    i.LeanThickness = i.SandThickness = i.GroundDepth = 777.0;
    i.PilesPerMember = 77;
    i.ConcreteVolume = i.LeanVolume = i.SandVolume = i.FormworkArea = i.ExcavationVolume = 777.0;
    i.PileCount = 77;
    return i;
}

void ExpectSameItem(const TakeoffItem& actual, const TakeoffItem& expected) {
    // Compares both emptiness and value, so an empty number does not match a stored 0.
    auto same = [](const StoredNumber& a, const StoredNumber& e, const char* name) {
        EXPECT_EQ(a.isEmpty(), e.isEmpty()) << name;
        EXPECT_EQ(a.value(), e.value()) << name;
    };
    same(actual.Dimension1, expected.Dimension1, "Dimension1");
    same(actual.Dimension2, expected.Dimension2, "Dimension2");
    same(actual.Dimension3, expected.Dimension3, "Dimension3");
    same(actual.MemberCount, expected.MemberCount, "MemberCount");
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE("set " + std::to_string(k + 1));
        const RebarSet& a = actual.Sets[k];
        const RebarSet& e = expected.Sets[k];
        same(a.CountOrSpacing, e.CountOrSpacing, "CountOrSpacing");
        EXPECT_EQ(a.BarSize, e.BarSize) << "BarSize";
        same(a.BarsPerMember, e.BarsPerMember, "BarsPerMember");
        same(a.BarLength, e.BarLength, "BarLength");
        same(a.TotalLength, e.TotalLength, "TotalLength");
        same(a.SummarySize, e.SummarySize, "SummarySize");
    }
    same(actual.LeanThickness, expected.LeanThickness, "LeanThickness");
    same(actual.SandThickness, expected.SandThickness, "SandThickness");
    EXPECT_EQ(actual.PilesPerMember, expected.PilesPerMember) << "PilesPerMember";
    same(actual.GroundDepth, expected.GroundDepth, "GroundDepth");
    same(actual.ConcreteVolume, expected.ConcreteVolume, "ConcreteVolume");
    same(actual.LeanVolume, expected.LeanVolume, "LeanVolume");
    same(actual.SandVolume, expected.SandVolume, "SandVolume");
    same(actual.FormworkArea, expected.FormworkArea, "FormworkArea");
    EXPECT_EQ(actual.PileCount, expected.PileCount) << "PileCount";
    same(actual.ExcavationVolume, expected.ExcavationVolume, "ExcavationVolume");
}

// Stores the dimensions and the count as read.
void Read4(TakeoffItem& e, double d1, double d2, double d3, double n) {
    e.Dimension1 = d1;
    e.Dimension2 = d2;
    e.Dimension3 = d3;
    e.MemberCount = n;
}

// Stores a whole beam's inputs as read from its defaults (with another length and spacing).
void BeamInputs(TakeoffItem& e, double d3, double c) {
    // The beam's texts have "0" in the lean, sand, depth and pile boxes, so those fields are
    // stored as 0.
    Read4(e, 0.2, 0.4, d3, 1);
    e.Sets[0].CountOrSpacing = 4.0;
    e.Sets[0].BarSize = 12;
    e.Sets[1].CountOrSpacing = 2.0;
    e.Sets[1].BarSize = 15;
    e.Sets[2].CountOrSpacing = c;
    e.Sets[2].BarSize = 6;
    e.LeanThickness = e.SandThickness = e.GroundDepth = 0.0;
    e.PilesPerMember = 0;
}

void FootingInputs(TakeoffItem& e, double n) {
    // PilesPerMember is left to the caller, because whether it gets stored depends on where
    // reading stops.
    Read4(e, 1.2, 1.2, 0.3, n);
    e.Sets[0].CountOrSpacing = 10.0;
    e.Sets[0].BarSize = 12;
    e.Sets[1].CountOrSpacing = 10.0;
    e.Sets[1].BarSize = 12;
    e.Sets[2].CountOrSpacing = 1.0;
    e.Sets[2].BarSize = 12;
    e.LeanThickness = 0.1;
    e.SandThickness = 0.15;
    e.GroundDepth = 1.2;
}

void SlabInputs(TakeoffItem& e, double a, double b) {
    // The spacings a and b are the slab's top and bottom mesh spacings; the rest are the slab
    // defaults.
    Read4(e, 4, 4, 0.15, 1);
    e.Sets[0].CountOrSpacing = a;
    e.Sets[0].BarSize = 6;
    e.Sets[1].CountOrSpacing = b;
    e.Sets[1].BarSize = 9;
    e.Sets[2].CountOrSpacing = 0.15;
    e.Sets[2].BarSize = 6;
    e.LeanThickness = e.SandThickness = e.GroundDepth = 0.0;
    e.PilesPerMember = 0;
}

struct FailureCase {
    const char* name;
    StructureTypeCode type;
    Changes changes;
    CalculationOutcome outcome;
    // Applied to a fresh marked item; the fields it does not touch are expected to keep their
    // markers.
    std::function<void(TakeoffItem&)> stored;  // what the failure leaves new
};

const std::vector<FailureCase>& Failures() {
    using O = CalculationOutcome;
    // A box refused by a bound still has its value stored, as with 20.0001. A box whose reading
    // faults stores nothing, as with 1E400 or 40000 piles. Computation stores, in order: concrete,
    // each set's bars and bar length, lean, sand, formwork, the set totals, and then the pile
    // count.
    static const std::vector<FailureCase> cases{
        // Bounds, tested as each box is read: the boxes after the failing one stay unread.
        {"width just above 20", Beam, {{"Text1", "20.0001"}}, O::InvalidInput,
         [](TakeoffItem& e) { e.Dimension1 = 20.0001; }},
        {"empty width reads 0", Beam, {{"Text1", ""}}, O::InvalidInput,
         [](TakeoffItem& e) { e.Dimension1 = 0.0; }},
        {"depth of letters reads 0", Beam, {{"Text2", "abc"}}, O::InvalidInput,
         [](TakeoffItem& e) { e.Dimension1 = 0.2; e.Dimension2 = 0.0; }},
        {"negative depth", Column, {{"Text2", "-0.2"}}, O::InvalidInput,
         [](TakeoffItem& e) { e.Dimension1 = 0.2; e.Dimension2 = -0.2; }},
        {"length 10000", Beam, {{"Text3", "10000"}}, O::InvalidInput,
         [](TakeoffItem& e) { e.Dimension1 = 0.2; e.Dimension2 = 0.4; e.Dimension3 = 10000.0; }},
        {"no members", Beam, {{"Text4", "0"}}, O::InvalidInput,
         [](TakeoffItem& e) { Read4(e, 0.2, 0.4, 4, 0); }},
        {"10000 members", Slab, {{"Text4", "10000"}}, O::InvalidInput,
         [](TakeoffItem& e) { Read4(e, 4, 4, 0.15, 10000); }},
        {"beam stirrup spacing 0: bar sizes 1 and 2 already new", Beam, {{"Text9", "0"}},
         O::InvalidInput,
         [](TakeoffItem& e) {
             BeamInputs(e, 4, 0);
             e.Sets[2].BarSize = 77;  // its box comes after the spacing
             // The lean, sand, depth and pile boxes come after the spacing and stay unread.
             e.LeanThickness = e.SandThickness = e.GroundDepth = 777.0;
             e.PilesPerMember = 77;
         }},
        {"column tie spacing negative", Column, {{"Text9", "-0.15"}}, O::InvalidInput,
         [](TakeoffItem& e) {
             // Reading stops at the negative tie spacing; set 3's bar size and every later box
             // keep their markers.
             Read4(e, 0.2, 0.2, 3, 1);
             e.Sets[0].CountOrSpacing = 4.0;
             e.Sets[0].BarSize = 12;
             e.Sets[1].CountOrSpacing = 4.0;
             e.Sets[1].BarSize = 15;
             e.Sets[2].CountOrSpacing = -0.15;
         }},

        // No type chosen: the concrete is already computed when it is noticed...
        {"no type, design texts", NoStructure, {}, O::NoStructureType,
         [](TakeoffItem& e) {
             // Every box is read and the concrete is computed before the missing type ends the
             // calculation; nothing after the concrete is stored.
             BeamInputs(e, 4, 0.15);
             e.ConcreteVolume = 0.2 * 0.4 * 4.0 * 1.0;
         }},
        // ...unless a box test fails first, which is plain invalid input.
        {"no type, spacing 0", NoStructure, {{"Text9", "0"}}, O::InvalidInput,
         [](TakeoffItem& e) {
             // The spacing test fails during reading, before the missing type is noticed.
             BeamInputs(e, 4, 0);
             e.Sets[2].BarSize = 77;
             e.LeanThickness = e.SandThickness = e.GroundDepth = 777.0;
             e.PilesPerMember = 77;
         }},

        // Faults while computing keep every result stored before them.
        {"slab top spacing 0 divides by zero", Slab, {{"Text5", "0"}}, O::InvalidInput,
         [](TakeoffItem& e) {
             // The top mesh's 4 / 0 faults right after the concrete of 2.4 is stored, so set 1's
             // bar count stays marked.
             SlabInputs(e, 0, 0.15);
             e.ConcreteVolume = 4.0 * 4.0 * 0.15 * 1.0;
         }},
        {"slab bottom spacing 0 after the top mesh", Slab, {{"Text7", "0"}}, O::InvalidInput,
         [](TakeoffItem& e) {
             // The top mesh is complete at 28 bars of 8 m, and the fault comes in the bottom mesh.
             SlabInputs(e, 0.15, 0);
             e.ConcreteVolume = 4.0 * 4.0 * 0.15 * 1.0;
             e.Sets[0].BarsPerMember = 28.0;
             e.Sets[0].BarLength = 8.0;
         }},
        {"100000 stirrups are beyond 16 bits", Beam, {{"Text3", "9999"}, {"Text9", "0.1"}},
         O::InvalidInput,
         [](TakeoffItem& e) {
             // Sets 1 and 2 are computed; about 100000 stirrups fault before set 3's count is
             // stored.
             BeamInputs(e, 9999, 0.1);
             e.ConcreteVolume = 0.2 * 0.4 * 9999.0 * 1.0;
             e.Sets[0].BarsPerMember = 4.0;
             e.Sets[0].BarLength = 9999.0 + 0.4;
             e.Sets[1].BarsPerMember = 2.0;
             e.Sets[1].BarLength = 9999.0 + 2.0 * 0.4;
         }},
        {"lean concrete beyond the double range", Footing, {{"Text13", "1E308"}, {"Text4", "2"}},
         O::InvalidInput,
         [](TakeoffItem& e) {
             // The lean volume 1.2 * 1.2 * 1E308 * 2 overflows after the per-member bar values, so
             // the set totals and later results stay marked.
             FootingInputs(e, 2);
             e.LeanThickness = 1E308;
             e.PilesPerMember = 0;
             e.ConcreteVolume = 1.2 * 1.2 * 0.3 * 2.0;
             e.Sets[0].BarsPerMember = 10.0;
             e.Sets[0].BarLength = 1.2 + 2.0 * 0.3;
             e.Sets[1].BarsPerMember = 10.0;
             e.Sets[1].BarLength = 1.2 + 2.0 * 0.3;
             e.Sets[2].BarsPerMember = 1.0;
             e.Sets[2].BarLength = 2.0 * (1.2 + 1.2);
         }},
        {"40000 piles are beyond 16 bits", Footing, {{"Text15", "20"}, {"Text4", "2000"}},
         O::InvalidInput,
         [](TakeoffItem& e) {
             // Everything up to the set totals is stored; 20 piles times 2000 footings then
             // exceeds 32767, so PileCount and excavation keep their markers.
             FootingInputs(e, 2000);
             e.PilesPerMember = 20;
             e.ConcreteVolume = 1.2 * 1.2 * 0.3 * 2000.0;
             e.Sets[0].BarsPerMember = 10.0;
             e.Sets[0].BarLength = 1.2 + 2.0 * 0.3;
             e.Sets[1].BarsPerMember = 10.0;
             e.Sets[1].BarLength = 1.2 + 2.0 * 0.3;
             e.Sets[2].BarsPerMember = 1.0;
             e.Sets[2].BarLength = 2.0 * (1.2 + 1.2);
             e.LeanVolume = 1.2 * 1.2 * 0.1 * 2000.0;
             e.SandVolume = 1.2 * 1.2 * 0.15 * 2000.0;
             e.FormworkArea = 2.0 * (1.2 + 1.2) * (0.3 + 0.1 + 0.15) * 2000.0;
             e.Sets[0].TotalLength = 10.0 * (1.2 + 2.0 * 0.3) * 2000.0;
             e.Sets[1].TotalLength = 10.0 * (1.2 + 2.0 * 0.3) * 2000.0;
             e.Sets[2].TotalLength = 1.0 * (2.0 * (1.2 + 1.2)) * 2000.0;
         }},

        // Faults while reading a box end the same way.
        {"a width beyond the double range", Beam, {{"Text1", "1E400"}}, O::InvalidInput,
         [](TakeoffItem&) {}},
        {"a spacing beyond the double range", Stairs, {{"Text9", "-1E400"}}, O::InvalidInput,
         [](TakeoffItem& e) {
             // Reading faults at set 3's spacing, so set 3 and every later box stay marked.
             Read4(e, 0.28, 0.18, 1.2, 15);
             e.Sets[0].CountOrSpacing = 3.0;
             e.Sets[0].BarSize = 9;
             e.Sets[1].CountOrSpacing = 0.12;
             e.Sets[1].BarSize = 10;
         }},
        {"40000 piles typed", Footing, {{"Text15", "40000"}}, O::InvalidInput,
         [](TakeoffItem& e) {
             FootingInputs(e, 1);
             e.GroundDepth = 777.0;  // read after the piles
         }},
        {"a footing without ties drops set 3 even when reading fails later", Footing,
         {{"Text9", "-1"}, {"Text15", "40000"}}, O::InvalidInput,
         [](TakeoffItem& e) {
             // A tie count of -1 zeroes set 3's count and total while reading, before the pile box
             // faults.
             FootingInputs(e, 1);
             e.Sets[2].CountOrSpacing = 0.0;
             e.Sets[2].TotalLength = 0.0;
             e.GroundDepth = 777.0;
         }},
    };
    return cases;
}

TEST(ItemCalculation, FailuresKeepWhatWasStoredBefore) {
    const std::vector<ItemResultText> fiveZeros = InvalidInputResults();
    for (const FailureCase& c : Failures()) {
        SCOPED_TRACE(c.name);
        TakeoffState state;
        state.StructureType = c.type;
        state.Item = Marked();
        const ItemCalculation result = CalculateItem(state, Boxes(c.type, c.changes));

        EXPECT_EQ(result.outcome, c.outcome);
        // Every failure, including a missing type, shows the same five zero captions.
        EXPECT_EQ(result.shown, fiveZeros);

        TakeoffItem expected = Marked();
        c.stored(expected);
        // SummarySize is copied from BarSize on failure too, so it becomes 77 wherever BarSize is
        // still marked.
        for (RebarSet& set : expected.Sets) set.SummarySize = set.BarSize;
        ExpectSameItem(state.Item, expected);
    }
}

// Only the concrete, formwork and three set lengths are reset; the window test shows the bar
// sizes, excavation, sand, lean concrete and piles keeping the earlier member's values.
TEST(ItemCalculation, InvalidInputResetsTheFiveQuantities) {
    std::vector<ItemResult> results;
    for (const ItemResultText& shown : InvalidInputResults()) {
        results.push_back(shown.result);
        EXPECT_EQ(shown.text, QStringLiteral("0"));
    }
    EXPECT_EQ(results, (std::vector<ItemResult>{R::Concrete, R::Formwork, R::Set1Length, R::Set2Length,
                                                R::Set3Length}));
}

} // namespace
} // namespace vantor
