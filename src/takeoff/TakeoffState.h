#pragma once

#include "common/Numbers.h"

#include <array>
#include <cstdint>

namespace vantor {

// The 13 bar diameters, in this order everywhere: waste boxes, summary, price rows,
// printouts, picker lists.
inline constexpr int kDiameterCount = 13;
inline constexpr std::array<std::int16_t, kDiameterCount> RebarDiameters{6, 9, 10, 12, 15, 16, 19,
                                                                         20, 25, 28, 32, 36, 40};
// Kilograms per metre of each diameter.
inline constexpr std::array<double, kDiameterCount> RebarUnitWeights{
    0.222, 0.5, 0.62, 0.88, 1.39, 1.58, 2.23, 2.47, 3.85, 4.83, 6.31, 7.99, 9.87};

// The member kind chosen with a type button; 0 while none is chosen.
enum StructureTypeCode : std::int16_t {
    NoStructure = 0,
    Beam = 1,
    GroundBeam = 2,
    Column = 3,
    Slab = 4,
    Footing = 5,
    SlabOnGround = 6,
    Stairs = 7,
};

struct RebarSet {
    StoredNumber CountOrSpacing;   // a number of bars, or a spacing in m, by type
    std::int16_t BarSize = 0;      // mm
    StoredNumber BarsPerMember;
    StoredNumber BarLength;        // m
    StoredNumber TotalLength;      // m, without waste
    StoredNumber SummarySize;      // the bar size as the summary files the set's length
};

// The member being calculated: its inputs and results.
struct TakeoffItem {
    StoredNumber Dimension1;
    StoredNumber Dimension2;
    StoredNumber Dimension3;
    StoredNumber MemberCount;
    std::array<RebarSet, 3> Sets;
    StoredNumber LeanThickness;
    StoredNumber SandThickness;
    std::int16_t PilesPerMember = 0;
    StoredNumber GroundDepth;
    StoredNumber ConcreteVolume;
    StoredNumber LeanVolume;
    StoredNumber SandVolume;
    StoredNumber FormworkArea;
    std::int16_t PileCount = 0;
    StoredNumber ExcavationVolume;
};

// The running totals of the take-off.
struct TakeoffSummary {
    StoredNumber ConcreteTotal;
    StoredNumber FormworkTotal;
    StoredNumber LeanTotal;
    StoredNumber SandTotal;
    StoredNumber PileTotal;
    StoredNumber ExcavationTotal;
    std::array<StoredNumber, kDiameterCount> LengthByDiameter;
    std::array<StoredNumber, kDiameterCount> WeightByDiameter;
    StoredNumber SteelWeightTotal;
    std::int16_t TieWire = 0;
    std::int16_t Nails = 0;
    // What the last add read from the waste and ratio boxes.
    std::array<StoredNumber, kDiameterCount> WasteFactors;
    StoredNumber TieWireRatio;
    StoredNumber NailsRatio;
};

inline constexpr int kPriceRowCount = 21;

struct PriceRow {
    StoredNumber MaterialUnitPrice;
    StoredNumber LabourUnitPrice;
    StoredNumber Amount;
};

struct PriceTable {
    std::array<PriceRow, kPriceRowCount> Rows;
    StoredNumber PriceTotal;
};

// The take-off window's own state: it lives as long as the program, through any number
// of closings and openings of the window.
struct TakeoffState {
    std::int16_t StructureType = NoStructure;
    TakeoffItem Item;
    TakeoffSummary Summary;
    PriceTable Prices;
};

} // namespace vantor
