#include "takeoff/TakeoffBackground.h"

#include "platform/forms/Fonts.h"
#include "platform/forms/Twips.h"
#include "takeoff/TakeoffState.h"
#include "takeoff/ValuePickers.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <array>

namespace vantor {

namespace {

const QColor kCaption(222, 232, 244);
const QColor kHeading(150, 205, 255);
const QColor kLength(255, 255, 255);  // the colours of the summary's length and weight labels
const QColor kWeight(255, 128, 128);

QFont captionFont(double pointSize, bool bold = false) {
    return screenFont(kDefaultScreenFamily, pointSize, bold);
}

// Where a value label puts its text: its top plus the ascent of the value font.
qreal valueBaseline(int topTwips) {
    return twipsToPixels(topTwips) + QFontMetricsF(captionFont(8.25, true)).ascent();
}

class Captions {
public:
    void at(qreal x, qreal baseline, const QString& text, const QFont& font, const QColor& colour) {
        list_.push_back({text, font, colour, QPointF(x, baseline)});
    }
    // A caption ending just left of a value label, on the label's baseline.
    void before(int labelLeftTwips, int labelTopTwips, const QString& text, const QFont& font,
                const QColor& colour = kCaption, int gap = 4) {
        const qreal right = twipsToPixels(labelLeftTwips) - gap;
        at(right - QFontMetricsF(font).horizontalAdvance(text), valueBaseline(labelTopTwips), text, font, colour);
    }
    std::vector<BackgroundCaption> take() { return std::move(list_); }

private:
    std::vector<BackgroundCaption> list_;
};

void summaryCaptions(Captions& c) {
    const QFont title = captionFont(8.25, true);
    const QFont small = captionFont(7);
    const QFont totals = captionFont(8);

    // The add and clear buttons stand left and right of the title.
    c.at(64, 20, QStringLiteral("สรุปผลการถอดแบบ"), title, kHeading);
    // Each diameter shows its length on the upper line and its weight on the lower one.
    c.at(64, 37, QStringLiteral("บน: ความยาว (ม.)"), small, kLength);
    c.at(148, 37, QStringLiteral("ล่าง: น้ำหนัก (กก.)"), small, kWeight);

    // The bar-size pickers write the diameters' texts, in RebarDiameters order.
    const QStringList diameters = findPickerByList(QStringLiteral("List2"))->texts;
    static constexpr std::array<int, 3> columns{600, 2040, 3360};
    static constexpr std::array<int, 5> lengthTops{840, 1560, 2280, 3000, 3650};
    static constexpr std::array<int, 5> weightTops{1080, 1800, 2520, 3240, 3840};
    for (int i = 0; i < kDiameterCount; ++i) {
        // The cell's name stands in the gap above its length label.
        c.at(twipsToPixels(columns[i % 3]), twipsToPixels(lengthTops[i / 3]) - 2,
             QStringLiteral("ขนาด %1 มม.").arg(diameters.value(i)), small, kHeading);
    }
    // The units of each line, in the margin left of the first column.
    for (std::size_t row = 0; row < lengthTops.size(); ++row) {
        c.before(columns[0], lengthTops[row], QStringLiteral("ม."), small, kLength);
        c.before(columns[0], weightTops[row], QStringLiteral("กก."), small, kWeight);
    }

    // The 40 mm weight's value runs to the second column; excavation's caption starts there.
    c.before(3000, 3940, QStringLiteral("ดินขุด (ลบ.ม.)"), small);
    c.before(2160, 4220, QStringLiteral("น้ำหนักเหล็กรวม (กก.)"), totals);
    c.before(2160, 4500, QStringLiteral("ลวดผูกเหล็ก (กก.)"), totals);
    c.before(2280, 4780, QStringLiteral("ไม้แบบ (ตร.ม.)"), totals);
    c.before(2400, 5060, QStringLiteral("ตะปู (กก.)"), totals);
    c.before(2160, 5360, QStringLiteral("คอนกรีต (ลบ.ม.)"), totals);
    c.before(2160, 5640, QStringLiteral("คอนกรีตหยาบ (ลบ.ม.)"), totals);
    c.before(2160, 5880, QStringLiteral("ทราย (ลบ.ม.)"), totals);
    c.before(2640, 6180, QStringLiteral("เข็ม (ต้น)"), totals);
}

void resultCaptions(Captions& c) {
    const QFont small = captionFont(7);
    const QFont captions = captionFont(7.5);
    // Three bar sets: the set, its bar size, then its total length.
    static constexpr std::array<int, 3> setTops{4200, 4440, 4680};
    for (std::size_t i = 0; i < setTops.size(); ++i) {
        // Narrow: the type picture and the price button stand just left of the sets.
        c.before(5160, setTops[i], QStringLiteral("ชุด%1").arg(QChar(u'1' + static_cast<char16_t>(i))), small,
                 kCaption, 2);
        c.before(6360, setTops[i], QStringLiteral("มม. ยาว (ม.)"), small);
    }
    c.before(6360, 4920, QStringLiteral("ดินขุด (ลบ.ม.)"), captions);
    c.before(6360, 5200, QStringLiteral("ไม้แบบ (ตร.ม.)"), captions);
    c.before(6360, 5460, QStringLiteral("คอนกรีต (ลบ.ม.)"), captions);
    c.before(6360, 5700, QStringLiteral("คอนกรีตหยาบ (ลบ.ม.)"), captions);
    c.before(6360, 5960, QStringLiteral("ทราย (ลบ.ม.)"), captions);
    c.before(6360, 6200, QStringLiteral("เข็ม (ต้น)"), captions);
}

void panel(QPainter& p, const QRectF& area, const QColor& fill) {
    p.save();
    p.setPen(QPen(QColor(90, 130, 180), 1));
    p.setBrush(fill);
    p.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    p.restore();
}

} // namespace

QRectF BackgroundCaption::bounds() const {
    return QFontMetricsF(font).tightBoundingRect(text).translated(origin);
}

std::vector<BackgroundCaption> takeoffCaptions() {
    Captions c;
    c.at(twipsToPixels(4680), 22, QStringLiteral("ข้อมูลโครงสร้าง"), captionFont(8.25, true), kHeading);
    summaryCaptions(c);
    resultCaptions(c);
    return c.take();
}

void paintTakeoffBackground(QPainter& p) {
    const QSize client = twipsSize(9480, 6795);
    QLinearGradient ground(0, 0, 0, client.height());
    ground.setColorAt(0, QColor(20, 44, 78));
    ground.setColorAt(1, QColor(10, 24, 48));
    p.fillRect(QRect(QPoint(0, 0), client), ground);

    // The summary, input, item result and button areas.
    const qreal split = twipsToPixels(4500), resultLeft = twipsToPixels(4140), resultTop = twipsToPixels(4170);
    const qreal column = twipsToPixels(8000);
    panel(p, QRectF(3, 3, split - 6, client.height() - 6), QColor(26, 56, 96));
    panel(p, QRectF(split, 3, column - split - 3, resultTop - 3), QColor(30, 62, 104));
    panel(p, QRectF(resultLeft, resultTop, column - resultLeft - 3, client.height() - resultTop - 3),
          QColor(26, 56, 96));
    panel(p, QRectF(column, 3, client.width() - column - 3, client.height() - 6), QColor(16, 36, 64));

    for (const BackgroundCaption& caption : takeoffCaptions()) {
        p.setFont(caption.font);
        p.setPen(caption.colour);
        p.drawText(caption.origin, caption.text);
    }
}

} // namespace vantor
