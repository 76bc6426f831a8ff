#pragma once

#include "platform/forms/Icons.h"

#include <QFont>
#include <QLabel>
#include <QSize>
#include <optional>

namespace vantor {

// Whether the label is a plain caption on one line, without frame, margin, indent or
// mnemonic: the labels of the forms that have a text.
bool isPlainCaption(const QLabel& label);

// The size a label's own size hint gives a plain caption, from one layout of the text:
// the label lays a caption out three times (at no width, at its widest and at a width it
// guesses) to find both of its hints, which for a caption on one line are the same.
QSize plainCaptionSize(const QLabel& label);

// A label as the designs use it: transparent, sized to its caption when autosize is on,
// and clickable. A label that opens something keeps at least its design size as its
// click area, even when its caption is empty.
class FormLabel : public QLabel {
    Q_OBJECT
public:
    explicit FormLabel(QWidget* parent = nullptr);

    void setAutoSize(bool on) { autoSize_ = on; fit(); }
    bool autoSize() const { return autoSize_; }
    void setMinimumClickSize(QSize size) { minimumClick_ = size; fit(); }

    // Sets the caption; an autosized label then fits itself to it.
    void setCaption(const QString& caption);

    // Keeps every caption from now on inside the label's room: it ends before x = right
    // (in its container, exclusive), or, for a fixed-size label, inside its own width. A
    // caption too wide for it is shown condensed (see condensedToFit) rather than cut or
    // run over what stands beyond; the label's current font is its design font.
    void keepInRoom(int right);
    // The font the label shows every caption in that fits its room.
    QFont designFont() const { return design_ ? *design_ : font(); }

    // A label with a colour of its own fills its design height with it, from its top, and
    // no more: an autosized label is higher than its row, and a fill below the row would
    // hide what is painted beneath it, the rule under the row among it.
    void setFillsBackground(bool on) { fillsBackground_ = on; update(); }
    bool fillsBackground() const { return fillsBackground_; }

    // The picture a painter draws, at a pixel size, shown from the label's first showing
    // on (a picture on a panel that is never shown is never painted), unless a pixmap of
    // its own was set by then.
    void setDesignPicture(IconPainter painter, QSize pixelSize);
    QString caption() const { return text(); }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fit();
    void condense();
    std::optional<QFont> design_;
    int roomRight_ = 0;
    bool fillsBackground_ = false;
    bool autoSize_ = true;
    QSize minimumClick_;
    IconPainter designPicture_ = nullptr;
    QSize designPictureSize_;
};

} // namespace vantor
