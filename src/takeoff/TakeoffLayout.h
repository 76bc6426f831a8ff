#pragma once

#include "takeoff/ItemCalculation.h"
#include "takeoff/Summary.h"

#include <QColor>
#include <QString>
#include <vector>

// Where the take-off window puts its values: one table per area, from which the window
// builds its value labels and the background picture places the captions that name them.
namespace vantor {

// The window's client area, in twips.
inline constexpr int kTakeoffWidth = 9480;
inline constexpr int kTakeoffHeight = 6795;

// A bold value label showing "0" until a command writes it, and the caption painted on
// the background just left of it, on its baseline (none when empty).
struct ValueLabelLayout {
    QString name;
    int left = 0;
    int top = 0;
    QColor colour;
    QString caption;
    double captionPoints = 8;
    int captionGap = 4;     // pixels between the caption's end and the label
    QColor captionColour{};  // invalid: the background's caption colour
};

// The summary area: a label per shown summary value. Each diameter's length label stands
// above its weight label, three diameters to a row.
struct SummaryLabelLayout {
    ValueLabelLayout label;
    SummaryQuantity shows;
};
const std::vector<SummaryLabelLayout>& summaryLabelLayouts();

// The item result area: a label per result.
struct ResultLabelLayout {
    ValueLabelLayout label;
    ItemResult shows;
};
const std::vector<ResultLabelLayout>& resultLabelLayouts();

} // namespace vantor
