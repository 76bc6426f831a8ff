#pragma once

#include "platform/forms/Icons.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <span>
#include <stdexcept>

namespace vantor {

enum class ControlKind {
    Label,         // FormLabel: transparent, autosized, clickable
    TextBox,       // QLineEdit
    Button,        // QPushButton with a caption
    IconButton,    // QToolButton showing a painted icon, its description as tooltip
    Frame,         // QFrame used as a show/hide panel, coloured background
    List,          // QListWidget
    Picture,       // FormLabel showing a painted picture (bordered picture box)
    Option,        // QRadioButton
};

// One control of a window's design, in twips from the top-left corner of its container.
// Rows are created in table order, so a later row lies above an earlier one.
struct ControlRow {
    QString name;
    ControlKind kind = ControlKind::Label;
    int left = 0, top = 0, width = 0, height = 0;
    QString text{};              // caption, or a text box's text
    QString tooltip{};
    QString parent{};            // the name of the containing frame; empty for the client area
    QColor fore{};               // text colour (invalid: the default)
    QColor back{};               // background (invalid: the default, or transparent for labels)
    double pointSize = 8.25;
    bool bold = false;
    QString family{};            // empty: "MS Sans Serif"
    bool visible = true;
    bool enabled = true;
    bool autoSize = true;        // labels: size to the caption
    IconPainter icon = nullptr;  // icon buttons and pictures
    QStringList items{};         // list boxes
};

// The controls one build produced, found by name.
class Controls {
public:
    void add(const QString& name, QWidget* widget) { byName_.insert(name, widget); }
    QWidget* find(const QString& name) const { return byName_.value(name, nullptr); }

    // The text of a text box, the caption of a label or button; empty for anything else.
    QString text(const QString& name) const;
    // Sets a text box's text, a label's caption (an autosized label fits itself) or a
    // button's caption.
    void setText(const QString& name, const QString& text) const;
    void setVisible(const QString& name, bool visible) const;
    // The control's own visible flag, whether or not its window is on the screen.
    bool isVisible(const QString& name) const;

    template <typename T>
    T* get(const QString& name) const {
        T* widget = qobject_cast<T*>(find(name));
        if (!widget) throw std::logic_error("missing control " + name.toStdString());
        return widget;
    }

private:
    QHash<QString, QWidget*> byName_;
};

// Builds the rows as children of form (or of the frame a row names). Each widget gets
// its row's name as objectName.
Controls buildControls(QWidget* form, std::span<const ControlRow> rows);

// Chains the Tab order through the named controls that exist.
void setTabOrder(const Controls& controls, const QStringList& names);

} // namespace vantor
