/*
 * Builds the about window: an emblem drawn from simple shapes, six text labels and an EXIT button
 * that closes the window. rows() gives the layout, design() keeps it for the run, prepare() builds
 * a window ahead of use, and buildForm() makes the controls and wires EXIT.
 */
#include "accessories/pgm.h"

#include "common/Context.h"
#include "platform/forms/Handlers.h"
#include "platform/forms/IconKit.h"
#include "platform/forms/SharedIcons.h"

#include <QPolygonF>

namespace vantor {

namespace {

const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// The program's emblem: a house drawn on a drawing sheet, with a set square and a pencil.
void emblem(QPainter& painter, const QRectF& box) {
    // IconCanvas stays in scope for the whole function; every shape below uses fixed coordinates
    // between 6 and 94.
    IconCanvas c(painter, box);
    auto& p = painter;
    drawSheet(p, QRectF(8, 6, 84, 88));
    p.setPen(iconPen(QColor(40, 80, 170), 3));
    // No fill, so the roof, walls and door are drawn as outlines only.
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF({{22, 50}, {50, 26}, {78, 50}}));  // the roof
    p.drawRect(QRectF(28, 50, 44, 30));                       // the walls
    p.drawRect(QRectF(44, 62, 12, 18));                       // the door
    p.setPen(iconPen(kIconInk, 2));
    // The fill's alpha of 200 lets the sheet show faintly through the set square.
    p.setBrush(QColor(250, 200, 60, 200));
    // A right triangle with its square corner at the bottom right.
    p.drawPolygon(QPolygonF({{58, 92}, {92, 92}, {92, 58}}));  // the set square
    p.setPen(iconPen(QColor(200, 60, 40), 5));
    // A thick line rising from the bottom left.
    p.drawLine(QPointF(14, 92), QPointF(36, 70));  // the pencil
}

} // namespace

pgm::pgm(Context& context) : SingleWindow(context) {}

// Placeholder content of our own: the program's name as publisher and an address and
// telephone number plainly marked as examples.
std::vector<ControlRow> pgm::rows() {
    // Image1 is 795 by 1050 twips and is painted by emblem rather than from a file.
    return {
        ControlRow::picture("Image1", {120, 120, 795, 1050}).withIcon(emblem),
        ControlRow::label("Label2", {1080, 120, 2700, 195}).withText(QStringLiteral("Vantor ซอฟต์แวร์ก่อสร้าง"))
            .withFore(kRed).withFont(8.25, true),
        ControlRow::label("Label4", {1080, 360, 2505, 210}).withText(QStringLiteral("เลขที่ 00 ถนนตัวอย่าง")),
        ControlRow::label("Label5", {1200, 600, 2250, 210}).withText(QStringLiteral("(ที่อยู่ตัวอย่าง)")),
        ControlRow::label("Label6", {1200, 840, 1125, 210}).withText(QStringLiteral("เมือง 00000")),
        ControlRow::label("Label3", {1440, 1080, 1620, 240}).withText(QStringLiteral("โทร. 00-000-0000"))
            .withFont(9.75, true),
        ControlRow::label("Label1", {120, 1200, 1095, 210}).withText(QStringLiteral("ทีมงาน Vantor")).withFore(kBlue),
        ControlRow::button("Command1", {3120, 840, 735, 615}).withText(QStringLiteral("EXIT")),
    };
}

const std::vector<ControlRow>& pgm::design() {
    static const std::vector<ControlRow> rows = pgm::rows();
    return rows;
}

void pgm::prepare() { prepareWindow(std::unique_ptr<FormWindow>(newForm()), design()); }

FormWindow* pgm::newForm() {
    // Caption and form size, 3975 by 1515 twips.
    auto* form = new FormWindow(QStringLiteral("PROGRAM EDITOR"), 3975, 1515);
    form->setBackgroundColour(kWhite);
    form->setWindowIcon(paintedIcon(icons::about, 32));
    return form;
}

FormWindow* pgm::buildForm() {
    FormWindow* form = newForm();
    controls_ = buildControls(form, design());
    // EXIT is the only control with a handler.
    connectClicks(controls_, context().dialogs, this, {{"Command1", &pgm::Command1_Click}});
    return form;
}

// EXIT closes the window; nothing is kept.
void pgm::Command1_Click() { CloseOwnWindow(); }

} // namespace vantor
