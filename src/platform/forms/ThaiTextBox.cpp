#include "platform/forms/ThaiTextBox.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>
#include <utility>

namespace vantor {

namespace {

// Thai at its tallest: consonants with a vowel and a tone mark above, and lower vowels
// with a tone mark under a consonant and under one that keeps its tail.
const QString kStackedThai = QStringLiteral("ปั้ตั้งที่ชั้นผู้ฟื้ญูฐู");

// The smallest size a box's font is brought down to: below it Thai is no longer readable,
// and a box that low lets its marks run on.
constexpr double kSmallestPoints = 5.0;
constexpr double kPointStep = 0.25;

// The pixel rows the stacked Thai inks in a font, above (negative) and below its baseline
// row, as the screen draws it: its hinting moves the marks by a row from where the
// outlines alone would put them.
struct Ink {
    int top = 0, bottom = 0;
};

// A pixel this much darker than the white behind it is ink.
constexpr int kInkThreshold = 40;

Ink stackedInk(const QFont& font) {
    static QHash<QString, Ink> measured;
    const QString key = font.key();
    auto found = measured.constFind(key);
    if (found != measured.constEnd()) return *found;

    const QFontMetrics metrics(font);
    const int baseline = 2 * metrics.height();
    QImage image(metrics.horizontalAdvance(kStackedThai) + 20, 4 * metrics.height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(10, baseline), kStackedThai);
    }
    Ink ink{0, 0};
    bool any = false;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (255 - qGray(row[x]) < kInkThreshold) continue;
            if (!any) ink.top = y - baseline;
            ink.bottom = y - baseline;
            any = true;
            break;
        }
    }
    measured.insert(key, ink);
    return ink;
}

// The box's text rectangle inside its frame, as the style gives it.
QRect frameInterior(const QLineEdit& box) {
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.rect();
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    return box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
}

struct Placement {
    bool found = false;
    int top = 0, bottom = 0;  // text margins
};

// The text margins that keep the ink a pixel clear of the interior's top and bottom and
// inside the box's clip (the interior less the margins), the ink as near the middle as
// whole pixels allow. A line edit centres its line of font height in that clip.
Placement placeInk(const QRect& interior, const QFontMetrics& metrics, const Ink& ink) {
    const int height = interior.height();
    Placement best;
    int bestImbalance = 0;
    const int lineHeight = std::max(metrics.height(), metrics.boundingRect(kStackedThai).height());
    for (int top = 0; top <= height / 2; ++top) {
        for (int bottom = 0; bottom <= height / 2; ++bottom) {
            const int clipTop = interior.y() + top;
            const int clipBottom = interior.y() + height - bottom;  // exclusive
            const int lineTop = clipTop + (clipBottom - clipTop - lineHeight + 1) / 2;
            const int baseline = lineTop + metrics.ascent();
            const int inkTop = baseline + ink.top;        // first row with ink
            const int inkBottom = baseline + ink.bottom;  // last row with ink
            if (inkTop <= interior.top() || inkBottom >= interior.bottom()) continue;
            if (inkTop < clipTop || inkBottom >= clipBottom) continue;
            const int imbalance = std::abs((inkTop - interior.top()) - (interior.bottom() - inkBottom));
            // A box that fits as it is keeps its own placement.
            if (top == 0 && bottom == 0) return {true, 0, 0};
            if (!best.found || imbalance < bestImbalance) {
                best = {true, top, bottom};
                bestImbalance = imbalance;
            }
        }
    }
    return best;
}

} // namespace

void fitThaiMarks(QLineEdit& box) {
    const QRect interior = frameInterior(box);
    // Every opening builds the same boxes again: the fit of a font in an interior is found
    // once per run (measuring the stacked Thai size by size was most of a reopening).
    struct Fit {
        bool found = false;
        double points = 0;
        Placement placement;
    };
    static QHash<std::pair<QFont, QRect>, Fit> fits;
    const std::pair<QFont, QRect> key{box.font(), interior};
    auto known = fits.constFind(key);
    if (known == fits.constEnd()) {
        Fit fit;
        QFont font = box.font();
        for (double points = font.pointSizeF(); points >= kSmallestPoints - 1e-9; points -= kPointStep) {
            font.setPointSizeF(points);
            const Placement placement = placeInk(interior, QFontMetrics(font, &box), stackedInk(font));
            if (!placement.found) continue;
            fit = {true, points, placement};
            break;
        }
        known = fits.insert(key, fit);
    }
    if (!known->found) return;
    QFont font = box.font();
    font.setPointSizeF(known->points);
    box.setFont(font);
    box.setTextMargins(0, known->placement.top, 0, known->placement.bottom);
}

} // namespace vantor
