#include "quotation/EST.h"

#include "common/ConfirmPrompt.h"
#include "common/Context.h"
#include "common/HeadingPanel.h"
#include "common/SheetIcons.h"
#include "common/PrintCommand.h"
#include "platform/forms/Handlers.h"
#include "platform/forms/SharedIcons.h"
#include "quotation/ESTBackground.h"
#include "quotation/ESTIcons.h"
#include "quotation/ESTLayout.h"

#include <QLineEdit>

namespace vantor {

namespace {

// Totals are condensed to this percentage of their face's width.
constexpr int kTotalStretch = 90;

namespace ei = est_icons;

const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kMaroon(128, 0, 0);

const QString kSheetNumber = QStringLiteral("Text145");
const QString kSheetTotal = QStringLiteral("Label25");

// The open and save dialogs offer quotation files, whatever the case of their extension.
const QString kQuotationFileFilter = QStringLiteral("*.EST *.est");

// The sheet keeps its own heading boxes: nothing fills them from the program's headings.
const HeadingPanelLayout kHeadingPanel{
    .frame = "Frame1", .place = {2400, 1080, 5175, 2415},
    .projectCaption = "Label26", .projectCaptionPlace = {600, 360, 1575, 255}, .projectCaptionText = "ชื่อโครงการ",
    .projectBox = "Text146", .projectBoxPlace = {2640, 360, 2295, 375},
    .estimatorCaption = "Label27", .estimatorCaptionPlace = {600, 960, 1695, 375},
    .estimatorCaptionText = "ผู้ประมาณราคา",
    .estimatorBox = "Text147", .estimatorBoxPlace = {2640, 960, 2295, 375},
    .returnButton = "Command18", .returnPlace = {4320, 1560, 615, 615},
    .returnIcon = icons::exitDoor};  // the same door as the sheet's exit

ControlRow sheetButton(const char* name, int left, int top, const char* tooltip, IconPainter icon) {
    return ControlRow::iconButton(QString::fromLatin1(name), {left, top, 615, 615})
        .withTooltip(QString::fromUtf8(tooltip))
        .withIcon(icon);
}

// The two button columns.
std::vector<ControlRow> buttonRows() {
    const int left = estLayout().buttonLeft, right = left + 720;
    return {
        sheetButton("Command1", left, 120, "ออกจากการทำใบเสนอราคา", icons::exitDoor),
        sheetButton("Command2", right, 120, "ข้อมูลอัตโนมัติ", ei::automaticInput).disabled(),
        sheetButton("Command4", left, 840, "ลบข้อความ", sheet_icons::clearSheet),
        sheetButton("Command16", right, 840, "ชื่อโครงการ", sheet_icons::headingForm),
        sheetButton("Command13", left, 1560, "ชื่อโครงการ", sheet_icons::sheetNumber1).disabled(),
        sheetButton("Command11", right, 1560, "แผ่นที่ 2", sheet_icons::sheetNumber2).disabled(),
        sheetButton("Command7", left, 2280, "แผ่นที่ 3", sheet_icons::sheetNumber3).disabled(),
        sheetButton("Command17", right, 2280, "แผ่นที่ 4", sheet_icons::sheetNumber4).disabled(),
        sheetButton("Command15", right, 3000, "ผลิตภัณฑ์", icons::catalogue),
        sheetButton("Command8", left, 3720, "เครื่องคิดเลข", icons::calculator),
        sheetButton("Command12", right, 3720, "", ei::engineer).disabled(),
        sheetButton("Command3", left, 4440, "พิมพ์ใบเสนอราคา", icons::printEnglish),
        sheetButton("Command5", right, 4440, "พิมพ์ใบเสนอราคา", icons::printThai),
        ControlRow::button("Command6", {left, 5160, 1335, 615})
            .withText(QStringLiteral("คำนวณ"))
            .withTooltip(QStringLiteral("คำนวณราคา"))
            .withFont(14.25),
        sheetButton("Command9", left, 5880, "OPEN", icons::openFile),
        sheetButton("Command10", right, 5880, "SAVE", icons::saveFile),
    };
}

QStringList tabOrder() {
    const ESTLayout& l = estLayout();
    QStringList order;
    for (int r = 0; r < kQuotationRowCount; ++r) order << l.controlName(ItemColumn, r);
    order << "Command1";
    for (int k = DescriptionColumn; k <= LabourColumn; ++k)
        for (int r = 0; r < kQuotationRowCount; ++r) order << l.controlName(k, r);
    order << kSheetNumber << "Command3" << "Command5" << "Command6" << "Command2" << "Command4" << "Command7"
          << "Command8" << "Command9" << "Command10" << "Command11" << "Command12" << "Command13" << "Command15"
          << "Command16" << "Command17" << kHeadingPanel.returnButton << kHeadingPanel.projectBox
          << kHeadingPanel.estimatorBox;
    return order;
}

// The initial text of a grid control: the row number in the item column, "?" for the
// free texts, "0" for the numbers and totals.
QString initialText(int column, int row) {
    switch (column) {
    case ItemColumn: return NumberText(static_cast<std::int32_t>(row + 1));
    case DescriptionColumn:
    case UnitColumn: return QStringLiteral("?");
    default: return NumberText(0.0);
    }
}

// A total sizes itself to its caption, a little condensed, and ends inside the sheet's
// cells: a long one (a sign and 15 digits in exponent form) is condensed further.
ControlRow totalLabel(const QString& name, TwipsRect place) {
    return ControlRow::label(name, {place.left, place.top, 0, place.height})
        .withStretch(kTotalStretch)
        .withRoomTo(estLayout().cellsRight);
}

} // namespace

EST::EST(Context& context) : SingleWindow(context) {}
// Column by column, so that the box numbers grow in creation order; the total labels, the
// sheet's own cells, the buttons, and last the heading panel above everything.
std::vector<ControlRow> EST::rows() {
    const ESTLayout& l = estLayout();
    std::vector<ControlRow> rows;
    for (int k = 0; k < kESTColumnCount; ++k) {
        const ESTGridColumn& column = l.columns[static_cast<std::size_t>(k)];
        for (int r = 0; r < kQuotationRowCount; ++r) {
            const TwipsRect place = l.cell(k, r);
            ControlRow row = k == TotalColumn ? totalLabel(l.controlName(k, r), place).withBack(kESTCellGreen)
                                              : ControlRow::textBox(l.controlName(k, r), place).withBack(kESTCellGreen);
            row = row.withText(initialText(k, r));
            if (l.tallBoxes.contains(row.name)) row = row.levelWith(l.boxHeight);
            if (column.redRows.contains(r)) row = row.withFore(kRed);
            else if (column.fore.isValid()) row = row.withFore(column.fore);
            rows.push_back(row);
        }
    }
    rows.push_back(ControlRow::textBox(kSheetNumber, l.sheetNumber).withBack(kESTCellCyan).withText("?"));
    rows.push_back(totalLabel(kSheetTotal, l.sheetTotal)
                       .withBack(kESTCellPink)
                       .withText(NumberText(0.0))
                       .withFore(kMaroon)
                       .withBold());
    for (ControlRow& row : buttonRows()) rows.push_back(std::move(row));
    for (ControlRow& row : headingPanelRows(kHeadingPanel)) rows.push_back(std::move(row));
    return rows;
}

const std::vector<ControlRow>& EST::design() {
    // The grid's boxes and the sheet number sit on the picture's cells, which are their border;
    // the heading panel's boxes keep theirs.
    static const std::vector<ControlRow> table = [] {
        std::vector<ControlRow> all = rows();
        for (ControlRow& row : all)
            if (row.kind == ControlKind::TextBox && row.parent.isEmpty()) row = row.frameless();
        return all;
    }();
    return table;
}

void EST::prepare() { prepareWindow(std::unique_ptr<FormWindow>(newForm()), design()); }

FormWindow* EST::newForm() {
    const ESTLayout& l = estLayout();
    auto* form = new FormWindow(QStringLiteral("พิมพ์ใบเสนอราคา KARV-03A ( PART 3 OF 3 )"), l.clientWidth, l.clientHeight);
    form->setBackgroundColour(kBlack);
    new ESTPicture(form, l);  // first, so that every control lies above it
    return form;
}

FormWindow* EST::buildForm() {
    FormWindow* form = newForm();
    controls_ = buildControls(form, design());
    setTabOrder(controls_, tabOrder());
    connectClicks<EST>(controls_, context().dialogs, this,
                       {{"Command1", &EST::Command1_Click},   {"Command4", &EST::Command4_Click},
                        {"Command16", &EST::Command16_Click}, {"Command18", &EST::Command18_Click},
                        {"Command15", &EST::Command15_Click}, {"Command8", &EST::Command8_Click},
                        {"Command9", &EST::Command9_Click},   {"Command10", &EST::Command10_Click},
                        {"Command6", &EST::Command6_Click},   {"Command3", &EST::Command3_Click},
                        {"Command5", &EST::Command5_Click}});
    return form;
}

void EST::formUnloaded() { controls_ = Controls(); }

// ---- leaving, clearing, the heading panel, the other windows ---------------------------

void EST::Command1_Click() {
    if (ConfirmPrompt(context().dialogs, prompts::kExitQuotation)) CloseOwnWindow();
}

// Every text of the grid back to its cleared value, box by box in number order, then the
// totals. The sheet number, the heading boxes and the stored numbers stay.
void EST::Command4_Click() {
    if (!ConfirmPrompt(context().dialogs, prompts::kClearQuotation)) return;
    const ESTLayout& l = estLayout();
    for (int r = 0; r < kQuotationRowCount; ++r)
        controls_.setText(l.controlName(ItemColumn, r), NumberText(static_cast<std::int32_t>(r + 1)));
    for (int k = DescriptionColumn; k <= LabourColumn; ++k)
        for (int r = 0; r < kQuotationRowCount; ++r) controls_.setText(l.controlName(k, r), NumberText(0.0));
    for (int r = 0; r < kQuotationRowCount; ++r) controls_.setText(l.controlName(TotalColumn, r), NumberText(0.0));
    controls_.setText(kSheetTotal, NumberText(0.0));
}

void EST::Command16_Click() { HeadingPanel(controls_, kHeadingPanel).show(); }
void EST::Command18_Click() { HeadingPanel(controls_, kHeadingPanel).hide(); }

void EST::Command15_Click() { context().windows.OpenSingleWindow(WindowKind::cata); }
void EST::Command8_Click() { context().windows.OpenSingleWindow(WindowKind::fcal); }

// The sheet keeps no files: the dialogs are shown and their answer is not used.
void EST::Command9_Click() { context().dialogs.openFile(kQuotationFileFilter); }
void EST::Command10_Click() { context().dialogs.saveFile(kQuotationFileFilter); }

// ---- calculation --------------------------------------------------------------------------

void EST::Command6_Click() {
    const ESTLayout& l = estLayout();
    QuotationNumberTexts texts;
    for (int r = 0; r < kQuotationRowCount; ++r) texts.quantity[r] = controls_.text(l.controlName(QuantityColumn, r));
    for (int r = 0; r < kQuotationRowCount; ++r)
        texts.materialUnitCost[r] = controls_.text(l.controlName(MaterialColumn, r));
    for (int r = 0; r < kQuotationRowCount; ++r)
        texts.labourUnitCost[r] = controls_.text(l.controlName(LabourColumn, r));

    const QuotationCalculation result = CalculateQuotationSheet(texts);
    if (!result.sheet) {
        // Nothing is stored and no total changes: the labels keep showing the last sound sheet.
        context().dialogs.message(QuotationTooLargeMessage(result.tooLargeRow), Dialogs::Icon::Warning, QString());
        return;
    }
    sheet_ = *result.sheet;
    const QuotationTotalCaptions captions = QuotationCaptions(sheet_);
    for (int r = 0; r < kQuotationRowCount; ++r) controls_.setText(l.controlName(TotalColumn, r), captions.rowTotals[r]);
    controls_.setText(kSheetTotal, captions.sheetTotal);
}

// ---- printouts ----------------------------------------------------------------------------

QuotationSheetTexts EST::printTexts() const {
    const ESTLayout& l = estLayout();
    const HeadingPanel panel(controls_, kHeadingPanel);
    QuotationSheetTexts texts{panel.project(), panel.estimator(), controls_.text(kSheetNumber), {}, {}, {}};
    for (int r = 0; r < kQuotationRowCount; ++r) {
        texts.itemNumber[r] = controls_.text(l.controlName(ItemColumn, r));
        texts.description[r] = controls_.text(l.controlName(DescriptionColumn, r));
        texts.unit[r] = controls_.text(l.controlName(UnitColumn, r));
    }
    return texts;
}

// A print changes nothing in the window, whether it succeeds or not.
void EST::print(PrintLanguage language) {
    RunPrintCommand(context(), [&] { return QuotationSheetPrintout(sheet_, printTexts(), language); });
}

void EST::Command3_Click() { print(PrintLanguage::English); }
void EST::Command5_Click() { print(PrintLanguage::Thai); }

} // namespace vantor
