/*
 * Lays the summary quotation out on the shared priced-bill frame: the page heading, the 18 rows,
 * four total lines and the grand total's band, with English or Thai literals. It fills one
 * BillSheetParams with the heading texts, the row texts and the stored numbers, and returns the
 * Page that BillSheet makes of it.
 */
#include "quotation/SummaryQuotationPrintout.h"

#include "common/BillSheet.h"

namespace vantor {

namespace {

// The literals of one language.
struct SummaryTexts {
    QString pageLabel;
    std::array<QString, 4> headingWords;
    QString subTotal, management, total, tax, grandTotal;
};

// Both tables are built once, on first use; any language other than Thai gets the English one.
const SummaryTexts& textsOf(PrintLanguage language) {
    static const SummaryTexts english{
        QStringLiteral("Page no. "),
        {QStringLiteral("No."), QStringLiteral("Description"), QStringLiteral("Subtotal Cost"), QStringLiteral("Remark")},
        QStringLiteral("SUB TOTAL"), QStringLiteral("MANAGEMENT COST"), QStringLiteral("TOTAL"), QStringLiteral("TAX"),
        QStringLiteral("TOTAL COST")};
    static const SummaryTexts thai{
        QStringLiteral("แผ่นที่ "),
        {QStringLiteral("ลำดับ"), QStringLiteral("รายการ"), QStringLiteral("รวมค่าของค่าแรง"), QStringLiteral("  หมายเหตุ")},
        QStringLiteral("รวมค่าของค่าแรงเป็นเงิน"), QStringLiteral("ค่าดำเนินการ "), QStringLiteral("รวมเป็นเงิน"),
        QStringLiteral("ภาษี "), QStringLiteral("รวมราคาค่าก่อสร้างทั้งสิ้น")};
    return language == PrintLanguage::Thai ? thai : english;
}

// The heading words' places: the description's word stands well right of its column.
constexpr std::array<int, 4> kHeadingWordX{bill::kNumberX, 4500, bill::kAmountX, 9600};

// The total lines follow the rows on the body's pitch; the grand total's band is the
// frame's, between its two rules.
constexpr int kSubTotalLine = kSummaryRowCount;  // body line 18, counting from 0
constexpr int kB1 = 9400;
constexpr int kB2 = 9850;

const QString kPercentSign = QStringLiteral(" %");

} // namespace

Page SummaryQuotationPrintout(const SummaryNumbers& n, const SummarySheetTexts& t, PrintLanguage language) {
    using namespace bill;
    const SummaryTexts& literal = textsOf(language);

    BillSheetParams p;
    p.projectLabel = ProjectLabel(language);
    p.projectText = t.project;
    p.estimatorLabel = EstimatorLabel(language);
    p.estimatorText = t.estimator;
    p.pageText = literal.pageLabel + t.pageNumber;
    std::vector<BillHeadingWord> heading;
    // Each word is paired with the x at the same index, so kHeadingWordX and headingWords must
    // keep one order of four entries.
    for (std::size_t k = 0; k < kHeadingWordX.size(); ++k) heading.push_back({kHeadingWordX[k], literal.headingWords[k]});
    p.heading = std::move(heading);

    // Each row prints its number, its description and the amount the last compute stored, all on
    // body line i.
    for (int i = 0; i < kSummaryRowCount; ++i) {
        const auto r = static_cast<std::size_t>(i);
        const int y = lineY(i);
        p.body.push_back(PrintLine{kNumberX, y, {t.rowNumbers[r]}});
        p.body.push_back(PrintLine{kDescriptionX, y, {t.descriptions[r]}});
        p.body.push_back(PrintLine{kAmountX, y, {n.RowAmount[r]}});
    }
    // Places a caption and its value on one body line, at the total columns rather than the row
    // columns.
    auto total = [&p](int line, std::vector<PrintItem> label, const StoredNumber& value) {
        p.body.push_back(PrintLine{kTotalLabelX, lineY(line), std::move(label)});
        p.body.push_back(PrintLine{kTotalValueX, lineY(line), {value}});
    };
    total(kSubTotalLine, {literal.subTotal}, n.SubTotal);
    // The management and tax lines print their label, the percentage the last percent button kept
    // and a percent sign, beside the amount the last compute stored.
    total(kSubTotalLine + 1, {literal.management, n.ManagementPercent, kPercentSign}, n.ManagementCost);
    total(kSubTotalLine + 2, {literal.total}, n.SubTotalWithManagement);
    total(kSubTotalLine + 3, {literal.tax, n.TaxPercent, kPercentSign}, n.TaxAmount);

    // The grand total goes in the frame's own band between rules B1 and B2, not on a body line.
    p.B1 = kB1;
    p.B2 = kB2;
    p.totalLabel = literal.grandTotal;
    p.totalValue = n.GrandTotal;
    return BillSheet(p);
}

} // namespace vantor
