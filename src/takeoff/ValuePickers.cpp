/*
 * Defines the six pop-up pickers of the input area and two lookups over them. Each picker pairs
 * what its list shows with what each row writes into its box, row for row. The dimension lists are
 * fixed strings. The bar-size lists are generated from RebarDiameters, and the pile lists from a
 * count of 0 to 20. The table is built on the first call to ValuePickers, and the find functions
 * return pointers into that static array, or null when no name matches.
 */
#include "takeoff/ValuePickers.h"

#include "takeoff/TakeoffState.h"

#include <charconv>

namespace vantor {

namespace {

// Uses std::to_chars, so the digits never depend on the locale. Sixteen bytes are more than any
// 32-bit int needs, sign included.
QString wholeNumberText(int value) {
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    return QString::fromLatin1(digits, static_cast<qsizetype>(result.ptr - digits));
}

// Dimensions 0.10 to 0.80 m in steps of 0.05 m; each writes the plain text of its value.
const QStringList kDimensionItems{"0.10", "0.15", "0.20", "0.25", "0.30", "0.35", "0.40", "0.45",
                                  "0.50", "0.55", "0.60", "0.65", "0.70", "0.75", "0.80"};
// The shown items keep two decimals, but the written text drops a trailing zero, so row 0 shows
// "0.10" and writes "0.1".
const QStringList kDimensionTexts{"0.1", "0.15", "0.2", "0.25", "0.3", "0.35", "0.4", "0.45",
                                  "0.5", "0.55", "0.6", "0.65", "0.7", "0.75", "0.8"};

QStringList sizeItems() {
    QStringList items;
    // Follows RebarDiameters order, so row i of sizeItems and row i of sizeTexts name the same
    // diameter: 6 shows as "6 mm." and writes "6".
    for (std::int16_t diameter : RebarDiameters) items << wholeNumberText(diameter) + QStringLiteral(" mm.");
    return items;
}

QStringList sizeTexts() {
    QStringList texts;
    for (std::int16_t diameter : RebarDiameters) texts << wholeNumberText(diameter);
    return texts;
}

// None, or 1 to 20 piles under one footing.
QStringList pileItems() {
    // Row 0 is the no-pile entry, and pileTexts row 0 writes "0". Both lists therefore have 21
    // rows, and row i writes i.
    QStringList items{QStringLiteral("ไม่มีเข็ม")};
    for (int piles = 1; piles <= 20; ++piles) items << wholeNumberText(piles) + QStringLiteral(" ต้น");
    return items;
}

QStringList pileTexts() {
    QStringList texts;
    for (int piles = 0; piles <= 20; ++piles) texts << wholeNumberText(piles);
    return texts;
}

} // namespace

// The three bar-set pickers each receive their own freshly built size lists.
const std::array<ValuePickerDesign, 6>& ValuePickers() {
    static const std::array<ValuePickerDesign, 6> pickers{{
        {"Label1", "List5", "Text1", kDimensionItems, kDimensionTexts},
        {"Label2", "List1", "Text2", kDimensionItems, kDimensionTexts},
        {"Label6", "List2", "Text6", sizeItems(), sizeTexts()},
        {"Label8", "List3", "Text8", sizeItems(), sizeTexts()},
        {"Label10", "List4", "Text10", sizeItems(), sizeTexts()},
        {"Label59", "List6", "Text15", pileItems(), pileTexts()},
    }};
    return pickers;
}

const ValuePickerDesign* findPickerByLabel(const QString& label) {
    for (const ValuePickerDesign& picker : ValuePickers())
        if (label == QLatin1String(picker.label)) return &picker;
    return nullptr;
}

const ValuePickerDesign* findPickerByList(const QString& list) {
    for (const ValuePickerDesign& picker : ValuePickers())
        if (list == QLatin1String(picker.list)) return &picker;
    return nullptr;
}

std::optional<QString> pickedText(const ValuePickerDesign& picker, int selectedRow) {
    // Checks bounds before calling at(), so a negative or too-large row yields nullopt instead of
    // an out-of-range access.
    if (selectedRow < 0 || selectedRow >= picker.texts.size()) return std::nullopt;
    return picker.texts.at(selectedRow);
}

} // namespace vantor
