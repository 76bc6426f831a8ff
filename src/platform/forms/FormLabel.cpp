#include "platform/forms/FormLabel.h"

#include <QCache>
#include <QMouseEvent>

namespace vantor {

namespace {

// What QLabel's size hint depends on, for a plain caption.
struct SizeKey {
    QString text;
    QFont font;
    int alignment, indent, margin, textFormat, frameWidth;
    bool wordWrap;
    QMargins margins;

    bool operator==(const SizeKey& other) const {
        return text == other.text && alignment == other.alignment && indent == other.indent &&
               margin == other.margin && textFormat == other.textFormat && frameWidth == other.frameWidth &&
               wordWrap == other.wordWrap && margins == other.margins && font == other.font;
    }
};

size_t qHash(const SizeKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.text, key.font, key.alignment, key.indent, key.margin, key.frameWidth);
}

// The size a caption needs. A window that opens again shows the same captions in the same
// fonts: measuring them anew (shaping Thai text) was the larger part of a reopening.
// Bounded, as captions that show values vary.
QSize cachedSizeHint(const QLabel& label) {
    if (!label.pixmap().isNull() || label.textFormat() == Qt::RichText) return label.sizeHint();
    SizeKey key{label.text(), label.font(), int(label.alignment()), label.indent(), label.margin(),
                int(label.textFormat()), label.frameWidth(), label.wordWrap(), label.contentsMargins()};
    static auto& cache = *new QCache<SizeKey, QSize>(4096);
    if (const QSize* known = cache.object(key)) return *known;
    const QSize size = label.sizeHint();
    cache.insert(std::move(key), new QSize(size));
    return size;
}

} // namespace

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
    QSize size = cachedSizeHint(*this);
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
