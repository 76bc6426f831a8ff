/*
 * Builds the catalogue window. It has a picture label, Image1, that opens on the introduction,
 * nine hidden holders that each keep one product's pre-painted picture, three text lines and a row
 * of ten buttons. rows() lays the controls out and design() keeps that list for the run.
 * buildForm() fills Image1 and every holder with a pixmap painted at the entry's own size, then
 * wires each button to its handler. A product handler calls showEntry, which moves a holder's
 * pixmap into Image1 and swaps the three lines; RETURN closes the window.
 */
#include "accessories/cata.h"

#include "accessories/CatalogueContent.h"
#include "common/Context.h"
#include "platform/forms/FormLabel.h"
#include "platform/forms/Handlers.h"
#include "platform/forms/SharedIcons.h"
#include "platform/forms/Twips.h"

#include <QPixmap>

namespace vantor {

namespace {

// Form background, set in newForm.
const QColor kBack(192, 255, 255);
// Foreground of the second and third text lines.
const QColor kRed(255, 0, 0);

// Every picture stands unscaled with its top-left corner here.
constexpr int kImageLeft = 120, kImageTop = 120;

// The three lines' labels, in the order of an entry's lines.
const QString kLineLabels[] = {QStringLiteral("Label1"), QStringLiteral("Label2"), QStringLiteral("Label3")};

// The buttons' row, left to right, and the entry each shows; RETURN stands last.
constexpr int kButtonTop = 4320, kButtonSide = 615, kFirstButtonLeft = 240, kButtonPitch = 720;
// Pairs a button's control name with the catalogue entry, 1 to 9, that its click shows.
struct ProductButton {
    const char* name;
    int entry;
};
// Array order is left-to-right position, not entry order: position 2 holds Command6, so it stands
// at x = 240 + 2 * 720 = 1680 and shows entry 6. Command10 shows entry 9, matching
// Command10_Click.
constexpr ProductButton kProductButtons[] = {{"Command1", 1}, {"Command2", 2}, {"Command6", 6},
                                             {"Command4", 4}, {"Command5", 5}, {"Command3", 3},
                                             {"Command7", 7}, {"Command8", 8}, {"Command10", 9}};
// Nine product buttons, so RETURN takes position 9 after them.
constexpr int kProductButtonCount = static_cast<int>(std::size(kProductButtons));

// A square 615-twip button on the row at 4320. Position 9, the RETURN button, gives left 240 + 9 *
// 720 = 6720 and right edge 7335, inside the form's 7485-twip width.
TwipsRect buttonPlace(int position) {
    return {kFirstButtonLeft + position * kButtonPitch, kButtonTop, kButtonSide, kButtonSide};
}

// Entry 3 gives "Picture3". rows() names the holders with it and buildForm and showEntry look them
// up with it, so all three must keep using this one function.
QString holderName(int entry) { return QStringLiteral("Picture%1").arg(entry); }

// A button's icon is its product's picture, fitted to the button.
template <int Entry>
void productIcon(QPainter& p, const QRectF& box) {
    // The product is looked up each time the icon is painted, so the button always draws the
    // entry's current picture into whatever box it is given.
    CatalogueProduct(Entry).picture(p, box);
}
// Indexed by entry - 1: rows() picks kProductIcons[button.entry - 1], so entry 6 uses
// productIcon<6>. Each element is a separate instantiation because the array is constexpr and
// holds plain functions that cannot carry the entry number as state.
constexpr IconPainter kProductIcons[] = {productIcon<1>, productIcon<2>, productIcon<3>,
                                         productIcon<4>, productIcon<5>, productIcon<6>,
                                         productIcon<7>, productIcon<8>, productIcon<9>};

// Converts the entry's twips size to pixels and paints into exactly that size, so the pixmap is
// the picture shown unscaled.
QPixmap pictureOf(const CatalogueEntry& entry) {
    return paintedPixmap(entry.picture, twipsSize(entry.widthTwips, entry.heightTwips));
}

// The pictures the window holds once its controls are built: the introduction shown in
// Image1, and each product in its hidden holder.
struct HeldPicture {
    QString holder;
    const CatalogueEntry& entry;
};
// Ten pairs: Image1 with the introduction first, then Picture1 to Picture9 with products 1 to 9.
// Both prepare and buildForm walk this list.
std::vector<HeldPicture> heldPictures() {
    std::vector<HeldPicture> held{{QStringLiteral("Image1"), CatalogueIntroduction()}};
    for (int entry = 1; entry <= kCatalogueEntries; ++entry) held.push_back({holderName(entry), CatalogueProduct(entry)});
    return held;
}

} // namespace

cata::cata(Context& context) : SingleWindow(context) {}

std::vector<ControlRow> cata::rows() {
    // Image1 first takes the introduction's size and is fixed to it; showEntry later resizes it by
    // hand.
    const CatalogueEntry& intro = CatalogueIntroduction();
    std::vector<ControlRow> rows{
        ControlRow::label("Image1", {kImageLeft, kImageTop, intro.widthTwips, intro.heightTwips}).fixedSize(),
    };
    // The hidden holders, each the size of its entry's picture.
    for (int entry = 1; entry <= kCatalogueEntries; ++entry) {
        const CatalogueEntry& product = CatalogueProduct(entry);
        // Placed at the origin and hidden: the holders are never seen and only keep pixmaps for
        // showEntry to copy.
        rows.push_back(ControlRow::picture(holderName(entry), {0, 0, product.widthTwips, product.heightTwips}).hidden());
    }
    // The lines stand over the picture's right part, so they come after it.
    rows.push_back(ControlRow::label(kLineLabels[0], {3960, 840, 2685, 240}).withText(intro.lines[0])
                       .withFont(9.75, true));
    // The second line is red, at the smaller 8.25-point bold size.
    rows.push_back(ControlRow::label(kLineLabels[1], {3720, 1200, 3660, 195}).withText(intro.lines[1])
                       .withFore(kRed).withFont(8.25, true));
    rows.push_back(ControlRow::label(kLineLabels[2], {3720, 1560, 2820, 240}).withText(intro.lines[2])
                       .withFore(kRed).withFont(9.75, true));
    // The position sets the button's place; the entry it names sets its tooltip and icon.
    for (int position = 0; position < kProductButtonCount; ++position) {
        const ProductButton& button = kProductButtons[position];
        rows.push_back(ControlRow::iconButton(button.name, buttonPlace(position))
                           .withTooltip(CatalogueProduct(button.entry).tooltip)
                           .withIcon(kProductIcons[button.entry - 1]));
    }
    // RETURN uses the shared return icon rather than a product picture.
    rows.push_back(ControlRow::iconButton("Command9", buttonPlace(kProductButtonCount))
                       .withTooltip(QStringLiteral("RETURN")).withIcon(icons::returnBack));
    return rows;
}

// A function-local static, built on the first call and then shared by every opening and by
// prepare.
const std::vector<ControlRow>& cata::design() {
    static const std::vector<ControlRow> rows = cata::rows();
    return rows;
}

// prepareWindow takes ownership of a fresh form. Each held picture is then painted once and the
// pixmaps are thrown away.
void cata::prepare() {
    prepareWindow(std::unique_ptr<FormWindow>(newForm()), design());
    for (const HeldPicture& held : heldPictures()) pictureOf(held.entry);
}

FormWindow* cata::newForm() {
    // Caption and form size, 7485 by 5115 twips.
    auto* form = new FormWindow(QStringLiteral("SOFTWARE "), 7485, 5115);
    form->setBackgroundColour(kBack);
    form->setWindowIcon(paintedIcon(icons::catalogue, 32));
    return form;
}

FormWindow* cata::buildForm() {
    FormWindow* form = newForm();
    // Replaces any earlier controls; formUnloaded empties controls_ again when the window unloads.
    controls_ = buildControls(form, design());

    // This must follow buildControls, because get finds the labels by name only once they exist.
    for (const HeldPicture& held : heldPictures()) controls_.get<FormLabel>(held.holder)->setPixmap(pictureOf(held.entry));

    Dialogs& dialogs = context().dialogs;
    // Command10 maps to entry 9 and Command9 is RETURN, so a name's number is not its entry.
    connectClicks(controls_, dialogs, this,
                  {{"Command1", &cata::Command1_Click},
                   {"Command2", &cata::Command2_Click},
                   {"Command3", &cata::Command3_Click},
                   {"Command4", &cata::Command4_Click},
                   {"Command5", &cata::Command5_Click},
                   {"Command6", &cata::Command6_Click},
                   {"Command7", &cata::Command7_Click},
                   {"Command8", &cata::Command8_Click},
                   {"Command10", &cata::Command10_Click},
                   {"Command9", &cata::Command9_Click}});
    return form;
}

// The entry replaces what was shown whole: the picture, unscaled at its place and taking
// its own size, and the three lines.
void cata::showEntry(int entry) {
    // Copied from the hidden holder, so a click never repaints the picture.
    const QPixmap picture = controls_.get<FormLabel>(holderName(entry))->pixmap();
    auto* image = controls_.get<FormLabel>(QStringLiteral("Image1"));
    image->setPixmap(picture);
    // deviceIndependentSize divides the pixel size by the device pixel ratio: a 400 x 300 pixmap
    // at ratio 2 sizes Image1 to 200 x 150.
    image->resize(picture.deviceIndependentSize().toSize());
    const CatalogueEntry& product = CatalogueProduct(entry);
    for (int line = 0; line < 3; ++line) controls_.setText(kLineLabels[line], product.lines[line]);
}

void cata::Command1_Click() { showEntry(1); }
void cata::Command2_Click() { showEntry(2); }
void cata::Command3_Click() { showEntry(3); }
void cata::Command4_Click() { showEntry(4); }
void cata::Command5_Click() { showEntry(5); }
void cata::Command6_Click() { showEntry(6); }
void cata::Command7_Click() { showEntry(7); }
void cata::Command8_Click() { showEntry(8); }
// The tenth product button shows entry 9.
void cata::Command10_Click() { showEntry(9); }
// RETURN closes the window; the next opening rebuilds it on the introduction.
void cata::Command9_Click() { CloseOwnWindow(); }

} // namespace vantor
