/*
 * Builds the calculator window and passes its key presses to a Calculator that does the
 * arithmetic. rows() lays out the title labels, the read-out, the close button and a keypad
 * generated from keys(), and design() keeps that list for the run. buildForm() makes the controls,
 * frames the read-out, sets the tab order, and wires the Number and Operator control arrays and
 * the single keys to their handlers. Each handler calls one Calculator operation, shows any notice
 * it returns in a message box, then redraws the read-out through showDisplay.
 */
#include "accessories/fcal.h"

#include "common/Context.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/FormLabel.h"
#include "platform/forms/Handlers.h"
#include "platform/forms/SharedIcons.h"

#include <QFontMetrics>
#include <QFrame>

namespace vantor {

namespace {

// The window's font, for every control that names no font of its own.
const QString kSystemFamily = QStringLiteral("System");
// Size of the form's font and of every key but CE.
constexpr double kWindowPoints = 9.75;
// Form background.
const QColor kGrey(128, 128, 128);
// Title text colour.
const QColor kBlue(0, 0, 255);
// Colour of the second label's text.
const QColor kWhite(255, 255, 255);
// Read-out text colour.
const QColor kBlack(0, 0, 0);
// Read-out background.
const QColor kReadoutBack(192, 255, 255);
// Each redraw starts at 12 points and steps down by 0.5; the loop stops once the size reaches 7.
constexpr double kReadoutPoints = 12;
constexpr double kReadoutSmallestPoints = 7;
// Subtracted on both sides when showDisplay measures the room for the text.
constexpr int kReadoutPadding = 2;  // pixels between the text and the border

// The calculator's messages are English, as on the pocket calculators it stands for.
const QString kMessageTitle = QStringLiteral("Calculator");
// Shown by tell for DivisionByZero.
const QString kDivideByZero = QStringLiteral("Can't divide by zero");
// Shown by tell for OutOfRange.
const QString kOutOfRange = QStringLiteral("Number out of range");

// The keypad: four rows and five columns of 375 x 375 keys; the "0" key spans two columns.
constexpr int kKeySide = 375;
// Columns are 480 twips apart, so 375-wide keys leave a 105-twip gap.
constexpr int kKeyLefts[] = {120, 600, 1080, 1560, 2040};
// Rows share the same 480-twip pitch.
constexpr int kKeyTops[] = {960, 1440, 1920, 2400};
// The Number array has members 0 to 9; connectArrayClicks is given this count.
constexpr int kNumberKeys = 10;
// The Operator array has members 0 to 4.
constexpr int kOperatorKeys = 5;

// caption is the key's text. For Number and Operator keys it is also what the handlers read back
// and hand to the Calculator, so changing a caption changes the input.
struct Key {
    QString name;
    QString caption;
    int column;
    int row;
    int columns = 1;
};

// Listed row by row. Operator indices do not follow the layout: 0 is "/", 1 "+", 2 "X", 3 "-", 4
// "=".
const std::vector<Key>& keys() {
    static const std::vector<Key> table{
        {arrayMemberName("Number", 7), "7", 0, 0},      {arrayMemberName("Number", 8), "8", 1, 0},
        {arrayMemberName("Number", 9), "9", 2, 0},      {"Cancel", "C", 3, 0},
        {"CancelEntry", "CE", 4, 0},
        {arrayMemberName("Number", 4), "4", 0, 1},      {arrayMemberName("Number", 5), "5", 1, 1},
        {arrayMemberName("Number", 6), "6", 2, 1},      {arrayMemberName("Operator", 1), "+", 3, 1},
        {arrayMemberName("Operator", 3), "-", 4, 1},
        {arrayMemberName("Number", 1), "1", 0, 2},      {arrayMemberName("Number", 2), "2", 1, 2},
        {arrayMemberName("Number", 3), "3", 2, 2},      {arrayMemberName("Operator", 2), "X", 3, 2},
        {arrayMemberName("Operator", 0), "/", 4, 2},
        {arrayMemberName("Number", 0), "0", 0, 3, 2},   {"Decimal", ".", 2, 3},
        {arrayMemberName("Operator", 4), "=", 3, 3},    {"Percent", "%", 4, 3},
    };
    return table;
}

TwipsRect keyPlace(const Key& key) {
    // The right edge comes from the last spanned column. For "0" (column 0, two columns) it is 600
    // + 375 = 975, so the width is 975 - 120 = 855.
    const int right = kKeyLefts[key.column + key.columns - 1] + kKeySide;
    return {kKeyLefts[key.column], kKeyTops[key.row], right - kKeyLefts[key.column], kKeySide};
}

// Digits 0 to 9, then C and CE, then the operators in + - X / = order (indices 1, 3, 2, 0, 4),
// then %, the point and the close button.
QStringList tabOrder() {
    QStringList order;
    for (int i = 0; i < kNumberKeys; ++i) order << arrayMemberName("Number", i);
    order << "Cancel" << "CancelEntry";
    for (int i : {1, 3, 2, 0, 4}) order << arrayMemberName("Operator", i);  // + - X / =
    order << "Percent" << "Decimal" << "Command1";
    return order;
}

} // namespace

fcal::fcal(Context& context) : SingleWindow(context) {}

std::vector<ControlRow> fcal::rows() {
    // The read-out starts as "0." and has a fixed size, so showDisplay can measure against a width
    // that does not change.
    std::vector<ControlRow> rows{
        ControlRow::label("Label1", {120, 0, 1320, 240}).withText("CALCULATOR").withFore(kBlue)
            .withFont(kWindowPoints, true, kSystemFamily),
        ControlRow::label("Label2", {120, 240, 1230, 210}).withText("Made in Thailand").withFore(kWhite)
            .withFont(8.25),
        ControlRow::label("Readout", {120, 480, 2295, 375}).withText("0.").withFore(kBlack)
            .withBack(kReadoutBack).withFont(kReadoutPoints, true).fixedSize(),
        ControlRow::button("Command1", {120, 2880, 2295, 495}).withText(QStringLiteral("เก็บเครื่องคิดเลข"))
            .withFont(9.75),
    };
    for (const Key& key : keys()) {
        ControlRow row = ControlRow::button(key.name, keyPlace(key)).withText(key.caption);
        // CE alone uses 8.25-point bold in the default family; every other key uses the window's
        // 9.75-point bold System font.
        rows.push_back(key.name == u"CancelEntry" ? row.withFont(8.25, true)
                                                  : row.withFont(kWindowPoints, true, kSystemFamily));
    }
    return rows;
}

const std::vector<ControlRow>& fcal::design() {
    // Built on the first call and reused by every opening and by prepare.
    static const std::vector<ControlRow> rows = fcal::rows();
    return rows;
}

void fcal::prepare() { prepareWindow(std::unique_ptr<FormWindow>(newForm()), design()); }

FormWindow* fcal::newForm() {
    // Caption and form size, 2535 by 3495 twips.
    auto* form = new FormWindow(QStringLiteral("เครื่องคิดเลข"), 2535, 3495);
    form->setBackgroundColour(kGrey);
    // Controls that name no font take this bold System font from the form.
    form->setFont(screenFont(kSystemFamily, kWindowPoints, true));
    form->setWindowIcon(paintedIcon(icons::calculator, 32));
    return form;
}

FormWindow* fcal::buildForm() {
    FormWindow* form = newForm();
    controls_ = buildControls(form, design());

    // The display: right-aligned in a single-line border.
    auto* readout = controls_.get<FormLabel>(QStringLiteral("Readout"));
    // A single plain one-pixel box around the read-out.
    readout->setFrameStyle(QFrame::Box | QFrame::Plain);
    readout->setLineWidth(1);
    readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The names must already exist, so this comes after buildControls.
    setTabOrder(controls_, tabOrder());
    Dialogs& dialogs = context().dialogs;
    // Number0 to Number9 all go to Number_Click with their index.
    connectArrayClicks(controls_, dialogs, QStringLiteral("Number"), kNumberKeys, this, &fcal::Number_Click);
    connectArrayClicks(controls_, dialogs, QStringLiteral("Operator"), kOperatorKeys, this, &fcal::Operator_Click);
    connectClicks(controls_, dialogs, this,
                  {{"Cancel", &fcal::Cancel_Click},
                   {"CancelEntry", &fcal::CancelEntry_Click},
                   {"Decimal", &fcal::Decimal_Click},
                   {"Percent", &fcal::Percent_Click},
                   {"Command1", &fcal::Command1_Click}});
    return form;
}

// A text wider than the display is set smaller, down to a smallest size at which every
// computed result (15 digits, a sign, a point and an exponent) still fits whole; only a typed
// number longer than that is cut, at the left, so that the digits typed last stay in view.
void fcal::showDisplay() {
    auto* readout = controls_.get<FormLabel>(QStringLiteral("Readout"));
    const QString& text = calculator_.display();
    // The usable width is the contents width minus the padding at both ends.
    const int room = readout->contentsRect().width() - 2 * kReadoutPadding;
    QFont font = readout->font();
    // Resetting to 12 points first lets a short result regain full size after a long one.
    font.setPointSizeF(kReadoutPoints);
    // If a text is too wide at 12, it tries 11.5, then 11, and so on, and stops at 7 even if the
    // text still does not fit.
    while (font.pointSizeF() > kReadoutSmallestPoints && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    readout->setFont(font);
    controls_.setText(QStringLiteral("Readout"), text);
}

// None returns without any dialog; each other notice shows one warning box.
void fcal::tell(Calculator::Notice notice) {
    switch (notice) {
    case Calculator::Notice::None:
        return;
    case Calculator::Notice::DivisionByZero:
        context().dialogs.message(kDivideByZero, Dialogs::Icon::Warning, kMessageTitle);
        return;
    case Calculator::Notice::OutOfRange:
        context().dialogs.message(kOutOfRange, Dialogs::Icon::Warning, kMessageTitle);
        return;
    }
}

// Reached through formLoad at each opening, so each opening starts from the state load leaves.
void fcal::Form_Load() {
    calculator_.load();
    showDisplay();
}

void fcal::Number_Click(int Index) {
    // Number7's caption is "7", so digit receives the caption text rather than the index.
    calculator_.digit(controls_.text(arrayMemberName("Number", Index)));
    showDisplay();
}

void fcal::Operator_Click(int Index) {
    // The caption, such as "X" for multiply, tells the Calculator which operator was pressed.
    const Calculator::Notice notice = calculator_.operatorKey(controls_.text(arrayMemberName("Operator", Index)));
    tell(notice);  // the message first; after OK the display shows the first operand
    showDisplay();
}

void fcal::Cancel_Click() {
    calculator_.cancel();
    showDisplay();
}

void fcal::CancelEntry_Click() {
    calculator_.cancelEntry();
    showDisplay();
}

void fcal::Decimal_Click() {
    calculator_.point();
    showDisplay();
}

void fcal::Percent_Click() {
    // Percent can report the same notices as an operator, so it goes through tell as well.
    const Calculator::Notice notice = calculator_.percent();
    tell(notice);
    showDisplay();
}

// Closes the window; calculator_ lives on in the instance.
void fcal::Command1_Click() { CloseOwnWindow(); }

} // namespace vantor
