/*
 * Builds and runs the take-off main window. A single static design lists the rows for the input
 * prompts and boxes, the hidden picker lists, the result and summary labels, the buttons, and the
 * summary and print panel rows. buildForm creates widgets from that design into controls_, sets
 * their stacking and tab order, and connects each click to its handler. A type button rewrites the
 * input rows' prompts, default texts and visibility from a structure-type table and stores the
 * type code in state_.StructureType. A picker's prompt label shows its hidden list, and a choice
 * in that list writes into the picker's box and hides the list again.
 */
#include "takeoff/KARV1B.h"
#include "takeoff/KARV1BRows.h"

#include "platform/forms/Handlers.h"
#include "platform/forms/SharedIcons.h"

#include "common/ConfirmPrompt.h"
#include "common/Context.h"
#include "platform/forms/FormLabel.h"
#include "platform/forms/Icons.h"
#include "takeoff/StructureTypes.h"
#include "takeoff/Summary.h"
#include "takeoff/TakeoffBackground.h"
#include "takeoff/TakeoffLayout.h"
#include "takeoff/TakeoffIcons.h"
#include "takeoff/ValuePickers.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

namespace vantor {

namespace {

namespace ti = takeoff_icons;

// The open and save dialogs offer take-off files, whatever the case of their extension.
const QString kTakeoffFileFilter = QStringLiteral("*.EST *.est");


// The screen's Thai face is wider than the design's: the input area's prompts are a little
// condensed so that the longest ends before its box, and the narrow picker lists use a
// smaller, condensed face so that their items fit beside the scroll bar.
constexpr int kPromptStretch = 90;
// The point size and stretch percent that pickerList gives each picker list. kPromptStretch above
// does the same job for the prompts.
constexpr double kListPointSize = 7.5;
constexpr int kListStretch = 85;

// ---- rows of the design ------------------------------------------------------------

const QColor kBlack(0, 0, 0);
// The foreground colours of the design. Prompts are white, except the pink ones for Label6,
// Label8, Label10 and Label59. Box texts are red, blue or black, row by row in mainRows.
const QColor kWhite(255, 255, 255);
const QColor kPink(255, 192, 192);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// A prompt label of the input area; a label that opens a picker gets its design size,
// which stays its click area even when a type empties its caption.
ControlRow prompt(const char* name, TwipsRect place, const QString& caption, const QColor& colour) {
    // Every prompt is a label condensed to kPromptStretch. When the place gives only left and top,
    // the size is left to ControlRow.
    return ControlRow::label(name, place).withText(caption).withFore(colour).withStretch(kPromptStretch);
}

ControlRow inputBox(const char* name, TwipsRect place, const QString& text, const QColor& colour) {
    // Every input box is a bold text box. mainRows also disables Text6, Text8 and Text10, so
    // typing cannot change those three.
    return ControlRow::textBox(name, place).withText(text).withFore(colour).withBold();
}

// A result or summary label: bold, "0" until a command writes it.
ControlRow valueLabel(const ValueLabelLayout& layout) {
    // Only the layout's name, left, top and colour are used. The name is how commands later find
    // the label to write its value.
    return ControlRow::label(layout.name, {layout.left, layout.top})
        .withText(QStringLiteral("0"))
        .withFore(layout.colour)
        .withBold();
}

using takeoff_rows::iconButton;

// Each list sits at left 7200 twips with width 735 and starts hidden. Its items come from the
// picker design found by the list's name. A list that no design names gets an empty item list.
ControlRow pickerList(const char* name, int top, int height) {
    const ValuePickerDesign* picker = findPickerByList(QString::fromLatin1(name));
    return ControlRow::list(name, {7200, top, 735, height})
        .withFont(kListPointSize)
        .withStretch(kListStretch)
        .withItems(picker ? picker->items : QStringList())
        .hidden();
}

// Topmost last: raised in this order after every row is built. Labels stay beneath all.
const QStringList kStackingBottomUp{
    "List5",
    // the buttons
    "Command1", "Command2", "Command3", "Command5", "Command6", "Command7", "Command8", "Command9", "Command11",
    "Command12", "Command13", "Command14", "Command15", "Command16", "Command17", "Command18", "Command19",
    "Command26",
    // the other input boxes
    "Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11", "Text13",
    "Text14", "Text15",
    "Picture1", "List1", "List2", "List3", "List4", "List6", "Text31",
    "Frame2",  // waste panel
    "Frame1",  // ratio panel
    "Command25",
    "Frame4",  // price panel
    "Frame3",  // print panel
};

// Builds the focus order from name ranges. Command4, Command10, Command20 and Text12 fall in no
// range and so are not in the order. Many names here, such as Text34 to Text75, are not in
// mainRows and come from the panel rows.
QStringList tabOrder() {
    QStringList order{"Command1", "Command2", "Command3"};
    for (int i = 5; i <= 9; ++i) order << QStringLiteral("Command%1").arg(i);
    for (int i = 11; i <= 19; ++i) order << QStringLiteral("Command%1").arg(i);
    for (int i = 1; i <= 11; ++i) order << QStringLiteral("Text%1").arg(i);
    order << "Text13" << "Text14" << "Text15" << "Picture1" << "Text17" << "Text16";
    for (int i = 18; i <= 25; ++i) order << QStringLiteral("Text%1").arg(i);
    for (int i = 30; i <= 33; ++i) order << QStringLiteral("Command%1").arg(i);
    order << "Text26" << "Text27" << "Command34" << "Command35" << "Command36" << "Command27";
    for (int i = 1; i <= 6; ++i) order << QStringLiteral("List%1").arg(i);
    order << "Text28" << "Text29" << "Text30" << "Text31" << "Command21" << "Text32" << "Text33" << "Command22"
          << "Command23" << "Command24" << "Command25" << "Command26" << "Command28" << "Command29";
    for (int i = 34; i <= 75; ++i) order << QStringLiteral("Text%1").arg(i);
    order << "Command37" << "Command38";
    return order;
}

// Returns the row of the first selected item, or -1 when nothing is selected. pickedText receives
// that -1 and decides what it means.
int selectedRow(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.front());
}

} // namespace

KARV1B::KARV1B(Context& context) : SingleWindow(context) {}

// Built on the first call and then shared by every window of this class. The order is main rows,
// then summary panel rows, then print panel rows.
const std::vector<ControlRow>& KARV1B::design() {
    static const std::vector<ControlRow> rows = [] {
        std::vector<ControlRow> all = mainRows();
        for (auto&& more : {summaryPanelRows(), printPanelRows()}) all.insert(all.end(), more.begin(), more.end());
        return all;
    }();
    return rows;
}

// Gives prepareWindow a fresh form from newForm, which prepare owns through a unique_ptr, together
// with the design. It neither fills controls_ nor connects anything.
void KARV1B::prepare() { prepareWindow(std::unique_ptr<FormWindow>(newForm()), design()); }

// Each call allocates a new window with the fixed title, the take-off size, a 32-pixel beam icon
// and the painted background.
FormWindow* KARV1B::newForm() {
    auto* form = new FormWindow(QStringLiteral("โปรแกรมถอดแบบโครงสร้าง คสล. KARV-01C(PART 1 OF 3)"), kTakeoffWidth,
                                kTakeoffHeight);
    form->setWindowIcon(paintedIcon(ti::beam, 32));
    form->setBackgroundPainter(paintTakeoffBackground);
    return form;
}

FormWindow* KARV1B::buildForm() {
    FormWindow* form = newForm();
    // controls_ is rebuilt from the design on every build. Every lookup by name below depends on
    // it, so it must come first.
    controls_ = buildControls(form, design());
    // Picker lists get no horizontal scroll bar and no elision. Long item text is therefore
    // clipped at the list's edge instead of being shortened with an ellipsis.
    for (const ValuePickerDesign& picker : ValuePickers()) {
        auto* list = controls_.get<QListWidget>(QString::fromLatin1(picker.list));
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setTextElideMode(Qt::ElideNone);
    }
    // Each name is raised in turn, so Frame3, the print panel, ends on top. Controls not listed,
    // the labels among them, stay beneath every raised widget.
    for (const QString& name : kStackingBottomUp) controls_.widget(name)->raise();
    // The type picture takes the focus in its turn, as a picture box does.
    controls_.widget(QStringLiteral("Picture1"))->setFocusPolicy(Qt::TabFocus);
    // Static, so the order is computed on the first build only.
    static const QStringList order = tabOrder();
    setTabOrder(controls_, order);
    // The connections come after the stacking and tab order, and all of them need controls_
    // filled. Calculate (Command1) then takes the initial focus.
    connectMain();
    connectSummaryPanels();
    connectPrintPanel();
    controls_.widget(QStringLiteral("Command1"))->setFocus();
    return form;
}

// Drops every control handle when the form unloads, so none outlives its form. buildForm fills
// controls_ again on the next build.
void KARV1B::formUnloaded() { controls_ = Controls(); }

// The input area comes first: each prompt label is followed by its box, with the box's default
// text and colour. The size prompts carry one shared tooltip.
std::vector<ControlRow> KARV1B::mainRows() {
    const QString sizeTip = QStringLiteral("กดเพื่อเปลี่ยนขนาดเหล็ก");
    std::vector<ControlRow> rows{
        // Input area: a prompt and a box a row.
        prompt("Label11", {4680, 480}, QStringLiteral("ชื่อ"), kWhite),
        inputBox("Text11", {5880, 480, 735, 255}, QStringLiteral("?"), kBlack),
        prompt("Label1", {4680, 720, 585, 210}, QStringLiteral("กว้าง(ม.)"), kWhite),
        inputBox("Text1", {6615, 720, 615, 315}, QStringLiteral("0.20"), kRed),
        prompt("Label2", {4680, 960, 435, 210}, QStringLiteral("ลึก(ม.)"), kWhite),
        inputBox("Text2", {6615, 960, 615, 315}, QStringLiteral("0.40"), kRed),
        prompt("Label3", {4680, 1200}, QStringLiteral("ยาว(ม.)"), kWhite),
        inputBox("Text3", {6615, 1200, 615, 315}, QStringLiteral("4.00"), kRed),
        prompt("Label4", {4680, 1440}, QStringLiteral("จํานวน"), kWhite),
        inputBox("Text4", {6615, 1440, 615, 315}, QStringLiteral("1"), kBlue),
        prompt("Label5", {4680, 1680}, QStringLiteral("จํานวนเส้นเหล็กนอน"), kWhite),
        inputBox("Text5", {6615, 1680, 615, 315}, QStringLiteral("4"), kBlack),
        prompt("Label6", {4680, 1920, 1440, 210}, QStringLiteral("ขนาดเหล็กนอน(มม.)"), kPink).withTooltip(sizeTip),
        inputBox("Text6", {6630, 1920, 600, 315}, QStringLiteral("12"), kRed).disabled(),
        prompt("Label7", {4680, 2160}, QStringLiteral("จํานวนเส้นเหล็กเสริม"), kWhite),
        inputBox("Text7", {6615, 2160, 615, 315}, QStringLiteral("2"), kBlack),
        prompt("Label8", {4680, 2400, 1470, 210}, QStringLiteral("ขนาดเหล็กเสริม(มม.)"), kPink).withTooltip(sizeTip),
        inputBox("Text8", {6615, 2400, 615, 315}, QStringLiteral("15"), kRed).disabled(),
        prompt("Label9", {4680, 2640}, QStringLiteral("ระยะปลอก(ม.)"), kWhite),
        inputBox("Text9", {6615, 2640, 615, 315}, QStringLiteral("0.15"), kBlack),
        prompt("Label10", {4680, 2880, 1500, 210}, QStringLiteral("ขนาดเหล็กปลอก(มม.)"), kPink).withTooltip(sizeTip),
        inputBox("Text10", {6615, 2880, 615, 315}, QStringLiteral("6"), kRed).disabled(),
        prompt("Label57", {4680, 3120}, QStringLiteral("คอนกรีตหยาบหนา(ม.)"), kWhite),
        inputBox("Text13", {6615, 3120, 615, 315}, QStringLiteral("0"), kBlue),
        prompt("Label58", {4680, 3360}, QStringLiteral("ทรายหยาบหนา(ม.)"), kWhite),
        inputBox("Text14", {6615, 3360, 615, 315}, QStringLiteral("0"), kBlack),
        prompt("Label59", {4680, 3600, 1620, 210}, QStringLiteral("จำนวนเข็ม(ต้น)/ 1 หลุม"), kPink),
        inputBox("Text15", {6615, 3600, 615, 315}, QStringLiteral("0"), kRed),
        prompt("Label44", {4560, 3840}, QStringLiteral("ขุดดินลึก"), kWhite),
        inputBox("Text31", {6600, 3840, 615, 315}, QStringLiteral("0"), kBlack),

        // The pickers' lists, beside their boxes.
        pickerList("List5", 720, 1350),
        pickerList("List1", 960, 1350),
        pickerList("List2", 1920, 1350),
        pickerList("List3", 2400, 1350),
        pickerList("List4", 2880, 1140),
        pickerList("List6", 3600, 1140),

        // The type picture: its own design picture until a type button is pressed.
        ControlRow::picture("Picture1", {4200, 4200, 540, 540}).withIcon(ti::noType),
    };

    // The item result area, then the summary area.
    for (const ResultLabelLayout& result : resultLabelLayouts()) rows.push_back(valueLabel(result.label));
    // The item results and then the summary values, each starting at "0" through valueLabel.
    for (const SummaryLabelLayout& value : summaryLabelLayouts()) rows.push_back(valueLabel(value.label));

    // The remaining labels and buttons. Command2 starts hidden, while Command7 and the button
    // column are shown from the start.
    rows.insert(rows.end(), {
        ControlRow::label("Label63", {1680, 3480})
            .withText(QStringLiteral("เหล็กไม่ได้คิดเผื่อเศษ"))
            .withFore(QColor(255, 255, 128)),
        ControlRow::iconButton("Command2", {360, 120, 495, 495})
            .withTooltip(QStringLiteral("รวมผลสรุป"))
            .withIcon(ti::addToSummary)
            .hidden(),
        ControlRow::iconButton("Command7", {3360, 120, 495, 495})
            .withTooltip(QStringLiteral("ลบผลสรุป"))
            .withIcon(ti::clearSummary),
        iconButton("Command25", 4200, 4800, QStringLiteral("แก้ไขราคา"), ti::prices),

        // The button column.
        iconButton("Command8", 8040, 120, QStringLiteral("ออกจากโปรแกรม"), icons::exitDoor),
        iconButton("Command12", 8760, 120, QStringLiteral("ถอดแบบคาน"), ti::beam),
        iconButton("Command13", 8040, 840, QStringLiteral("ถอดแบบคานคอดิน"), ti::groundBeam),
        iconButton("Command14", 8760, 840, QStringLiteral("ถอดแบบเสา"), ti::column),
        iconButton("Command15", 8040, 1560, QStringLiteral("ถอดแบบพื้น"), ti::slab),
        iconButton("Command16", 8760, 1560, QStringLiteral("ถอดแบบฐานราก"), ti::footing),
        iconButton("Command17", 8040, 2280, QStringLiteral("ถอดแบบพื้นบนดิน-ถนน"), ti::slabOnGround),
        iconButton("Command18", 8760, 2280, QStringLiteral("ถอดแบบบันได"), ti::stairs),
        iconButton("Command5", 8760, 3000, QStringLiteral("ผลิตภัณฑ์"), icons::catalogue),
        iconButton("Command9", 8040, 3720, QStringLiteral("เครื่องคิดเลข"), icons::calculator),
        iconButton("Command3", 8760, 3720, QStringLiteral("เผื่อเปอร์เซนต์เหล็ก"), ti::waste),
        iconButton("Command6", 8040, 4440, QStringLiteral("พิมพ์รายการ"), ti::printPanel),
        ControlRow::button("Command1", {8040, 5160, 1335, 615})
            .withText(QStringLiteral("คำนวณ"))
            .withTooltip(QStringLiteral("คำนวณถอดแบบ"))
            .withFont(14.25),
        iconButton("Command11", 8040, 5880, QStringLiteral("OPEN"), icons::openFile),
        iconButton("Command19", 8760, 5880, QStringLiteral("SAVE"), icons::saveFile),
    });
    return rows;
}

// Maps each main button's name to its handler, with each click guarded through the dialogs. The
// panel buttons are connected separately, in connectSummaryPanels and connectPrintPanel.
void KARV1B::connectMain() {
    connectClicks<KARV1B>(controls_, context().dialogs, this,
                          {{"Command1", &KARV1B::Command1_Click},   {"Command8", &KARV1B::Command8_Click},
                           {"Command5", &KARV1B::Command5_Click},   {"Command9", &KARV1B::Command9_Click},
                           {"Command11", &KARV1B::Command11_Click}, {"Command19", &KARV1B::Command19_Click},
                           {"Command12", &KARV1B::Command12_Click}, {"Command13", &KARV1B::Command13_Click},
                           {"Command14", &KARV1B::Command14_Click}, {"Command15", &KARV1B::Command15_Click},
                           {"Command16", &KARV1B::Command16_Click}, {"Command17", &KARV1B::Command17_Click},
                           {"Command18", &KARV1B::Command18_Click}});

    // For each picker design, a click on its prompt label shows its list. The lambdas capture the
    // names by value, so they stay valid after this loop ends.
    for (const ValuePickerDesign& picker : ValuePickers()) {
        const QString label = QString::fromLatin1(picker.label);
        const QString listName = QString::fromLatin1(picker.list);
        Dialogs& dialogs = context().dialogs;
        auto* prompt = controls_.get<FormLabel>(label);
        QObject::connect(prompt, &FormLabel::clicked, prompt, guarded(dialogs, [this, label] { showPickerList(label); }));
        // A choice is a change of the selected item, by a click or by the keyboard, or a
        // click on the item already selected. Focus alone moves only the current item, not
        // the selection, and so chooses nothing.
        auto* list = controls_.get<QListWidget>(listName);
        QObject::connect(list, &QListWidget::itemSelectionChanged, list,
                         guarded(dialogs, [this, listName] { choosePickerItem(listName); }));
        QObject::connect(list, &QListWidget::itemClicked, list,
                         guarded(dialogs, [this, listName] { choosePickerItem(listName); }));
    }
}

// ---- control access -------------------------------------------------------------------

QString KARV1B::text(const QString& name) const { return controls_.text(name); }
// text and caption read the same control text through controls_, and setText and setCaption write
// it. The two pairs of names serve boxes and labels alike.
void KARV1B::setText(const QString& name, const QString& text) { controls_.setText(name, text); }
QString KARV1B::caption(const QString& name) const { return controls_.text(name); }
void KARV1B::setCaption(const QString& name, const QString& caption) { controls_.setText(name, caption); }
void KARV1B::setVisible(const QString& name, bool visible) { controls_.setVisible(name, visible); }
bool KARV1B::isVisible(const QString& name) const { return controls_.isVisible(name); }

// ---- leaving, the other windows, open and save ------------------------------------------

void KARV1B::Command8_Click() {
    // The window closes only when the exit prompt is confirmed.
    if (ConfirmPrompt(context().dialogs, prompts::kExitTakeoff)) CloseOwnWindow();
}

// Opens another single window by its kind and leaves this one open. Command9 below does the same
// for kind fcal.
void KARV1B::Command5_Click() {
    context().windows.OpenSingleWindow(WindowKind::cata);
}

void KARV1B::Command9_Click() {
    context().windows.OpenSingleWindow(WindowKind::fcal);
}

// The take-off keeps no files: the dialogs are shown and their answer is not used.
void KARV1B::Command11_Click() {
    context().dialogs.openFile(kTakeoffFileFilter);
}

void KARV1B::Command19_Click() {
    context().dialogs.saveFile(kTakeoffFileFilter);
}

// ---- structure types --------------------------------------------------------------------

void KARV1B::Command12_Click() { chooseStructureType(Beam); }
// Each type button passes its one structure code to chooseStructureType.
void KARV1B::Command13_Click() { chooseStructureType(GroundBeam); }
void KARV1B::Command14_Click() { chooseStructureType(Column); }
void KARV1B::Command15_Click() { chooseStructureType(Slab); }
void KARV1B::Command16_Click() { chooseStructureType(Footing); }
void KARV1B::Command17_Click() { chooseStructureType(SlabOnGround); }
void KARV1B::Command18_Click() { chooseStructureType(Stairs); }

// A code with no type design changes nothing. Otherwise the captions and group visibility change
// first. Then the code is stored, the picture is copied, and every row box and footing-group box
// is reset to the type's default texts. Any values the user typed are replaced.
void KARV1B::chooseStructureType(std::int16_t code) {
    const StructureTypeDesign* type = findStructureType(code);
    if (!type) return;
    // Ten rows of prompts and four footing-group entries, matching the kRowPrompts, kRowBoxes and
    // kFootingGroup tables this loop indexes.
    for (int i = 0; i < 10; ++i) setCaption(kRowPrompts[i], type->rows[i].prompt);
    setCaption(QStringLiteral("Label11"), type->namePrompt);
    for (int i = 0; i < 4; ++i) {
        setCaption(kFootingGroup[i].prompt, type->group[i].prompt);
        setVisible(kFootingGroup[i].box, type->group[i].shown);
    }
    state_.StructureType = type->code;
    showTypePicture(QString::fromLatin1(type->button));
    for (int i = 0; i < 10; ++i) setText(kRowBoxes[i], type->rows[i].text);
    for (int i = 0; i < 4; ++i) setText(kFootingGroup[i].box, type->group[i].text);
    // Text9 and Text10 share one flag, so a type shows both boxes or neither.
    setVisible(QStringLiteral("Text9"), type->rows9And10Shown);
    setVisible(QStringLiteral("Text10"), type->rows9And10Shown);
}

// The type picture takes a copy of the pressed button's icon.
void KARV1B::showTypePicture(const QString& button) {
    // The icon is drawn into a pixmap 2 pixels smaller in each dimension than the picture's
    // contents, at the picture's device pixel ratio. For example, a 36×36 contents rect gives a
    // 34×34 pixmap.
    auto* source = controls_.get<QAbstractButton>(button);
    auto* picture = controls_.get<FormLabel>(QStringLiteral("Picture1"));
    const QSize size = picture->contentsRect().size() - QSize(2, 2);
    picture->setPixmap(source->icon().pixmap(size, picture->devicePixelRatioF()));
}

// ---- value pickers ------------------------------------------------------------------------

void KARV1B::Label1_Click() { showPickerList(QStringLiteral("Label1")); }
// Each label and list handler forwards its own control name to the shared picker logic, the same
// routes connectMain wires to the signals.
void KARV1B::Label2_Click() { showPickerList(QStringLiteral("Label2")); }
void KARV1B::Label6_Click() { showPickerList(QStringLiteral("Label6")); }
void KARV1B::Label8_Click() { showPickerList(QStringLiteral("Label8")); }
void KARV1B::Label10_Click() { showPickerList(QStringLiteral("Label10")); }
void KARV1B::Label59_Click() { showPickerList(QStringLiteral("Label59")); }
void KARV1B::List5_Click() { choosePickerItem(QStringLiteral("List5")); }
void KARV1B::List1_Click() { choosePickerItem(QStringLiteral("List1")); }
void KARV1B::List2_Click() { choosePickerItem(QStringLiteral("List2")); }
void KARV1B::List3_Click() { choosePickerItem(QStringLiteral("List3")); }
void KARV1B::List4_Click() { choosePickerItem(QStringLiteral("List4")); }
void KARV1B::List6_Click() { choosePickerItem(QStringLiteral("List6")); }

// A label that names no picker does nothing. Showing a list never hides another picker's list, so
// several lists can be open at once.
void KARV1B::showPickerList(const QString& label) {
    if (const ValuePickerDesign* picker = findPickerByLabel(label))
        setVisible(QString::fromLatin1(picker->list), true);
}

// The list is fetched before the picker check. If no design names the list, nothing is written.
void KARV1B::choosePickerItem(const QString& listName) {
    const ValuePickerDesign* picker = findPickerByList(listName);
    auto* list = controls_.get<QListWidget>(listName);
    if (!picker) return;
    // When pickedText gives nothing, for example for the -1 of an empty selection, the box keeps
    // its text and the list stays open. Otherwise the box takes the chosen text and the list
    // hides.
    const std::optional<QString> chosen = pickedText(*picker, selectedRow(list));
    if (!chosen) return;
    setText(QString::fromLatin1(picker->box), *chosen);
    list->hide();
}

} // namespace vantor
