/*
 * Supplies a bill page's fixed captions in English or Thai and prints one page. BillSheet draws,
 * in a fixed order, the project and estimator lines, the page number, the ruled heading, the body,
 * the total and the vertical rules. The positions come from bill, except the body-end rule B1 and
 * closing rule B2, which the caller supplies.
 */
#include "common/BillSheet.h"

namespace vantor {

// Both tables are function-local statics returned by reference; any language other than Thai gets
// English.
const BillTexts& StandardBillTexts(PrintLanguage language) {
    // The heading's captions stand where the print face's widths put them: they are
    // spaced by runs of blanks, not by tab stops.
    static const BillTexts english{
        ProjectLabel(PrintLanguage::English), EstimatorLabel(PrintLanguage::English),
        QStringLiteral("Page no. "), QStringLiteral("TOTAL COST"),
        QStringLiteral("No.            Description                Unit         Quantity     "
                       "Material Cost     Labour Cost       Subtotal Cost           Remark")};
    static const BillTexts thai{
        ProjectLabel(PrintLanguage::Thai), EstimatorLabel(PrintLanguage::Thai),
        QStringLiteral("แผ่นที่ "), QStringLiteral("รวมเป็นเงิน"),
        QStringLiteral("ลำดับ             รายการ                 หน่วย         จำนวน         "
                       "ค่าวัสดุ @        ค่าแรง @              รวมค่าของค่าแรง          หมายเหตุ")};
    return language == PrintLanguage::Thai ? thai : english;
}

Page BillSheet(const BillSheetParams& p) {
    using namespace bill;
    PrintedPage page;
    page.PrintAt(kLeft, kProjectY, {p.projectLabel, p.projectText});
    page.PrintAt(kLeft, kEstimatorY, {p.estimatorLabel, p.estimatorText});
    page.PrintAt(kPageX, kEstimatorY, {p.pageText});
    page.DrawRule(kLeft, kHeadingRuleY, kRight, kHeadingRuleY);
    // The heading is either one line printed at kLeft or separate words, each at its own x.
    if (const auto* line = std::get_if<QString>(&p.heading)) {
        page.PrintAt(kLeft, kHeadingY, {*line});
    } else {
        for (const BillHeadingWord& word : std::get<std::vector<BillHeadingWord>>(p.heading))
            page.PrintAt(word.x, kHeadingY, {word.word});
    }
    page.DrawRule(kLeft, kBodyRuleY, kRight, kBodyRuleY);
    // Body lines print at 14 points and the total at 16; each size is set before the text it
    // applies to.
    page.SetPrintFont(14);
    for (const PrintLine& line : p.body) page.PrintAt(line);
    // The total prints kTotalBelowRule below B1, and both vertical rules run from the heading rule
    // down to B2.
    page.DrawRule(kLeft, p.B1, kRight, p.B1);
    page.SetPrintFont(16);
    page.PrintAt(kTotalLabelX, p.B1 + kTotalBelowRule, {p.totalLabel});
    page.PrintAt(kTotalValueX, p.B1 + kTotalBelowRule, {p.totalValue});
    page.DrawRule(kLeft, p.B2, kRight, p.B2);
    page.DrawRule(kAmountRuleX, kHeadingRuleY, kAmountRuleX, p.B2);
    page.DrawRule(kRemarkRuleX, kHeadingRuleY, kRemarkRuleX, p.B2);
    // End closes the page and returns it.
    return page.End();
}

} // namespace vantor
