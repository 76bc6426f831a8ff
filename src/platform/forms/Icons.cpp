#include "platform/forms/Icons.h"

#include "platform/forms/StaticPictures.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <utility>

namespace vantor {

namespace {

// An icon's picture at a pixel size: made once per run and size, on the second core when
// it was asked for ahead of its first showing.
StaticPictureKey pictureKey(IconPainter painter, QSize pixelSize) {
    return {reinterpret_cast<quintptr>(painter), pixelSize, 1.0, qRgba(0, 0, 0, 0)};
}

StaticPicturePainter pictureOf(IconPainter painter, QSize pixelSize) {
    return [painter, pixelSize](QPainter& p) {
        if (!painter) return;
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        painter(p, QRectF(0, 0, pixelSize.width(), pixelSize.height()));
    };
}

// An icon that paints itself at the size it is asked for, when it is first asked for it,
// and keeps what it painted: a button that never shows (on a hidden panel) paints nothing,
// a normal screen never pays for the high-density variant, and every window that shows the
// icon shares the one painting. Its pixmaps stay out of the global pixmap cache, which
// would otherwise gain keys at every opening.
class PaintedIconEngine : public QIconEngine {
public:
    explicit PaintedIconEngine(IconPainter painter) : painter_(painter) {}

    QIconEngine* clone() const override { return new PaintedIconEngine(*this); }
    QString key() const override { return QStringLiteral("vantor.painted"); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    bool isNull() override { return painter_ == nullptr; }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap pixmap = scaledPixmap(rect.size() * ratio, mode, state, ratio);
        painter->drawPixmap(rect, pixmap);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal) override {
        if (size.isEmpty()) return QPixmap();
        const Key key{(static_cast<quint64>(static_cast<quint32>(size.width())) << 32) | static_cast<quint32>(size.height()),
                      static_cast<int>(mode)};
        auto found = pixmaps_.constFind(key);
        if (found != pixmaps_.constEnd()) return *found;
        QPixmap pixmap;
        if (mode == QIcon::Normal) {
            pixmap = vantor::paintedPixmap(painter_, size);
        } else {
            // The style derives the disabled, active and selected looks from the normal one,
            // as it does for every other icon.
            const QPixmap normal = scaledPixmap(size, QIcon::Normal, QIcon::Off, 1.0);
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            pixmap = QApplication::style() ? QApplication::style()->generatedIconPixmap(mode, normal, &option)
                                           : normal;
        }
        pixmaps_.insert(key, pixmap);
        return pixmap;
    }

private:
    using Key = std::pair<quint64, int>;
    IconPainter painter_;
    QHash<Key, QPixmap> pixmaps_;
};

} // namespace

QPixmap paintedPixmap(IconPainter painter, QSize pixelSize) {
    return staticPicture(pictureKey(painter, pixelSize), pictureOf(painter, pixelSize));
}

void preparePaintedPixmap(IconPainter painter, QSize pixelSize) {
    if (painter && !pixelSize.isEmpty()) prepareStaticPicture(pictureKey(painter, pixelSize), pictureOf(painter, pixelSize));
}

QIcon paintedIcon(IconPainter painter, int /*pixelSize*/) {
    // One icon per painter for the whole run; it paints each size it is shown at once.
    static auto& cache = *new QHash<quintptr, QIcon>;
    const quintptr key = reinterpret_cast<quintptr>(painter);
    auto found = cache.constFind(key);
    if (found != cache.constEnd()) return *found;
    QIcon icon(new PaintedIconEngine(painter));
    cache.insert(key, icon);
    return icon;
}

} // namespace vantor
