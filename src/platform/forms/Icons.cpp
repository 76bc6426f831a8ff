#include "platform/forms/Icons.h"

#include <QHash>
#include <QPixmap>
#include <utility>

namespace vantor {

namespace {

QPixmap paint(IconPainter painter, QSize pixelSize) {
    QPixmap pixmap(pixelSize);
    pixmap.fill(Qt::transparent);
    if (painter) {
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        painter(p, QRectF(0, 0, pixelSize.width(), pixelSize.height()));
    }
    return pixmap;
}

// Icons and pictures are painted once per run and size, then shared: a window that opens
// again reuses them instead of painting (and caching) them anew.
using Key = std::pair<quintptr, quint64>;

Key keyOf(IconPainter painter, QSize size) {
    return {reinterpret_cast<quintptr>(painter),
            (static_cast<quint64>(static_cast<quint32>(size.width())) << 32) | static_cast<quint32>(size.height())};
}

} // namespace

QPixmap paintedPixmap(IconPainter painter, QSize pixelSize) {
    // Kept to the end of the process: pixmaps may not outlive the application object.
    static auto& cache = *new QHash<Key, QPixmap>;
    const Key key = keyOf(painter, pixelSize);
    auto found = cache.constFind(key);
    if (found != cache.constEnd()) return *found;
    QPixmap pixmap = paint(painter, pixelSize);
    cache.insert(key, pixmap);
    return pixmap;
}

QIcon paintedIcon(IconPainter painter, int pixelSize) {
    static auto& cache = *new QHash<Key, QIcon>;
    const Key key = keyOf(painter, QSize(pixelSize, pixelSize));
    auto found = cache.constFind(key);
    if (found != cache.constEnd()) return *found;
    QIcon icon;
    for (int scale : {1, 2}) {
        QPixmap pixmap = paint(painter, QSize(pixelSize * scale, pixelSize * scale));
        pixmap.setDevicePixelRatio(scale);
        icon.addPixmap(pixmap);
    }
    cache.insert(key, icon);
    return icon;
}

} // namespace vantor
