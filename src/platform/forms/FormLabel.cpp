#include "platform/forms/FormLabel.h"

#include <QCache>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>
#include <QMouseEvent>

#include "platform/forms/Fonts.h"

namespace vantor {

bool isPlainCaption(const QLabel& label) {
    // A label never given a text sizes itself apart: as one of an average character.
    // A label whose text can be selected or take the focus lays it out as a document.
    return !label.text().isEmpty() && label.pixmap().isNull() && !label.wordWrap() && label.margin() == 0 && label.indent() < 0 &&
           label.frameWidth() == 0 && label.buddy() == nullptr && label.focusPolicy() == Qt::NoFocus &&
           (label.textInteractionFlags() & ~Qt::LinksAccessibleByMouse) == Qt::NoTextInteraction &&
           (label.textFormat() == Qt::PlainText ||
            (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(label.text())));
}

QSize plainCaptionSize(const QLabel& label) {
    const int alignment = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
    // A label always expands tabs, though its alignment does not say so.
    const int flags = (alignment & ~(Qt::AlignVCenter | Qt::AlignHCenter)) | Qt::TextExpandTabs;
    const QRect bounds = label.fontMetrics().boundingRect(0, 0, 2000, 2000, flags, label.text());
    const QMargins margins = label.contentsMargins();
    return QSize(bounds.width() + margins.left() + margins.right(), bounds.height() + margins.top() + margins.bottom())
        .expandedTo(label.minimumSize());
}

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

QSize captionSize(const QLabel& label) { return isPlainCaption(label) ? plainCaptionSize(label) : label.sizeHint(); }

// The size a caption needs. A window that opens again shows the same captions in the same
// fonts: measuring them anew (shaping Thai text) was the larger part of a reopening.
// Bounded, as captions that show values vary.
QSize cachedSizeHint(const QLabel& label) {
    if (!label.pixmap().isNull() || label.textFormat() == Qt::RichText) return captionSize(label);
    SizeKey key{label.text(), label.font(), int(label.alignment()), label.indent(), label.margin(),
                int(label.textFormat()), label.frameWidth(), label.wordWrap(), label.contentsMargins()};
    static auto& cache = *new QCache<SizeKey, QSize>(4096);
    if (const QSize* known = cache.object(key)) return *known;
    const QSize size = captionSize(label);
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

void FormLabel::keepInRoom(int right) {
    design_ = font();
    roomRight_ = right;
    fit();
}

// The design font when the caption fits its room in it, else the font condensedToFit gives.
// Only a plain caption is measured: a picture or a document has no line to condense.
void FormLabel::condense() {
    if (!design_) return;
    QFont chosen = *design_;
    const int room = autoSize_ ? roomRight_ - x() : width();
    if (room > 0 && isPlainCaption(*this)) {
        const QString caption = text();
        const QMargins margins = contentsMargins();
        // The caption's line as plainCaptionSize measures it, and the ink beyond its advance
        // where its last character's reaches past it (an italic or a mark).
        auto fits = [&](const QFont& trial) {
            const QFontMetrics metrics(trial);
            const int overhang = std::max(0, -metrics.rightBearing(caption.back()));
            return metrics.boundingRect(0, 0, 2000, 2000, Qt::AlignLeft | Qt::TextExpandTabs, caption).width() +
                       overhang + margins.left() + margins.right() <=
                   room;
        };
        chosen = condensedToFit(*design_, fits);
    }
    if (font() != chosen) setFont(chosen);
}

void FormLabel::fit() {
    condense();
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

void FormLabel::paintEvent(QPaintEvent* event) {
    if (fillsBackground_) {
        const int height = minimumClick_.height() > 0 ? std::min(minimumClick_.height(), this->height()) : this->height();
        QPainter(this).fillRect(QRect(0, 0, width(), height), palette().brush(QPalette::Window));
    }
    QLabel::paintEvent(event);
}

void FormLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

} // namespace vantor
