#include "quotation/SummaryQuotationBackground.h"

#include "platform/forms/Fonts.h"
#include "platform/forms/Twips.h"
#include "quotation/SummaryQuotationLayout.h"

#include <QFontMetricsF>
#include <QPainter>

namespace vantor {

namespace {

using namespace summary_layout;

const QColor kPaper(252, 252, 244);
const QColor kRule(120, 120, 120);
const QColor kInk(20, 30, 90);
const QColor kTitleInk(128, 0, 0);
const QColor kGrandTotalField(255, 192, 203);

QFont captionFont(double pointSize, bool bold = false) {
    return screenFont(kDefaultScreenFamily, pointSize, bold);
}

qreal px(int twips) { return twips / static_cast<qreal>(kTwipsPerPixel); }

// Where a box or label of the given top puts its text: a caption beside it shares it.
qreal baselineBeside(int topTwips, int heightTwips, const QFont& font) {
    const QFontMetricsF m(font);
    return px(topTwips) + (px(heightTwips) + m.ascent() - m.descent()) / 2;
}

// The rules between the ruled rows: halfway between two rows' tops, and as far below the
// last row as a row's pitch.
qreal ruleY(int row) {  // the rule above ruled row `row`, 1 to 25
    if (row == 1) return px(ruledRowTop(1)) - 1.5;
    if (row > kRuledRowCount) return px(2 * ruledRowTop(kRuledRowCount) - ruledRowTop(kRuledRowCount - 1)) - 1;
    return (px(ruledRowTop(row - 1) + kRowHeight) + px(ruledRowTop(row))) / 2;
}

// The column rules: the sheet's edges and halfway between neighbouring columns.
qreal columnRule(int k) {  // 0 to 3
    if (k == 0) return px(kSheet.left + kSheetRuleInset);
    if (k == 3) return px(kSheetRightRule);
    const SummaryColumn& left = kColumns[static_cast<std::size_t>(k - 1)];
    const SummaryColumn& right = kColumns[static_cast<std::size_t>(k)];
    return (px(left.left + left.width) + px(right.left)) / 2;
}

// The paper goes on right of the sheet behind the total lines, as far as the button
// column, so that a long total stays on paper.
QRectF totalsMargin() {
    return QRectF(QPointF(px(kSheet.left + kSheet.width), ruleY(kSummaryRowCount + 1) - 2),
                  QPointF(px(kLeftButtons) - 3, px(kSheet.top + kSheet.height)));
}

// The grand total's pink field: from the amount column's rule to the sheet's right rule,
// under the grid.
QRectF grandTotalField() {
    const qreal top = ruleY(kRuledRowCount + 1) + 2;
    return QRectF(QPointF(columnRule(2) + 2, top), QPointF(px(kGrandTotalFieldRight), px(kSheet.top + kSheet.height) - 3));
}

class Captions {
public:
    void at(qreal x, qreal baseline, const QString& text, const QFont& font, const QColor& colour = kInk) {
        list_.push_back({text, font, colour, QPointF(x, baseline)});
    }
    // Centred over a range of x.
    void centred(qreal left, qreal right, qreal baseline, const QString& text, const QFont& font,
                 const QColor& colour = kInk) {
        at((left + right - QFontMetricsF(font).horizontalAdvance(text)) / 2, baseline, text, font, colour);
    }
    // Ending just left of x.
    void before(qreal x, qreal baseline, const QString& text, const QFont& font, const QColor& colour = kInk) {
        at(x - 4 - QFontMetricsF(font).horizontalAdvance(text), baseline, text, font, colour);
    }
    std::vector<PictureCaption> take() { return std::move(list_); }

private:
    std::vector<PictureCaption> list_;
};

} // namespace

std::vector<PictureCaption> summaryQuotationCaptions() {
    Captions c;
    const QFont title = captionFont(10, true);
    const QFont heading = captionFont(8);
    const QFont column = captionFont(8, true);
    const QFont line = captionFont(8);
    const QFont narrow = captionFont(7.5);  // between a percent button and its box
    const QFont grand = captionFont(8.25, true);

    // The heading: project and estimator at the top left, the title in the middle, the
    // page number's caption before its box.
    const qreal left = px(kNumberColumn.left);
    c.at(left, px(kSheet.top) + 12, QStringLiteral("โครงการ :"), heading);
    c.at(left, px(kSheet.top) + 26, QStringLiteral("ผู้ประมาณการ :"), heading);
    c.centred(px(kDescriptionColumn.left), px(kDescriptionColumn.left + kDescriptionColumn.width),
              px(kSheet.top) + 19, QStringLiteral("สรุปราคาค่าก่อสร้าง"), title, kTitleInk);
    c.before(px(kPageNumber.left), baselineBeside(kPageNumber.top, kPageNumber.height, heading),
             QStringLiteral("แผ่นที่"), heading);

    // The column captions over the first ruled row.
    const qreal columnBaseline = ruleY(1) - 4;
    const QString columnCaptions[] = {QStringLiteral("ลำดับ"), QStringLiteral("รายการสรุป"),
                                      QStringLiteral("รวมค่าวัสดุและค่าแรง")};
    // The amount column is narrow for its caption: that one is condensed to fit.
    QFont amountCaption = column;
    amountCaption.setStretch(85);
    for (std::size_t k = 0; k < kColumns.size(); ++k)
        c.centred(columnRule(static_cast<int>(k)), columnRule(static_cast<int>(k) + 1), columnBaseline,
                  columnCaptions[k], k + 1 == kColumns.size() ? amountCaption : column);

    // The total lines: each caption ends before the amount column or stands between its
    // percent button and box.
    const qreal amountLeft = px(kAmountColumn.left);
    c.before(amountLeft, baselineBeside(kSubTotal.top, kSubTotal.height, line), QStringLiteral("รวมค่าของค่าแรง"),
             line);
    c.before(amountLeft, baselineBeside(kWithManagement.top, kWithManagement.height, line),
             QStringLiteral("รวมเป็นเงิน"), line);
    const struct {
        TwipsRect button, percent;
        QString name;
    } percentLines[] = {{kManagementButton, kManagementPercent, QStringLiteral("ค่าดำเนินการ")},
                        {kTaxButton, kTaxPercent, QStringLiteral("ภาษี")}};
    for (const auto& p : percentLines) {
        const qreal baseline = baselineBeside(p.percent.top, p.percent.height, line);
        c.centred(px(p.button.left + p.button.width), px(p.percent.left), baseline, p.name, narrow);
        c.centred(px(p.percent.left + p.percent.width), amountLeft, baseline, QStringLiteral("เปอร์เซ็นต์"), narrow);
    }

    // The grand total, before its field, on the baseline of its label, which is as high as
    // its caption.
    const QRectF field = grandTotalField();
    c.before(field.left(), px(kGrandTotal.top) + QFontMetricsF(grand).ascent(), QStringLiteral("รวมราคาค่าก่อสร้างทั้งสิ้น"),
             grand, kTitleInk);
    return c.take();
}

void paintSummaryQuotationBackground(QPainter& p) {
    p.fillRect(QRect(QPoint(0, 0), twipsSize(kClientWidth, kClientHeight)), Qt::black);
    const QRectF sheet(px(kSheet.left), px(kSheet.top), px(kSheet.width), px(kSheet.height));
    p.fillRect(sheet, kPaper);
    p.fillRect(totalsMargin(), kPaper);

    p.fillRect(grandTotalField(), kGrandTotalField);
    paintSummaryQuotationRules(p);
    paintCaptions(p, summaryQuotationCaptions());
}

void paintSummaryQuotationRules(QPainter& p) {
    p.save();
    p.setPen(QPen(kRule, 1));
    for (int row = 1; row <= kRuledRowCount + 1; ++row) p.drawLine(QPointF(columnRule(0), ruleY(row)), QPointF(columnRule(3), ruleY(row)));
    // The sheet's edges run down the whole grid; the rules between the columns stop at the
    // total lines, whose captions stand across the description column's end.
    for (int k = 0; k <= 3; ++k) {
        const int last = k == 0 || k == 3 ? kRuledRowCount + 1 : kSummaryRowCount + 1;
        p.drawLine(QPointF(columnRule(k), ruleY(1)), QPointF(columnRule(k), ruleY(last)));
    }
    p.restore();
}

} // namespace vantor
