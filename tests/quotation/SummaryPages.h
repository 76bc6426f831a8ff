/*
 * Builds, for tests, the exact list of operations a summary quotation page should print, so that a
 * printout can be compared with it item by item. Each PageStep is one font change, text line or
 * rule carrying both its Thai and its English items. expectedSummaryPage lays out the header, the
 * 18 rows and the totals as steps and then turns them into page operations, with two set-up
 * operations before them and an end-of-document operation after. SummaryPageValues holds what the
 * page shows, workedSequenceValues fills it for the standard compute sequence, and expectSamePage
 * names the first operation that differs.
 */
#pragma once

#include "common/PrintedPage.h"
#include "platform/printing/Page.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

// The summary quotation's pages as a reader checks them on paper: every operation in
// order, with both languages' items where the literals differ.
namespace vantor::test {

// One expected page operation before it becomes a PageOp. A font step uses only its size, a rule
// only its two points, and a text line its position and items.
struct PageStep {
    PageOp::Kind kind;
    int x = 0, y = 0, x2 = 0, y2 = 0;
    double size = 0;
    QStringList thai, english;

    // Coordinates stay 0 for a font step; the conversion below reads only the size.
    static PageStep font(double size) { return {PageOp::Kind::Font, 0, 0, 0, 0, size, {}, {}}; }
    static PageStep line(int x, int y, QStringList thai, QStringList english) {
        return {PageOp::Kind::Text, x, y, 0, 0, 0, std::move(thai), std::move(english)};
    }
    // One item list used for both languages, for values that print the same in Thai and English.
    static PageStep same(int x, int y, QStringList items) { return line(x, y, items, items); }
    static PageStep rule(int x1, int y1, int x2, int y2) {
        return {PageOp::Kind::Rule, x1, y1, x2, y2, 0, {}, {}};
    }
};

// The values a summary page shows, as they print.
struct SummaryPageValues {
    QString project = QStringLiteral("NEW BUILDING");
    QString estimator = QStringLiteral("ENGINEER");
    QString pageNumber = QStringLiteral("สรุป");
    QStringList rowNumbers;    // 18, "1" to "18" when left empty
    QStringList descriptions;  // 18, "?" when left empty
    QStringList amounts;       // 18 printed amounts, nothing when left empty
    // Printed totals and percentages; each one left empty prints as an empty item.
    QString subTotal, managementPercent, managementCost, total, taxPercent, taxAmount, grandTotal;
};

// The language chooses which of each step's item lists goes on the page. Positions, rules and
// fonts are the same for both.
inline Page expectedSummaryPage(const SummaryPageValues& v, PrintLanguage language) {
    using S = PageStep;
    std::vector<S> steps{
        S::font(14),
        S::line(1000, 800, {"โครงการ: ", v.project}, {"PROJECT: ", v.project}),
        S::line(1000, 1100, {"ผู้ประมาณราคา: ", v.estimator}, {"Estimator: ", v.estimator}),
        S::line(9500, 1100, {"แผ่นที่ " + v.pageNumber}, {"Page no. " + v.pageNumber}),
        S::rule(1000, 1650, 11000, 1650),
        S::line(1000, 1700, {"ลำดับ"}, {"No."}),
        S::line(4500, 1700, {"รายการ"}, {"Description"}),
        S::line(8000, 1700, {"รวมค่าของค่าแรง"}, {"Subtotal Cost"}),
        S::line(9600, 1700, {"  หมายเหตุ"}, {"Remark"}),
        S::rule(1000, 2070, 11000, 2070),
        S::font(14),
    };
    // Rows are 300 apart from 2100, so the 18th sits at 7200 and the subtotal line at 7500 comes
    // next.
    for (int i = 0; i < 18; ++i) {
        const int y = 2100 + 300 * i;
        // QStringList::value falls back to the given default past the list's end. A short or empty
        // list therefore prints the design's row numbers from that row on.
        steps.push_back(S::same(1000, y, {v.rowNumbers.value(i, QString::fromLatin1(std::to_string(i + 1)))}));
        steps.push_back(S::same(1400, y, {v.descriptions.value(i, QStringLiteral("?"))}));
        // Without a default, a missing amount prints an empty item, as before any compute.
        steps.push_back(S::same(8000, y, {v.amounts.value(i)}));
    }
    steps.push_back(S::line(5500, 7500, {"รวมค่าของค่าแรงเป็นเงิน"}, {"SUB TOTAL"}));
    steps.push_back(S::same(8000, 7500, {v.subTotal}));
    steps.push_back(S::line(5500, 7800, {"ค่าดำเนินการ ", v.managementPercent, " %"},
                            {"MANAGEMENT COST", v.managementPercent, " %"}));
    steps.push_back(S::same(8000, 7800, {v.managementCost}));
    steps.push_back(S::line(5500, 8100, {"รวมเป็นเงิน"}, {"TOTAL"}));
    steps.push_back(S::same(8000, 8100, {v.total}));
    steps.push_back(S::line(5500, 8400, {"ภาษี ", v.taxPercent, " %"}, {"TAX", v.taxPercent, " %"}));
    steps.push_back(S::same(8000, 8400, {v.taxAmount}));
    steps.push_back(S::rule(1000, 9400, 11000, 9400));
    steps.push_back(S::font(16));
    steps.push_back(S::line(5500, 9450, {"รวมราคาค่าก่อสร้างทั้งสิ้น"}, {"TOTAL COST"}));
    steps.push_back(S::same(8000, 9450, {v.grandTotal}));
    steps.push_back(S::rule(1000, 9850, 11000, 9850));
    // The two column rules run from the header rule at 1650 down to the bottom rule at 9850.
    steps.push_back(S::rule(7930, 1650, 7930, 9850));
    steps.push_back(S::rule(9500, 1650, 9500, 9850));

    // Two set-up operations come first and an end-of-document operation last. With 80 steps that
    // makes 2 + 80 + 1 = 83 operations.
    Page page;
    PageOp op;
    op.kind = PageOp::Kind::Orientation;
    op.value = 1;
    page.ops.push_back(op);
    op = PageOp();
    op.kind = PageOp::Kind::PaperSize;
    op.value = 9;
    page.ops.push_back(op);
    for (const S& s : steps) {
        // Each operation starts again from a default PageOp, so no field of the previous one
        // carries over.
        op = PageOp();
        op.kind = s.kind;
        if (s.kind == PageOp::Kind::Font) {
            // Every font step gets the same font name; only its size varies.
            op.fontName = QStringLiteral("CordiaUPC");
            op.fontSize = s.size;
        } else {
            op.x = s.x;
            op.y = s.y;
            op.x2 = s.x2;
            op.y2 = s.y2;
            // Rules take this branch as well; their item lists are empty in both languages.
            op.items = language == PrintLanguage::Thai ? s.thai : s.english;
        }
        page.ops.push_back(op);
    }
    op = PageOp();
    op.kind = PageOp::Kind::EndDoc;
    page.ops.push_back(op);
    return page;
}

// The page after the worked sequence: rows 1000 and 2000, compute, 10 % management,
// compute, 7 % tax, compute.
inline SummaryPageValues workedSequenceValues() {
    SummaryPageValues v;
    // Amounts carry a blank before and after, as numbers print. 1000 + 2000 = 3000, 10 % of that
    // is 300, 3000 + 300 = 3300, 7 % of 3300 is 231, and 3300 + 231 = 3531.
    v.amounts = QStringList{" 1000 ", " 2000 "};
    // Rows 3 to 18 print " 0 " rather than nothing, because a compute stores a 0 for every row.
    for (int i = 2; i < 18; ++i) v.amounts << QStringLiteral(" 0 ");
    v.subTotal = QStringLiteral(" 3000 ");
    v.managementPercent = QStringLiteral(" 10 ");
    v.managementCost = QStringLiteral(" 300 ");
    v.total = QStringLiteral(" 3300 ");
    v.taxPercent = QStringLiteral(" 7 ");
    v.taxAmount = QStringLiteral(" 231 ");
    v.grandTotal = QStringLiteral(" 3531 ");
    return v;
}

// Compares operation by operation, so that a failure names the first line that differs.
inline void expectSamePage(const Page& actual, const Page& expected, const char* what) {
    // The shared length is compared first, so an extra or missing operation at the end does not
    // hide item differences before it.
    const std::size_t n = std::min(actual.ops.size(), expected.ops.size());
    for (std::size_t i = 0; i < n; ++i) {
        const PageOp& a = actual.ops[i];
        const PageOp& e = expected.ops[i];
        // The message gives the expected position and both item lists joined with '|'.
        EXPECT_EQ(a, e) << what << ": operation " << i << " at (" << e.x << ", " << e.y << ") prints \""
                        << a.items.join('|').toStdString() << "\", expected \"" << e.items.join('|').toStdString()
                        << "\"";
    }
    // A difference in length is reported on its own, after the shared part.
    EXPECT_EQ(actual.ops.size(), expected.ops.size()) << what;
}

} // namespace vantor::test
