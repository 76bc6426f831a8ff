#pragma once

#include "platform/forms/Fonts.h"
#include "platform/forms/Icons.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <span>
#include <stdexcept>

namespace vantor {

class FormWindow;

enum class ControlKind {
    Label,         // FormLabel: transparent, autosized, clickable
    TextBox,       // ThaiTextBox, a QLineEdit that keeps its text's ink inside its frame
    Button,        // QPushButton with a caption
    IconButton,    // QToolButton showing a painted icon, its description as tooltip
    Frame,         // QFrame used as a show/hide panel, coloured background
    List,          // QListWidget
    Picture,       // FormLabel showing a painted picture (bordered picture box)
    Option,        // QRadioButton
};

// A place in twips from the top-left corner of the container.
struct TwipsRect {
    int left = 0, top = 0, width = 0, height = 0;
};

// One control of a window's design, in twips from the top-left corner of its container.
// Rows are created in table order, so a later row lies above an earlier one.
//
// Write rows with a factory and named setters, as one table per window:
//   ControlRow::textBox("Text1", {180, 375, 615, 255}).withText("1").withFore(kRed)
struct ControlRow {
    QString name;
    ControlKind kind = ControlKind::Label;
    int left = 0, top = 0, width = 0, height = 0;
    QString text{};              // caption, or a text box's text
    QString tooltip{};
    QString parent{};            // the name of the containing frame; empty for the client area
    QColor fore{};               // text colour (invalid: the default)
    QColor back{};               // background (invalid: the default, or transparent for labels)
    double pointSize = kDefaultScreenPoints;
    bool bold = false;
    QString family{};            // empty: "MS Sans Serif"
    bool visible = true;
    bool enabled = true;
    bool framed = true;          // text boxes: the sunken frame (off where a painted cell is the border)
    bool autoSize = true;        // labels: size to the caption
    IconPainter icon = nullptr;  // icon buttons and pictures
    QStringList items{};         // list boxes
    int stretch = 100;           // the face condensed to this percentage of its width
    int levelHeight = 0;         // text boxes: the height of the lower boxes of its row, whose
                                 // line a taller box keeps (0: its own)
    int roomRight = 0;           // autosized labels: the x their caption ends before, where
                                 // something painted (a rule, a cell's edge) bounds it first

    static ControlRow make(const QString& name, ControlKind kind, TwipsRect place) {
        ControlRow row;
        row.name = name;
        row.kind = kind;
        row.left = place.left;
        row.top = place.top;
        row.width = place.width;
        row.height = place.height;
        return row;
    }
    // A transparent label that sizes itself to its caption and can be clicked.
    static ControlRow label(const QString& name, TwipsRect place) { return make(name, ControlKind::Label, place); }
    static ControlRow textBox(const QString& name, TwipsRect place) { return make(name, ControlKind::TextBox, place); }
    static ControlRow button(const QString& name, TwipsRect place) { return make(name, ControlKind::Button, place); }
    // Shows its icon alone; its description is the tooltip.
    static ControlRow iconButton(const QString& name, TwipsRect place) {
        return make(name, ControlKind::IconButton, place);
    }
    static ControlRow frame(const QString& name, TwipsRect place) { return make(name, ControlKind::Frame, place); }
    static ControlRow list(const QString& name, TwipsRect place) { return make(name, ControlKind::List, place); }
    static ControlRow picture(const QString& name, TwipsRect place) { return make(name, ControlKind::Picture, place); }
    static ControlRow option(const QString& name, TwipsRect place) { return make(name, ControlKind::Option, place); }

    TwipsRect place() const { return {left, top, width, height}; }

    ControlRow withText(const QString& value) const { ControlRow r = *this; r.text = value; return r; }
    ControlRow withTooltip(const QString& value) const { ControlRow r = *this; r.tooltip = value; return r; }
    ControlRow inFrame(const QString& frameName) const { ControlRow r = *this; r.parent = frameName; return r; }
    ControlRow withFore(const QColor& colour) const { ControlRow r = *this; r.fore = colour; return r; }
    ControlRow withBack(const QColor& colour) const { ControlRow r = *this; r.back = colour; return r; }
    ControlRow withFont(double points, bool isBold = false, const QString& fontFamily = {}) const {
        ControlRow r = *this;
        r.pointSize = points;
        r.bold = isBold;
        r.family = fontFamily;
        return r;
    }
    ControlRow withBold() const { ControlRow r = *this; r.bold = true; return r; }
    ControlRow withStretch(int percent) const { ControlRow r = *this; r.stretch = percent; return r; }
    // A text box taller than the others of its row, whose height is given: it shows every
    // text on the line they show it on.
    ControlRow levelWith(int rowHeight) const { ControlRow r = *this; r.levelHeight = rowHeight; return r; }
    // A label whose caption ends before x = right (twips, in its container): the rule or
    // the cell edge painted there. Controls beside it and its container's edge bound it anyway.
    ControlRow withRoomTo(int right) const { ControlRow r = *this; r.roomRight = right; return r; }
    ControlRow hidden() const { ControlRow r = *this; r.visible = false; return r; }
    ControlRow disabled() const { ControlRow r = *this; r.enabled = false; return r; }
    // A label that keeps its design size instead of fitting its caption.
    ControlRow fixedSize() const { ControlRow r = *this; r.autoSize = false; return r; }
    // A text box without its sunken frame: the Thai in it then has the box's whole height.
    ControlRow frameless() const { ControlRow r = *this; r.framed = false; return r; }
    ControlRow withIcon(IconPainter painter) const { ControlRow r = *this; r.icon = painter; return r; }
    ControlRow withItems(const QStringList& values) const { ControlRow r = *this; r.items = values; return r; }
};

// A control name that a window's table, handler or test uses but the build lacks. A typo in
// a name must never compile into a silent no-op.
class MissingControl : public std::logic_error {
public:
    explicit MissingControl(const QString& name)
        : std::logic_error("no control named " + name.toStdString()), name_(name) {}
    const QString& name() const { return name_; }

private:
    QString name_;
};

// The name of member index of a control array: "Number(3)", its objectName too.
inline QString arrayMemberName(const QString& array, int index) {
    return array + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

// The controls one build produced, found by name. Every lookup of a name the build lacks
// throws MissingControl.
class Controls {
public:
    void add(const QString& name, QWidget* widget) { byName_.insert(name, widget); }
    bool contains(const QString& name) const { return byName_.contains(name); }
    QWidget* widget(const QString& name) const;

    // The text of a text box, the caption of a label or button; empty for anything else.
    QString text(const QString& name) const;
    // Sets a text box's text, a label's caption (an autosized label fits itself) or a
    // button's caption.
    void setText(const QString& name, const QString& text) const;
    void setVisible(const QString& name, bool visible) const;
    void setEnabled(const QString& name, bool enabled) const;
    // The control's own visible flag, whether or not its window is on the screen.
    bool isVisible(const QString& name) const;

    template <typename T>
    T* get(const QString& name) const {
        T* typed = qobject_cast<T*>(widget(name));
        if (!typed) throw std::logic_error("control " + name.toStdString() + " is not of the kind asked for");
        return typed;
    }

private:
    QHash<QString, QWidget*> byName_;
};

// Builds the rows as children of form (or of the frame a row names). Each widget gets
// its row's name as objectName. Every label that sizes itself to its caption keeps it
// inside its room: it ends before its container's edge, the first control that stands
// right of it on its line, and the x its row gives.
Controls buildControls(QWidget* form, std::span<const ControlRow> rows);

// Builds a window's controls and paints it out of sight, then lets it go, so that its first
// opening finds ready what it would otherwise make then: text boxes (kept for the next
// window), the font faces its rows name and their glyphs, and its pictures.
void prepareWindow(std::unique_ptr<FormWindow> form, std::span<const ControlRow> rows);

// Chains the Tab order through the named controls.
void setTabOrder(const Controls& controls, const QStringList& names);

} // namespace vantor
