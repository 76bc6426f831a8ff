#include "platform/forms/ControlTable.h"

#include "platform/forms/Fonts.h"
#include "platform/forms/FormLabel.h"
#include "platform/forms/FormWindow.h"
#include "platform/forms/TextBoxPool.h"
#include "platform/forms/ThaiTextBox.h"
#include "platform/forms/Twips.h"

#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <utility>
#include <vector>

namespace vantor {

namespace {

// The palette of a control's own colours over what its container passes down to it.
QPalette colouredPalette(const QWidget* widget, const ControlRow& row) {
    QPalette palette = widget->palette();
    if (row.fore.isValid()) {
        palette.setColor(QPalette::Active, QPalette::WindowText, row.fore);
        palette.setColor(QPalette::Inactive, QPalette::WindowText, row.fore);
        palette.setColor(QPalette::Active, QPalette::Text, row.fore);
        palette.setColor(QPalette::Inactive, QPalette::Text, row.fore);
        palette.setColor(QPalette::Active, QPalette::ButtonText, row.fore);
        palette.setColor(QPalette::Inactive, QPalette::ButtonText, row.fore);
    }
    if (row.back.isValid()) {
        palette.setColor(QPalette::Window, row.back);
        // A panel's colour is its own background only: the boxes and buttons on it keep
        // theirs, since a palette passes down to the children.
        if (row.kind != ControlKind::Frame) {
            palette.setColor(QPalette::Base, row.back);
            palette.setColor(QPalette::Button, row.back);
        }
    }
    return palette;
}

// The coloured palettes one build made. A window's many boxes share a few sets of colours,
// and a new control's palette is its container's, resolved for the control's class: so a
// palette made for one control serves every other of its class, container and colours.
class ColouredPalettes {
public:
    QPalette of(const QWidget* widget, const ControlRow& row) {
        const QWidget* container = widget->parentWidget();
        const Key key{container ? container->palette().cacheKey() : 0, widget->metaObject(),
                      row.fore.isValid() ? row.fore.rgba() : 0, row.fore.isValid(),
                      row.back.isValid() ? row.back.rgba() : 0, row.back.isValid(), row.kind == ControlKind::Frame};
        for (const auto& [known, palette] : made_)
            if (known == key) return palette;
        made_.emplace_back(key, colouredPalette(widget, row));
        return made_.back().second;
    }

private:
    struct Key {
        qint64 container;
        const QMetaObject* kind;
        QRgb fore;
        bool hasFore;
        QRgb back;
        bool hasBack;
        bool frame;
        bool operator==(const Key&) const = default;
    };
    std::vector<std::pair<Key, QPalette>> made_;
};

void applyColours(QWidget* widget, const ControlRow& row, ColouredPalettes& palettes) {
    if (row.back.isValid()) {
        // A label is transparent unless it has a colour of its own: then it paints it.
        widget->setAttribute(Qt::WA_TranslucentBackground, false);
        widget->setAttribute(Qt::WA_NoSystemBackground, false);
        if (auto* box = qobject_cast<ThaiTextBox*>(widget))
            box->setFillsBackground(true);
        else if (auto* label = qobject_cast<FormLabel*>(widget))
            label->setFillsBackground(true);
        else
            widget->setAutoFillBackground(true);
    }
    widget->setPalette(palettes.of(widget, row));
}

// The size a picture box or an icon button shows its picture at: within the box's border,
// or square within the button's face.
QSize pictureSize(const ControlRow& row) {
    const QSize size = twipsRect(row.left, row.top, row.width, row.height).size();
    if (row.kind == ControlKind::Picture) return size - QSize(4, 4);
    const int side = std::max(8, std::min(size.width(), size.height()) - 8);
    return QSize(side, side);
}

// The pixels it is painted in: a picture box paints its picture at its size, an icon at
// the size it is shown at times the screen's pixel ratio.
QSize picturePixels(const QWidget* control, const ControlRow& row) {
    return row.kind == ControlKind::Picture ? pictureSize(row) : pictureSize(row) * control->devicePixelRatio();
}

QWidget* create(const ControlRow& row, QWidget* container) {
    const QRect geometry = twipsRect(row.left, row.top, row.width, row.height);
    QWidget* widget = nullptr;
    switch (row.kind) {
    case ControlKind::Label: {
        auto* label = new FormLabel(container);
        label->move(geometry.topLeft());
        label->setAutoSize(row.autoSize);
        label->setMinimumClickSize(geometry.size());
        if (!row.autoSize) label->resize(geometry.size());
        widget = label;
        break;
    }
    case ControlKind::Picture: {
        auto* picture = new FormLabel(container);
        picture->setAutoSize(false);
        picture->setGeometry(geometry);
        picture->setFrameShape(QFrame::Box);
        picture->setAlignment(Qt::AlignCenter);
        if (row.icon) picture->setDesignPicture(row.icon, pictureSize(row));
        widget = picture;
        break;
    }
    case ControlKind::TextBox: {
        auto* box = takeTextBox(container);
        box->setGeometry(geometry);
        box->setFrame(row.framed);
        widget = box;
        break;
    }
    case ControlKind::Button: {
        auto* button = new QPushButton(container);
        button->setGeometry(geometry);
        widget = button;
        break;
    }
    case ControlKind::IconButton: {
        auto* button = new QToolButton(container);
        button->setGeometry(geometry);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        if (row.icon) {
            button->setIcon(paintedIcon(row.icon, pictureSize(row).width()));
            button->setIconSize(pictureSize(row));
        }
        widget = button;
        break;
    }
    case ControlKind::Frame: {
        auto* frame = new QFrame(container);
        frame->setGeometry(geometry);
        frame->setFrameShape(QFrame::NoFrame);
        widget = frame;
        break;
    }
    case ControlKind::List: {
        auto* list = new QListWidget(container);
        list->setGeometry(geometry);
        list->addItems(row.items);
        widget = list;
        break;
    }
    case ControlKind::Option: {
        auto* option = new QRadioButton(container);
        option->setGeometry(geometry);
        widget = option;
        break;
    }
    }
    return widget;
}

// A pixel is kept clear between a caption and what bounds it.
constexpr int kCaptionClearance = 1;

// Where an autosized label's caption must end (exclusive, in its container): before its
// container's inside edge, the row's own bound and the first control that the row's line
// meets to its right. Controls hidden by design are left out: the panels and lists that
// open over the window cover its labels when they show. So are the controls the label
// stands on (they begin left of it), those that stand within it by design (a box in the
// blanks of its caption) and the click areas of the design without a caption.
int labelRoomRight(const ControlRow& label, const QWidget* widget, std::span<const ControlRow> rows,
                   const Controls& controls) {
    const QWidget* container = widget->parentWidget();
    const auto* frame = qobject_cast<const QFrame*>(container);
    int right = (frame ? frame->contentsRect().right() + 1 : container->width()) - kCaptionClearance;
    if (label.roomRight > 0) right = std::min(right, twipsToPixels(label.roomRight) - kCaptionClearance);
    // The label's line: its design height, or the line its caption takes, less a pixel of
    // blank above and below where neighbouring lines may touch.
    const int height = label.height > 0 ? twipsToPixels(label.height) : widget->height();
    const int top = widget->y() + 1, bottom = widget->y() + height - 1;  // exclusive
    for (const ControlRow& other : rows) {
        if (&other == &label || other.parent != label.parent || !other.visible) continue;
        if (other.kind == ControlKind::Label && other.text.isEmpty()) continue;
        const QRect place = controls.widget(other.name)->geometry();
        if (place.left() < widget->x() + widget->width() || place.top() >= bottom || place.bottom() < top) continue;
        right = std::min(right, place.left() - kCaptionClearance);
    }
    return right;
}

} // namespace

QWidget* Controls::widget(const QString& name) const {
    QWidget* found = byName_.value(name, nullptr);
    if (!found) throw MissingControl(name);
    return found;
}

QString Controls::text(const QString& name) const {
    QWidget* control = widget(name);
    if (auto* box = qobject_cast<QLineEdit*>(control)) return box->text();
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
    return QString();
}

void Controls::setText(const QString& name, const QString& text) const {
    QWidget* control = widget(name);
    if (auto* label = qobject_cast<FormLabel*>(control)) {
        label->setCaption(text);
    } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
        box->setText(text);
        box->setCursorPosition(0);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    } else {
        throw std::logic_error("control " + name.toStdString() + " shows no text");
    }
}

void Controls::setVisible(const QString& name, bool visible) const { widget(name)->setVisible(visible); }

void Controls::setEnabled(const QString& name, bool enabled) const { widget(name)->setEnabled(enabled); }

bool Controls::isVisible(const QString& name) const { return !widget(name)->isHidden(); }

Controls buildControls(QWidget* form, std::span<const ControlRow> rows) {
    Controls controls;
    ColouredPalettes palettes;
    for (const ControlRow& row : rows) {
        if (controls.contains(row.name)) throw std::logic_error("control " + row.name.toStdString() + " twice");
        QWidget* container = row.parent.isEmpty() ? form : controls.widget(row.parent);
        QWidget* widget = create(row, container);
        widget->setObjectName(row.name);
        QFont font = screenFont(row.family.isEmpty() ? kDefaultScreenFamily : row.family, row.pointSize, row.bold);
        if (row.stretch != 100) font.setStretch(row.stretch);
        // Most rows ask for the font and colours their window already passes down: setting
        // them again on each of a window's many controls resolved and propagated them anew
        // at every opening, for the same result. Windows set their own font and colours
        // before their controls are built and never after.
        if (widget->font() != font) widget->setFont(font);
        if (row.fore.isValid() || row.back.isValid()) applyColours(widget, row, palettes);
        controls.add(row.name, widget);
        // Icon buttons show their icon alone; their description is the tooltip.
        if (!row.text.isEmpty() && row.kind != ControlKind::IconButton) controls.setText(row.name, row.text);
        // A box is fitted once its design text is in, rather than once empty and again for it.
        if (auto* box = qobject_cast<ThaiTextBox*>(widget)) {
            if (row.levelHeight > 0) box->setLevelHeight(twipsToPixels(row.levelHeight));
            box->fitThaiMarks();
        }
        if (!row.tooltip.isEmpty()) widget->setToolTip(row.tooltip);
        // A control is built enabled and shows with its window unless it was hidden: only
        // the rows that say otherwise need telling.
        if (!row.enabled) widget->setEnabled(false);
        if (!row.visible) widget->setVisible(false);
        // The pictures the window shows are painted on a second core while the rest is built.
        if (row.icon && widget->isVisibleTo(form)) preparePaintedPixmap(row.icon, picturePixels(widget, row));
    }
    // Once every control stands, each label that grows with its caption learns its room.
    // A fixed-size one is its window's to fill (a display sizes its own font).
    for (const ControlRow& row : rows) {
        if (row.kind != ControlKind::Label || !row.autoSize) continue;
        auto* label = controls.get<FormLabel>(row.name);
        label->keepInRoom(labelRoomRight(row, label, rows, controls));
    }
    return controls;
}

void prepareWindow(std::unique_ptr<FormWindow> form, std::span<const ControlRow> rows) {
    buildControls(form.get(), rows);
    QImage canvas(form->size() * form->devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(form->devicePixelRatio());
    form->render(&canvas);
}

void setTabOrder(const Controls& controls, const QStringList& names) {
    QWidget* previous = nullptr;
    for (const QString& name : names) {
        QWidget* widget = controls.widget(name);
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

} // namespace vantor
