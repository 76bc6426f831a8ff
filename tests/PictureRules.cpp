/*
 * Checks a painted picture's captions against its rules by painting the rules, and then each
 * caption alone, on transparent layers of the same size with the same antialiasing. A caption
 * fails when its ink box holds any rule pixel whose alpha reaches the threshold. Because the whole
 * box is tested, not only the glyph pixels, a rule passing through a gap between letters fails
 * too.
 */
#include "PictureRules.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace vantor::test {

namespace {

// A pixel this opaque is ink, or rule.
constexpr int kInkAlpha = 40;

// ARGB32 without premultiplication, so qAlpha reads the opacity directly.
QImage layer(QSize size, const std::function<void(QPainter&)>& paint) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paint(painter);
    return image;
}

// The smallest rectangle that holds every inked pixel of the picture.
QRect inkBox(const QImage& image) {
    // Starts null, and each pixel at or above the threshold widens it by union. A picture with no
    // such pixel returns an empty rectangle.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) >= kInkAlpha) box |= QRect(x, y, 1, 1);
    }
    return box;
}

} // namespace

void expectNoRuleCrossesACaption(QSize size, const std::function<void(QPainter&)>& paintRules,
                                 const std::vector<PictureCaption>& captions, const std::string& what) {
    const QImage rules = layer(size, paintRules);
    // Stops the test if the rules painted nothing, because an empty rule layer would let every
    // caption pass.
    ASSERT_FALSE(inkBox(rules).isEmpty()) << what << ": no rules painted";
    for (const PictureCaption& caption : captions) {
        const std::string name = what + ": \"" + caption.text.toStdString() + "\"";
        const QRect ink = inkBox(layer(size, [&caption](QPainter& p) { caption.paint(p); }));
        EXPECT_FALSE(ink.isEmpty()) << name << " inks nothing";
        int crossed = 0;
        QPoint first;
        // Scans the caption's ink box, which lies within the picture, so every pixel read from the
        // rule layer exists.
        for (int y = ink.top(); y <= ink.bottom(); ++y)
            for (int x = ink.left(); x <= ink.right(); ++x)
                if (qAlpha(rules.pixel(x, y)) >= kInkAlpha && crossed++ == 0) first = QPoint(x, y);
        EXPECT_EQ(crossed, 0) << name << " inks the pixels from (" << ink.left() << ", " << ink.top() << ") to ("
                              << ink.right() << ", " << ink.bottom() << "), " << crossed
                              << " of them a rule's, the first at (" << first.x() << ", " << first.y() << ")";
    }
}

} // namespace vantor::test
