#pragma once

#include "common/Numbers.h"
#include "common/PrintedPage.h"
#include "platform/printing/Page.h"

#include <QString>
#include <variant>
#include <vector>

namespace vantor {

// The page frame of a priced bill, shared by the take-off's estimate bill and the two
// quotation windows: a header (project, estimator, page designation), a ruled column
// heading, the caller's body lines, a ruled total line and the two verticals that mark
// off the amount and remark columns.

// A column heading word placed at its own X.
struct BillHeadingWord {
    int x = 0;
    QString word;
};

// The column heading: one text at X 1000, or words at their own X, all on Y 1700.
using BillHeading = std::variant<QString, std::vector<BillHeadingWord>>;

struct BillSheetParams {
    QString projectLabel;
    QString projectText;
    QString estimatorLabel;
    QString estimatorText;
    QString pageText;              // the whole page designation
    BillHeading heading;
    std::vector<PrintLine> body;   // printed in this order, in the body's 14 pt
    int B1 = 0;                    // the rule above the total line
    int B2 = 0;                    // the rule below it, where the table ends
    QString totalLabel;
    StoredNumber totalValue;       // an empty value prints nothing
};

// The standard texts of a bill in one language.
struct BillTexts {
    QString projectLabel;    // "PROJECT: "
    QString estimatorLabel;  // "Estimator: "
    QString pageLabel;       // "Page no. ", before a page box's text
    QString totalLabel;      // "TOTAL COST"
    QString heading;         // the one-line column heading
};
const BillTexts& StandardBillTexts(PrintLanguage language);

// Fixed places of the frame, in twips.
namespace bill {
inline constexpr int kLeft = 1000;
inline constexpr int kRight = 11000;
inline constexpr int kProjectY = 800;
inline constexpr int kEstimatorY = 1100;
inline constexpr int kPageX = 9500;
inline constexpr int kHeadingRuleY = 1650;
inline constexpr int kHeadingY = 1700;
inline constexpr int kBodyRuleY = 2070;
inline constexpr int kFirstLineY = 2100;
inline constexpr int kLinePitch = 300;
inline constexpr int kTotalLabelX = 5500;
inline constexpr int kTotalValueX = 8000;
inline constexpr int kTotalBelowRule = 50;
inline constexpr int kAmountRuleX = 7930;
inline constexpr int kRemarkRuleX = 9500;

// The columns of the body.
inline constexpr int kNumberX = 1000;
inline constexpr int kDescriptionX = 1400;
inline constexpr int kUnitX = 3600;
inline constexpr int kQuantityX = 4500;
inline constexpr int kMaterialX = 5500;
inline constexpr int kLabourX = 6700;
inline constexpr int kAmountX = 8000;

// The Y of body line k, counting from 0.
constexpr int lineY(int k) { return kFirstLineY + kLinePitch * k; }
} // namespace bill

// The finished page of one bill.
Page BillSheet(const BillSheetParams& params);

} // namespace vantor
