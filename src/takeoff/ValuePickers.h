#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace vantor {

// A pop-up picker of the input area: a click on the prompt label shows the list beside
// the box, and choosing item i writes the fixed text of row i into the box.
struct ValuePickerDesign {
    const char* label;   // the prompt that shows the list
    const char* list;
    const char* box;     // the box a choice fills
    QStringList items;   // what the list shows
    QStringList texts;   // what each item writes, row for row
};

// The six pickers: the first two dimensions, the bar sizes of the three bar sets and
// the piles under one footing.
const std::array<ValuePickerDesign, 6>& ValuePickers();

const ValuePickerDesign* findPickerByLabel(const QString& label);
const ValuePickerDesign* findPickerByList(const QString& list);

// The text a choice of the selected row writes; nothing when no row is selected
// (a negative index) or the index lies beyond the list.
std::optional<QString> pickedText(const ValuePickerDesign& picker, int selectedRow);

} // namespace vantor
