#pragma once

#include "takeoff/TakeoffState.h"

#include <QString>
#include <vector>

namespace vantor {

// The typed inputs of an item, as texts, at the moment of a Calculate. What each means
// depends on the structure type.
struct ItemBoxTexts {
    QString d1;
    QString d2;
    QString d3;
    QString memberCount;        // N, the number of like members (steps of a stairs)
    QString set1CountOrSpacing; // a, set 1: a number of bars or a spacing
    QString set1BarSize;
    QString set2CountOrSpacing; // b, set 2: a number of bars or a spacing
    QString set2BarSize;
    QString set3CountOrSpacing; // c, set 3: a spacing or a number of ties
    QString set3BarSize;
    QString leanThickness;      // lean-concrete thickness
    QString sandThickness;
    QString pilesPerMember;     // piles per footing
    QString groundDepth;        // depth below ground
};

enum class CalculationOutcome {
    Success,
    NoStructureType,  // no type chosen yet: told first, then treated as invalid input
    InvalidInput,     // an input out of bounds or any number fault
};

// The results of an item that the window shows.
enum class ItemResult {
    Concrete, Formwork,
    Set1Size, Set2Size, Set3Size,
    Set1Length, Set2Length, Set3Length,
    Excavation, Sand, Lean, Piles,
};

// A result and the text that shows it.
struct ItemResultText {
    ItemResult result;
    QString text;
    bool operator==(const ItemResultText&) const = default;
};

// One input of the calculation, as the member of ItemBoxTexts that holds it.
using ItemInput = QString ItemBoxTexts::*;

struct ItemCalculation {
    CalculationOutcome outcome = CalculationOutcome::InvalidInput;
    // The input a refusal lays the fault to; null on success, and when no input is at
    // fault (no structure type chosen).
    ItemInput faultyInput = nullptr;
    // The results to show anew, in order: every result on success, the five quantities
    // set to "0" otherwise. Results not listed keep what they show.
    std::vector<ItemResultText> shown;

    bool succeeded() const { return outcome == CalculationOutcome::Success; }
};

// Calculates the member that the boxes describe as one of the current structure type and
// stores it in state.Item, field by field as each is read or computed. A failure stops at
// once and keeps whatever was already stored, which the summary's add never sees (the add
// is offered only after a success) but the item printout prints. On both outcomes each
// bar set's SummarySize ends as its BarSize. Never throws a NumberFault.
ItemCalculation CalculateItem(TakeoffState& state, const ItemBoxTexts& boxes);

// The five results a failed calculation resets, with their "0".
std::vector<ItemResultText> InvalidInputResults();

} // namespace vantor
