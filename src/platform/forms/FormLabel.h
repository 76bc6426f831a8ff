#pragma once

#include "platform/forms/Icons.h"

#include <QLabel>
#include <QSize>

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
    void setMinimumClickSize(QSize size) { minimumClick_ = size; fit(); }

    // Sets the caption; an autosized label then fits itself to it.
    void setCaption(const QString& caption);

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

private:
    void fit();
    bool autoSize_ = true;
    QSize minimumClick_;
    IconPainter designPicture_ = nullptr;
    QSize designPictureSize_;
};

} // namespace vantor
