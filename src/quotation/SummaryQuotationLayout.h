#pragma once

#include "common/HeadingPanel.h"
#include "platform/forms/ControlTable.h"
#include "quotation/SummaryQuotation.h"

#include <QColor>
#include <array>

// Where everything of the summary-quotation window stands, in twips of its client area.
// The controls and the painted sheet beneath them both take their places from here.
namespace vantor::summary_layout {

inline constexpr int kClientWidth = 9480;
inline constexpr int kClientHeight = 6765;

// The painted sheet that carries the window's static captions.
inline constexpr TwipsRect kSheet{120, 120, 7335, 6315};
// Its outer rules stand this far (3 pixels) inside its left and right edges.
inline constexpr int kSheetRuleInset = 45;
inline constexpr int kSheetRightRule = kSheet.left + kSheet.width - kSheetRuleInset;

// The 18 rows of boxes: one top a row, one height for all.
inline constexpr std::array<int, kSummaryRowCount> kRowTops{780,  1000, 1230, 1450, 1680, 1900, 2130, 2350, 2580,
                                                            2800, 3030, 3260, 3480, 3710, 3930, 4150, 4380, 4600};
inline constexpr int kRowHeight = 210;

// A column of the grid: its left and width, and the number of row 1's box (row i is
// box first + i - 1).
struct SummaryColumn {
    int left;
    int width;
    int firstBox;
};
inline constexpr SummaryColumn kNumberColumn{180, 375, 1};
inline constexpr SummaryColumn kDescriptionColumn{720, 5000, 25};
inline constexpr SummaryColumn kAmountColumn{6240, 1150, 121};
inline constexpr std::array<SummaryColumn, 3> kColumns{kNumberColumn, kDescriptionColumn, kAmountColumn};

// The lines under the grid.
inline constexpr TwipsRect kSubTotal{6240, 4820, 1215, 255};          // Label1
inline constexpr TwipsRect kManagementButton{3360, 5040, 495, 210};   // Command18
inline constexpr TwipsRect kManagementPercent{4800, 5050, 500, 210};  // Text21
inline constexpr TwipsRect kManagementAmount{6240, 5050, 1150, 210};  // Text19
inline constexpr TwipsRect kWithManagement{6240, 5280, 1215, 255};    // Label2
inline constexpr TwipsRect kTaxButton{3360, 5520, 495, 210};          // Command19
inline constexpr TwipsRect kTaxPercent{4800, 5500, 500, 210};         // Text22
inline constexpr TwipsRect kTaxAmount{6240, 5500, 1150, 210};         // Text20
inline constexpr TwipsRect kGrandTotal{6240, 6195, 0, 0};             // Label25, sized to its caption
inline constexpr TwipsRect kPageNumber{6960, 160, 400, 210};          // Text145

// The painted grid has 24 ruled rows: the 18 rows of boxes, the subtotal, management,
// total and tax lines, and two empty rows.
inline constexpr int kRuledRowCount = 24;
inline constexpr std::array<int, 2> kEmptyRowTops{5730, 5950};
constexpr int ruledRowTop(int row) {  // row 1 to 24
    constexpr std::array<int, 4> totalLines{kSubTotal.top, kManagementAmount.top, kWithManagement.top, kTaxAmount.top};
    if (row <= kSummaryRowCount) return kRowTops[static_cast<std::size_t>(row - 1)];
    if (row <= kSummaryRowCount + 4) return totalLines[static_cast<std::size_t>(row - kSummaryRowCount - 1)];
    return kEmptyRowTops[static_cast<std::size_t>(row - kSummaryRowCount - 5)];
}

// The command buttons stand in two columns; the compute button spans both.
inline constexpr int kLeftButtons = 8040;
// The grand total's pink field ends 6 pixels before the button column, on the paper that
// goes on right of the sheet.
inline constexpr int kGrandTotalFieldRight = kLeftButtons - 90;
inline constexpr int kRightButtons = 8760;
inline constexpr int kIconSide = 615;
inline constexpr TwipsRect kComputeButton{kLeftButtons, 5160, 1335, 615};

// The heading panel, over the upper rows of the description and amount columns.
inline const HeadingPanelLayout kHeadingPanel{
    .frame = "Frame1", .place = {2880, 720, 4455, 2055},
    .projectCaption = "Label3", .projectCaptionPlace = {360, 240, 1215, 255}, .projectCaptionText = "ชื่อโครงการ",
    .projectBox = "Text23", .projectBoxPlace = {1680, 240, 2535, 315},
    .estimatorCaption = "Label4", .estimatorCaptionPlace = {240, 720, 1335, 375}, .estimatorCaptionText = "ผู้ประมาณการ",
    .estimatorBox = "Text24", .estimatorBoxPlace = {1680, 720, 2535, 375},
    .returnButton = "Command20", .returnPlace = {3600, 1320, 615, 615},
    .captionStretch = 90};  // "ผู้ประมาณการ" within its design width, clear of Text24

// Colours of the design.
inline const QColor kGridBack(192, 255, 192);
inline const QColor kPageNumberBack(192, 255, 255);
inline const QColor kAmountText(0, 0, 192);
inline const QColor kRedText(255, 0, 0);
inline const QColor kSubTotalText(255, 128, 0);
inline const QColor kGrandTotalText(128, 0, 0);

// The total labels grow to the right with their values, in a face a little condensed; a
// value too long for the sheet's right rule (the grand total: its pink field) is condensed
// further.
inline constexpr int kTotalStretch = 90;

// Rows 5, 10 and 15 stand out in red.
constexpr bool isRedRow(int row) { return row % 5 == 0 && row <= 15; }

} // namespace vantor::summary_layout
