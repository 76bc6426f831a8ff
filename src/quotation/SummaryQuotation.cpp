/*
 * Turns the window's typed texts into stored numbers and the texts of the totals, or into a Thai
 * message naming the first value that left the range of a double. ComputeSummary works on a copy
 * of the numbers and writes it back only once every read and every sum has succeeded. The two
 * percent buttons take their base from SubTotal or SubTotalWithManagement as the last successful
 * compute stored them. They store their percentage only after its amount has been worked out.
 */
#include "quotation/SummaryQuotation.h"

namespace vantor {

namespace {

// The name of each value in the message that says it is too large to work with.
QString tooLarge(const QString& what) {
    return what + QStringLiteral(" มีค่ามากเกินไป ไม่สามารถคำนวณได้");
}

// Takes the row as the user counts it, from 1.
QString rowAmountName(int row) { return QStringLiteral("จำนวนเงินแถวที่ ") + NumberText(std::int32_t(row)); }

// Reads a typed number; a number beyond the double range is reported by name.
std::optional<double> read(const QString& text) {
    try {
        return ReadNumber(text);
    } catch (const NumberFault&) {
        return std::nullopt;
    }
}

// One percent button: percentage, the base of the last compute, the amount.
SummaryOutcome<QString> percentAmount(StoredNumber& percent, const StoredNumber& base, const QString& percentText,
                                      const QString& percentName, const QString& amountName) {
    // A percentage that cannot be read stops the command before anything is stored, and the
    // message names the percentage rather than the amount.
    const std::optional<double> typed = read(percentText);
    if (!typed) return {std::nullopt, tooLarge(percentName)};
    double amount = 0;
    try {
        // The percentage becomes a fraction first, then multiplies the base.
        amount = (base * (Checked(*typed) / 100.0)).value();
    } catch (const NumberFault&) {
        return {std::nullopt, tooLarge(amountName)};
    }
    // Kept only after the amount is known, so an overflowing amount leaves the old percentage in
    // place; for example, 7 typed over a base of 1000 becomes 0.07 and then an amount of 70.
    percent = *typed;
    return {NumberText(amount), {}};
}

} // namespace

SummaryOutcome<SummaryTotalTexts> ComputeSummary(SummaryNumbers& numbers, const SummaryAmountTexts& texts) {
    // A working copy: every early return discards it, so the caller's numbers keep their previous
    // values.
    SummaryNumbers next = numbers;
    for (int i = 0; i < kSummaryRowCount; ++i) {
        const std::optional<double> amount = read(texts.rows[static_cast<std::size_t>(i)]);
        // Boxes are checked in row order, then management, then tax, so the message names the
        // first bad one; i + 1 turns index 0 into row 1.
        if (!amount) return {std::nullopt, tooLarge(rowAmountName(i + 1))};
        next.RowAmount[static_cast<std::size_t>(i)] = *amount;
    }
    const std::optional<double> management = read(texts.management);
    if (!management) return {std::nullopt, tooLarge(QStringLiteral("ค่าดำเนินการ"))};
    const std::optional<double> tax = read(texts.tax);
    if (!tax) return {std::nullopt, tooLarge(QStringLiteral("ภาษี"))};

    // Each partial sum is checked, so an overflow at any row reports the subtotal as a whole.
    try {
        // Left to right: ((row 1 + row 2) + row 3) + ... + row 18.
        Checked sum = next.RowAmount[0].value();
        for (int i = 1; i < kSummaryRowCount; ++i) sum = sum + next.RowAmount[static_cast<std::size_t>(i)];
        next.SubTotal = sum;
    } catch (const NumberFault&) {
        return {std::nullopt, tooLarge(QStringLiteral("รวมค่าของค่าแรง"))};
    }
    next.ManagementCost = *management;
    try {
        next.SubTotalWithManagement = next.SubTotal + Checked(next.ManagementCost);
    } catch (const NumberFault&) {
        return {std::nullopt, tooLarge(QStringLiteral("รวมเป็นเงิน"))};
    }
    next.TaxAmount = *tax;
    try {
        next.GrandTotal = next.SubTotalWithManagement + Checked(next.TaxAmount);
    } catch (const NumberFault&) {
        return {std::nullopt, tooLarge(QStringLiteral("รวมราคาค่าก่อสร้างทั้งสิ้น"))};
    }

    // Reached only when every step succeeded; the shown texts are made from the totals just
    // stored.
    numbers = next;
    return {SummaryTotalTexts{NumberText(numbers.SubTotal.value()), NumberText(numbers.SubTotalWithManagement.value()),
                              NumberText(numbers.GrandTotal.value())},
            {}};
}

SummaryOutcome<QString> ManagementPercentAmount(SummaryNumbers& numbers, const QString& percentText) {
    return percentAmount(numbers.ManagementPercent, numbers.SubTotal, percentText,
                         QStringLiteral("เปอร์เซ็นต์ค่าดำเนินการ"), QStringLiteral("ค่าดำเนินการที่คำนวณได้"));
}

SummaryOutcome<QString> TaxPercentAmount(SummaryNumbers& numbers, const QString& percentText) {
    return percentAmount(numbers.TaxPercent, numbers.SubTotalWithManagement, percentText,
                         QStringLiteral("เปอร์เซ็นต์ภาษี"), QStringLiteral("ภาษีที่คำนวณได้"));
}

} // namespace vantor
