#pragma once

#include <QImage>
#include <QLabel>
#include <QRect>

namespace vantor::test {

// Where a transparent label's glyphs actually fall, in its parent's coordinates: what the
// user reads, rather than the label's click area.
inline QRect inkOf(QLabel* label) {
    QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) ink |= QRect(x, y, 1, 1);
    return ink.translated(label->pos());
}

} // namespace vantor::test
