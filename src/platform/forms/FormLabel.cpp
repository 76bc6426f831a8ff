#include "platform/forms/FormLabel.h"

#include <QMouseEvent>

namespace vantor {

FormLabel::FormLabel(QWidget* parent) : QLabel(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

void FormLabel::setCaption(const QString& caption) {
    setText(caption);
    fit();
}

void FormLabel::fit() {
    if (!autoSize_) return;
    QSize size = sizeHint();
    size = size.expandedTo(minimumClick_);
    resize(size);
}

void FormLabel::setDesignPicture(IconPainter painter, QSize pixelSize) {
    designPicture_ = painter;
    designPictureSize_ = pixelSize;
    if (isVisible()) showEvent(nullptr);
}

void FormLabel::showEvent(QShowEvent* event) {
    if (designPicture_) {
        if (pixmap().isNull()) setPixmap(paintedPixmap(designPicture_, designPictureSize_));
        designPicture_ = nullptr;
    }
    if (event) QLabel::showEvent(event);
}

void FormLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

} // namespace vantor
