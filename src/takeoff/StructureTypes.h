#pragma once

#include "takeoff/ItemCalculation.h"
#include "takeoff/TakeoffState.h"

#include <QString>
#include <array>
#include <cstdint>

namespace vantor {

// What a type button writes into the input area. The input area describes every member
// with the same ten numbered rows, the item name row and the four rows of the footing
// group; a type gives each row its prompt and default text and says which boxes show.
struct StructureTypeDesign {
    struct Row {
        QString prompt;
        QString text;    // the default text, the plain display text of the default value
    };
    struct GroupRow {
        QString prompt;  // often empty
        bool shown = false;
        QString text;    // the box's text; a hidden box holds "0"
    };

    std::int16_t code = NoStructure;
    const char* button = "";                  // the type button
    std::array<Row, 10> rows;                 // Label1 .. Label10 and Text1 .. Text10
    QString namePrompt;                       // Label11; the name box Text11 is the user's
    std::array<GroupRow, 4> group;            // the footing group, in kFootingGroup order
    bool rows9And10Shown = true;              // Text9 and Text10
};

// The controls of the numbered rows and of the footing group.
inline constexpr std::array<const char*, 11> kRowPrompts{
    "Label1", "Label2", "Label3", "Label4", "Label5", "Label6",
    "Label7", "Label8", "Label9", "Label10", "Label11"};
inline constexpr std::array<const char*, 10> kRowBoxes{
    "Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10"};
struct FootingGroupRow {
    const char* prompt;
    const char* box;
};
inline constexpr std::array<FootingGroupRow, 4> kFootingGroup{{
    {"Label57", "Text13"},  // lean concrete thickness
    {"Label58", "Text14"},  // sand thickness
    {"Label59", "Text15"},  // piles per footing
    {"Label44", "Text31"},  // depth below ground
}};

// The box that holds each input of the calculation.
struct ItemInputBox {
    const char* box;
    QString ItemBoxTexts::*input;
};
inline constexpr std::array<ItemInputBox, 14> kItemInputBoxes{{
    {"Text1", &ItemBoxTexts::d1},
    {"Text2", &ItemBoxTexts::d2},
    {"Text3", &ItemBoxTexts::d3},
    {"Text4", &ItemBoxTexts::memberCount},
    {"Text5", &ItemBoxTexts::set1CountOrSpacing},
    {"Text6", &ItemBoxTexts::set1BarSize},
    {"Text7", &ItemBoxTexts::set2CountOrSpacing},
    {"Text8", &ItemBoxTexts::set2BarSize},
    {"Text9", &ItemBoxTexts::set3CountOrSpacing},
    {"Text10", &ItemBoxTexts::set3BarSize},
    {"Text13", &ItemBoxTexts::leanThickness},
    {"Text14", &ItemBoxTexts::sandThickness},
    {"Text15", &ItemBoxTexts::pilesPerMember},
    {"Text31", &ItemBoxTexts::groundDepth},
}};

// The seven types, in code order (beam 1 .. stairs 7).
const std::array<StructureTypeDesign, 7>& StructureTypes();

// The type of a code 1 .. 7; null for any other code.
const StructureTypeDesign* findStructureType(std::int16_t code);

} // namespace vantor
