#include "platform/forms/Icons.h"

#include <QPixmap>

namespace vantor {

QPixmap paintedPixmap(IconPainter painter, QSize pixelSize) {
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

QIcon paintedIcon(IconPainter painter, int pixelSize) {
    QIcon icon;
    for (int scale : {1, 2}) {
        QPixmap pixmap = paintedPixmap(painter, QSize(pixelSize * scale, pixelSize * scale));
        pixmap.setDevicePixelRatio(scale);
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace vantor
