/*
 * Runs the summary quotation window. The control table is built once per run from the summary
 * layout constants, while the form and its controls are rebuilt at every opening. The handlers
 * read the boxes by name, pass the texts to the summary calculations, which keep their results in
 * numbers_, and write the returned display texts back. A result a double cannot hold shows a
 * warning, and nothing is written. The total button reads only the amount boxes, so a changed
 * percent counts only after its percent button has written the amount.
 */
#include "quotation/KARV03A.h"

#include "common/ConfirmPrompt.h"
#include "common/Context.h"
#include "common/HeadingPanel.h"
#include "common/PrintCommand.h"
#include "common/SheetIcons.h"
#include "platform/forms/Handlers.h"
#include "platform/forms/IconKit.h"
#include "platform/forms/SharedIcons.h"
#include "quotation/SummaryQuotationBackground.h"
#include "quotation/SummaryQuotationLayout.h"

#include <QLineEdit>

namespace vantor {

namespace {

using namespace summary_layout;

// The controls of the lines under the grid.
const QString kSubTotalLabel = QStringLiteral("Label1");
const QString kWithManagementLabel = QStringLiteral("Label2");
const QString kGrandTotalLabel = QStringLiteral("Label25");
const QString kManagementPercentBox = QStringLiteral("Text21");
const QString kManagementAmountBox = QStringLiteral("Text19");
const QString kTaxPercentBox = QStringLiteral("Text22");
const QString kTaxAmountBox = QStringLiteral("Text20");
// Also the first row of the table, so it lies beneath every other control.
const QString kPageNumberBox = QStringLiteral("Text145");

// Shared by both percent buttons.
const QString kPercentTooltip = QStringLiteral("กดคำนวณเปอร์เซนต์และกดปุ่มคำนวณใหม่ทุกครั้ง");
const QString kZero = QStringLiteral("0");

// The box of a grid column in row 1 to 18.
QString gridBox(const SummaryColumn& column, int row) { return QStringLiteral("Text%1").arg(column.firstBox + row - 1); }

// Row numbers are the grid's rows counted from 1.
QString rowNumberText(int row) { return NumberText(std::int32_t(row)); }

// The command buttons: icon buttons in two columns, the compute button across both.
struct CommandButton {
    const char* name;
    int left;
    int top;
    const char* tooltip;
    IconPainter icon;
    // A disabled button is still built and keeps its tab stop, but no click is connected to it.
    bool enabled;
};
// The table's order is both the buttons' creation order and their tab order. Tops step by 720
// twips, and both columns share a top on most rows.
const CommandButton kCommandButtons[] = {
    {"Command1", kLeftButtons, 120, "ออกจากการทำใบเสนอราคา", icons::exitDoor, true},
    {"Command16", kRightButtons, 120, "ใบประมาณราคาย่อย", sheet_icons::quotationSheet, false},
    {"Command4", kLeftButtons, 840, "ลบข้อความ", sheet_icons::clearSheet, true},
    {"Command2", kRightButtons, 840, "ใส่ชื่อหัวเรื่องที่ต้องการพิมพ์", sheet_icons::headingForm, true},
    {"Command13", kLeftButtons, 1560, "แผ่นที่ 1", sheet_icons::sheetNumber1, false},
    {"Command11", kRightButtons, 1560, "แผ่นที่ 2", sheet_icons::sheetNumber2, false},
    {"Command7", kLeftButtons, 2280, "แผ่นที่ 3", sheet_icons::sheetNumber3, false},
    {"Command17", kRightButtons, 2280, "แผ่นที่ 4", sheet_icons::sheetNumber4, true},
    {"Command15", kRightButtons, 3000, "ผลิตภัณฑ์", icons::catalogue, true},
    {"Command8", kLeftButtons, 3720, "เครื่องคิดเลข", icons::calculator, true},
    {"Command12", kRightButtons, 3720, "โปรแกรมเมอร์", icons::about, true},
    {"Command3", kLeftButtons, 4440, "พิมพ์ใบเสนอราคา", icons::printEnglish, true},
    {"Command5", kRightButtons, 4440, "พิมพ์ใบเสนอราคา", icons::printThai, true},
    {"Command9", kLeftButtons, 5880, "OPEN", icons::openFile, false},
    {"Command10", kRightButtons, 5880, "SAVE", icons::saveFile, false},
};

// A command whose value left the range of a double has changed nothing: the user is told
// which value it was.
template <typename Shown>
bool accepted(Dialogs& dialogs, const SummaryOutcome<Shown>& outcome) {
    // The warning text comes from the outcome itself. Callers return on false before touching any
    // control.
    if (!outcome.ok()) dialogs.message(outcome.tooLarge, Dialogs::Icon::Warning, kDefaultMessageTitle);
    return outcome.ok();
}

// The window's own icon: a summed sheet.
void summaryIcon(QPainter& p, const QRectF& box) {
    IconCanvas canvas(p, box);
    drawSheet(p, QRectF(12, 4, 76, 92));
    drawGlyphs(p, QRectF(30, 40, 56, 56), QStringLiteral("Σ"), QColor(128, 0, 0), 52);
}

// In creation order: a later row lies above an earlier one, so the heading panel comes last.
std::vector<ControlRow> designRows() {
    std::vector<ControlRow> rows;
    rows.push_back(ControlRow::textBox(kPageNumberBox, kPageNumber).withText(QStringLiteral("สรุป"))
                       .withBack(kPageNumberBack).withFore(Qt::black));

    // Indexed by the column's position k. Column 0 takes rowNumberText instead, so its entry is
    // never read.
    const QString initial[] = {QString(), QStringLiteral("?"), kZero};  // row numbers are their own
    // A red row overrides these colours in every column.
    const QColor colours[] = {Qt::black, Qt::black, kAmountText};
    for (int row = 1; row <= kSummaryRowCount; ++row) {
        // The grid counts rows from 1 while kRowTops counts from 0, hence row − 1.
        const int top = kRowTops[static_cast<std::size_t>(row - 1)];
        for (std::size_t k = 0; k < kColumns.size(); ++k) {
            const SummaryColumn& column = kColumns[k];
            rows.push_back(ControlRow::textBox(gridBox(column, row), {column.left, top, column.width, kRowHeight})
                               .withText(k == 0 ? rowNumberText(row) : initial[k])
                               .withBack(kGridBack)
                               .withFore(isRedRow(row) ? kRedText : colours[k]));
        }
    }

    // The percent and amount boxes under the grid all start at "0" in red on the grid's fill.
    auto greenBox = [](const QString& name, TwipsRect place) {
        return ControlRow::textBox(name, place).withText(kZero).withBack(kGridBack).withFore(kRedText);
    };
    auto percentButton = [](const QString& name, TwipsRect place) {
        return ControlRow::button(name, place).withTooltip(kPercentTooltip);
    };
    rows.push_back(ControlRow::label(kSubTotalLabel, kSubTotal).withText(kZero).withFore(kSubTotalText)
                       .withStretch(kTotalStretch).withRoomTo(kSheetRightRule));
    rows.push_back(percentButton(QStringLiteral("Command18"), kManagementButton));
    rows.push_back(greenBox(kManagementPercentBox, kManagementPercent));
    rows.push_back(greenBox(kManagementAmountBox, kManagementAmount));
    rows.push_back(ControlRow::label(kWithManagementLabel, kWithManagement).withText(kZero).withFore(Qt::black)
                       .withStretch(kTotalStretch).withRoomTo(kSheetRightRule));
    rows.push_back(percentButton(QStringLiteral("Command19"), kTaxButton));
    rows.push_back(greenBox(kTaxPercentBox, kTaxPercent));
    rows.push_back(greenBox(kTaxAmountBox, kTaxAmount));
    rows.push_back(ControlRow::label(kGrandTotalLabel, kGrandTotal).withText(kZero).withFont(8.25, true)
                       .withFore(kGrandTotalText).withStretch(kTotalStretch).withRoomTo(kGrandTotalFieldRight));

    // Every button in the table is created, and disabled() is applied only where enabled is false.
    for (const CommandButton& b : kCommandButtons) {
        ControlRow row = ControlRow::iconButton(QString::fromLatin1(b.name), {b.left, b.top, kIconSide, kIconSide})
                             .withTooltip(QString::fromUtf8(b.tooltip)).withIcon(b.icon);
        rows.push_back(b.enabled ? row : row.disabled());
    }
    rows.push_back(ControlRow::button(QStringLiteral("Command6"), kComputeButton).withText(QStringLiteral("คำนวณ"))
                       .withFont(14.25).withTooltip(QStringLiteral("คำนวณราคา")));

    for (ControlRow& row : headingPanelRows(kHeadingPanel)) rows.push_back(std::move(row));
    return rows;
}

// Row by row through the grid, then the lines under it, the page number, the buttons of
// the two columns and the heading panel.
QStringList tabOrder() {
    // Row-major through the grid, so Tab moves across a row before going down.
    QStringList order;
    for (int row = 1; row <= kSummaryRowCount; ++row)
        for (const SummaryColumn& column : kColumns) order << gridBox(column, row);
    order << "Command18" << kManagementPercentBox << kManagementAmountBox << "Command19" << kTaxPercentBox
          << kTaxAmountBox << kPageNumberBox;
    for (const CommandButton& b : kCommandButtons) order << QString::fromLatin1(b.name);
    order << "Command6" << kHeadingPanel.projectBox << kHeadingPanel.estimatorBox << kHeadingPanel.returnButton;
    return order;
}

} // namespace

KARV03A::KARV03A(Context& context) : SingleWindow(context) {}

const std::vector<ControlRow>& KARV03A::design() {
    // Made on the first call, whether from prepare or buildForm, so both use the same rows.
    static const std::vector<ControlRow> rows = [] {
        std::vector<ControlRow> all = designRows();
        // A box of the grid's height has no room for a sunken frame: the Thai marks above and
        // below a line need the whole height, and the pale green fill marks the box.
        for (ControlRow& row : all)
            if (row.kind == ControlKind::TextBox && row.height == kRowHeight) row = row.frameless();
        return all;
    }();
    return rows;
}

// Builds a form ahead from the same newForm and design that buildForm uses. Ownership passes to
// prepareWindow.
void KARV03A::prepare() { prepareWindow(std::unique_ptr<FormWindow>(newForm()), design()); }

FormWindow* KARV03A::newForm() {
    auto* form = new FormWindow(QStringLiteral("พิมพ์ใบเสนอราคาสรุป KARV-03A ( PART 3 OF 3 )"), kClientWidth,
                                kClientHeight);
    form->setWindowIcon(paintedIcon(summaryIcon, 32));
    form->setBackgroundColour(Qt::black);
    form->setBackgroundPainter(paintSummaryQuotationBackground);
    return form;
}

FormWindow* KARV03A::buildForm() {
    FormWindow* form = newForm();
    controls_ = buildControls(form, design());
    setTabOrder(controls_, tabOrder());
    // Command17 is enabled but has no action; the disabled buttons have none either.
    connectClicks<KARV03A>(controls_, context().dialogs, this,
                           {{"Command1", &KARV03A::Command1_Click},   {"Command2", &KARV03A::Command2_Click},
                            {"Command20", &KARV03A::Command20_Click}, {"Command4", &KARV03A::Command4_Click},
                            {"Command8", &KARV03A::Command8_Click},   {"Command12", &KARV03A::Command12_Click},
                            {"Command15", &KARV03A::Command15_Click}, {"Command6", &KARV03A::Command6_Click},
                            {"Command18", &KARV03A::Command18_Click}, {"Command19", &KARV03A::Command19_Click},
                            {"Command3", &KARV03A::Command3_Click},   {"Command5", &KARV03A::Command5_Click}});
    return form;
}

// Only the controls are dropped. numbers_ keeps the last calculation, so printing after a
// reopening still has it.
void KARV03A::formUnloaded() { controls_ = Controls(); }

void KARV03A::Command1_Click() {
    // Closes only on confirmation.
    if (ConfirmPrompt(context().dialogs, prompts::kExitQuotation)) CloseOwnWindow();
}

void KARV03A::Command2_Click() {
    const HeadingPanel panel(controls_, kHeadingPanel);
    // Shown first, then filled from the run-wide headings in the context.
    panel.show();
    panel.fill(context().headings);
}

void KARV03A::Command20_Click() { HeadingPanel(controls_, kHeadingPanel).hide(); }

void KARV03A::Command4_Click() {
    // Nothing changes unless the user confirms.
    if (!ConfirmPrompt(context().dialogs, prompts::kClearQuotation)) return;
    // The number column gets its row numbers back, not "0". The page number box is left as it is.
    for (int row = 1; row <= kSummaryRowCount; ++row) controls_.setText(gridBox(kNumberColumn, row), rowNumberText(row));
    for (const QString& box : {kManagementAmountBox, kTaxAmountBox, kManagementPercentBox, kTaxPercentBox})
        controls_.setText(box, kZero);
    // The descriptions become "0" too, not their initial "?".
    for (int row = 1; row <= kSummaryRowCount; ++row) controls_.setText(gridBox(kDescriptionColumn, row), kZero);
    for (int row = 1; row <= kSummaryRowCount; ++row) controls_.setText(gridBox(kAmountColumn, row), kZero);
    for (const QString& label : {kSubTotalLabel, kWithManagementLabel, kGrandTotalLabel}) controls_.setText(label, kZero);
}

void KARV03A::Command8_Click() { context().windows.OpenSingleWindow(WindowKind::fcal); }
void KARV03A::Command12_Click() { context().windows.OpenSingleWindow(WindowKind::pgm); }
void KARV03A::Command15_Click() { context().windows.OpenSingleWindow(WindowKind::cata); }

void KARV03A::Command6_Click() {
    SummaryAmountTexts texts;
    for (int row = 1; row <= kSummaryRowCount; ++row)
        texts.rows[static_cast<std::size_t>(row - 1)] = controls_.text(gridBox(kAmountColumn, row));
    texts.management = controls_.text(kManagementAmountBox);
    texts.tax = controls_.text(kTaxAmountBox);
    // ComputeSummary stores its results in numbers_ and returns the texts for the three labels.
    const auto outcome = ComputeSummary(numbers_, texts);
    if (!accepted(context().dialogs, outcome)) return;
    controls_.setText(kSubTotalLabel, outcome.shown->subTotal);
    controls_.setText(kWithManagementLabel, outcome.shown->subTotalWithManagement);
    controls_.setText(kGrandTotalLabel, outcome.shown->grandTotal);
}

void KARV03A::Command18_Click() {
    // Writes only the management amount box. The totals stay as they were until the total button
    // is pressed.
    const auto outcome = ManagementPercentAmount(numbers_, controls_.text(kManagementPercentBox));
    if (!accepted(context().dialogs, outcome)) return;
    controls_.setText(kManagementAmountBox, *outcome.shown);
}

void KARV03A::Command19_Click() {
    // Writes only the tax amount box, like Command18. The totals wait for the total button.
    const auto outcome = TaxPercentAmount(numbers_, controls_.text(kTaxPercentBox));
    if (!accepted(context().dialogs, outcome)) return;
    controls_.setText(kTaxAmountBox, *outcome.shown);
}

void KARV03A::Command3_Click() { print(PrintLanguage::English); }
void KARV03A::Command5_Click() { print(PrintLanguage::Thai); }

SummarySheetTexts KARV03A::sheetTexts() const {
    SummarySheetTexts texts;
    // The project and estimator are read from the heading panel's boxes whether or not the panel
    // is shown.
    const HeadingPanel panel(controls_, kHeadingPanel);
    texts.project = panel.project();
    texts.estimator = panel.estimator();
    texts.pageNumber = controls_.text(kPageNumberBox);
    for (int row = 1; row <= kSummaryRowCount; ++row) {
        // No amount is read from the boxes. The printout takes the amounts from numbers_.
        texts.rowNumbers[static_cast<std::size_t>(row - 1)] = controls_.text(gridBox(kNumberColumn, row));
        texts.descriptions[static_cast<std::size_t>(row - 1)] = controls_.text(gridBox(kDescriptionColumn, row));
    }
    return texts;
}

void KARV03A::print(PrintLanguage language) {
    // The page shows the boxes as they stand now beside the stored numbers; printing
    // changes nothing in the window, whether or not the page reached the printer.
    const SummarySheetTexts texts = sheetTexts();
    RunPrintCommand(context(), [&] { return SummaryQuotationPrintout(numbers_, texts, language); });
}

} // namespace vantor
