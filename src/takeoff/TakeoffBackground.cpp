#include "takeoff/TakeoffBackground.h"

#include "platform/forms/Fonts.h"
#include "platform/forms/Twips.h"
#include "takeoff/TakeoffLayout.h"
#include "takeoff/ValuePickers.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

namespace vantor {

namespace {

const QColor kCaption(222, 232, 244);
const QColor kHeading(150, 205, 255);

QFont captionFont(double pointSize, bool bold = false) {
    return screenFont(kDefaultScreenFamily, pointSize, bold);
}

// Where a value label puts its text: its top plus the ascent of the value font.
qreal valueBaseline(int topTwips) {
    return twipsToPixels(topTwips) + QFontMetricsF(captionFont(8.25, true)).ascent();
}

class Captions {
public:
    void at(qreal x, qreal baseline, const QString& text, const QFont& font, const QColor& colour,
            const QString& control = {}) {
        list_.push_back({text, font, colour, QPointF(x, baseline), control});
    }
    // A value label's caption, ending just left of the label, on the label's baseline.
    void before(const ValueLabelLayout& label) {
        if (label.caption.isEmpty()) return;
        const QFont font = captionFont(label.captionPoints);
        const qreal right = twipsToPixels(label.left) - label.captionGap;
        at(right - QFontMetricsF(font).horizontalAdvance(label.caption), valueBaseline(label.top), label.caption,
           font, label.captionColour.isValid() ? label.captionColour : kCaption, label.name);
    }
    std::vector<PictureCaption> take() { return std::move(list_); }

private:
    std::vector<PictureCaption> list_;
};

void summaryCaptions(Captions& c) {
    const QFont title = captionFont(8.25, true);
    const QFont small = captionFont(7);

    // The add and clear buttons stand left and right of the title.
    c.at(64, 20, QStringLiteral("สรุปผลการถอดแบบ"), title, kHeading);
    // Each diameter shows its length on the upper line and its weight on the lower one,
    // each line in its labels' colour.
    auto colourOf = [](SummaryQuantity::Kind kind) {
        for (const SummaryLabelLayout& row : summaryLabelLayouts())
            if (row.shows.kind == kind) return row.label.colour;
        return kCaption;
    };
    c.at(64, 37, QStringLiteral("บน: ความยาว (ม.)"), small, colourOf(SummaryQuantity::Length));
    c.at(148, 37, QStringLiteral("ล่าง: น้ำหนัก (กก.)"), small, colourOf(SummaryQuantity::Weight));

    // The bar-size pickers write the diameters' texts, in RebarDiameters order.
    const QStringList diameters = findPickerByList(QStringLiteral("List2"))->texts;
    for (const SummaryLabelLayout& row : summaryLabelLayouts()) {
        const ValueLabelLayout& label = row.label;
        c.before(label);
        // The cell's name stands in the gap above its length label.
        if (row.shows.kind == SummaryQuantity::Length)
            c.at(twipsToPixels(label.left), twipsToPixels(label.top) - 2,
                 QStringLiteral("ขนาด %1 มม.").arg(diameters.value(row.shows.diameter)), small, kHeading, label.name);
    }
}

void resultCaptions(Captions& c) {
    for (const ResultLabelLayout& row : resultLabelLayouts()) c.before(row.label);
}

// The background's areas, each with its fill, in pixels of the client area.
struct Area {
    QRectF rect;
    QColor fill;
};
std::vector<Area> areas() {
    const QSize client = twipsSize(kTakeoffWidth, kTakeoffHeight);
    const QRectF input = takeoffInputArea();
    const qreal split = input.left(), resultLeft = twipsToPixels(4140), resultTop = input.bottom();
    const qreal column = twipsToPixels(8000);
    return {{QRectF(3, 3, split - 6, client.height() - 6), QColor(26, 56, 96)},
            {input, QColor(30, 62, 104)},
            {QRectF(resultLeft, resultTop, column - resultLeft - 3, client.height() - resultTop - 3), QColor(26, 56, 96)},
            {QRectF(column, 3, client.width() - column - 3, client.height() - 6), QColor(16, 36, 64)}};
}

void roundedArea(QPainter& p, const QRectF& area) { p.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6); }

} // namespace

std::vector<PictureCaption> takeoffCaptions() {
    Captions c;
    c.at(twipsToPixels(4680), 22, QStringLiteral("ข้อมูลโครงสร้าง"), captionFont(8.25, true), kHeading);
    summaryCaptions(c);
    resultCaptions(c);
    return c.take();
}

QRectF takeoffInputArea() {
    // Its left edge keeps clear of the depth prompt, which stands further left than the others.
    const qreal left = twipsToPixels(4440), top = 3;
    return QRectF(left, top, twipsToPixels(8000) - 3 - left, twipsToPixels(4170) - top);
}

void paintTakeoffBackground(QPainter& p) {
    const QSize client = twipsSize(kTakeoffWidth, kTakeoffHeight);
    QLinearGradient ground(0, 0, 0, client.height());
    ground.setColorAt(0, QColor(20, 44, 78));
    ground.setColorAt(1, QColor(10, 24, 48));
    p.fillRect(QRect(QPoint(0, 0), client), ground);

    // The summary, input, item result and button areas.
    p.save();
    p.setPen(Qt::NoPen);
    for (const Area& area : areas()) {
        p.setBrush(area.fill);
        roundedArea(p, area.rect);
    }
    p.restore();
    paintTakeoffRules(p);
    paintCaptions(p, takeoffCaptions());
}

void paintTakeoffRules(QPainter& p) {
    p.save();
    p.setPen(QPen(QColor(90, 130, 180), 1));
    p.setBrush(Qt::NoBrush);
    for (const Area& area : areas()) roundedArea(p, area.rect);
    p.restore();
}

} // namespace vantor
