/*
 * Paints each catalogue picture with QPainter and pairs it with its text in constant entries that
 * callers fetch by number. Each painter function opens a PictureCanvas, which saves the painter,
 * centres and scales a canvas of px(width) by px(height) into the caller's box and restores
 * everything when the function returns, so all drawing uses fixed canvas coordinates whatever the
 * box. Pen and brush are shared painter state: outlined, bar and the direct setPen/setBrush calls
 * set them just before each shape, and the next draw call uses whatever was set last.
 * CatalogueProduct numbers the products from 1; CatalogueIntroduction returns the introduction
 * entry.
 */
#include "accessories/CatalogueContent.h"

#include "platform/forms/IconKit.h"

#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <stdexcept>

// The catalogue's content: nine plain construction products and an introduction, each
// drawn here on a canvas of its picture's own size in pixels (twips / 15).
namespace vantor {

namespace {

// The palette shared by every painter; darker and lighter variants are derived from these at the
// point of use.
const QColor kEdge(60, 60, 60);
const QColor kConcrete(180, 180, 172);
const QColor kConcreteDark(140, 140, 134);
const QColor kSteel(95, 100, 112);
const QColor kSteelLight(160, 166, 178);
const QColor kBrick(182, 82, 50);
const QColor kGround(150, 100, 55);
const QColor kGrass(96, 150, 70);
const QColor kPaper(238, 228, 200);
const QColor kBand(40, 90, 170);
const QColor kTruck(230, 160, 40);
const QColor kTile(200, 90, 60);

// Maps a canvas of the given size into the box, centred and in proportion, for its lifetime.
class PictureCanvas {
public:
    // Example: a 300 x 200 box and the cement canvas of 200 x 240 give scale = min(1.5, 0.833) =
    // 0.833, a drawn size of 166.7 x 200, and an offset of (66.7, 0), so the picture is centred
    // across and fills the height.
    PictureCanvas(QPainter& p, const QRectF& box, qreal width, qreal height) : p_(p) {
        // The save comes before the hint and transform change so that the destructor's restore
        // undoes them, along with any pen and brush the painter function sets.
        p_.save();
        p_.setRenderHint(QPainter::Antialiasing);
        const qreal scale = std::min(box.width() / width, box.height() / height);
        p_.translate(box.left() + (box.width() - width * scale) / 2, box.top() + (box.height() - height * scale) / 2);
        p_.scale(scale, scale);
    }
    // Runs at the end of the painter function's scope, so nothing set while drawing leaks into the
    // caller's painter.
    ~PictureCanvas() { p_.restore(); }
    // A copy would restore the painter a second time, popping a state it never saved.
    PictureCanvas(const PictureCanvas&) = delete;
    PictureCanvas& operator=(const PictureCanvas&) = delete;

private:
    QPainter& p_;
};

// Sets the edge pen and the fill together; every closed shape after it uses both until the next
// call changes them.
void outlined(QPainter& p, const QColor& fill, qreal width = 2) {
    p.setPen(iconPen(kEdge, width));
    p.setBrush(fill);
}

// A bar seen from the side, with the ribs of a deformed bar when ribbed.
void bar(QPainter& p, QPointF from, QPointF to, qreal thickness, bool ribbed) {
    p.setPen(iconPen(kSteel, thickness));
    p.drawLine(from, to);
    p.setPen(iconPen(kSteelLight, thickness * 0.3));
    p.drawLine(from - QPointF(0, thickness * 0.2), to - QPointF(0, thickness * 0.2));
    if (!ribbed) return;
    p.setPen(iconPen(kEdge, 1.2));
    const QLineF line(from, to);
    // Ribs run from 3 % to below 98 % of the length in steps of 3.5 %, about 28 slanted strokes,
    // each leaning 0.3 thickness across and 0.5 thickness down.
    for (qreal t = 0.03; t < 0.98; t += 0.035) {
        const QPointF c = line.pointAt(t);
        p.drawLine(c + QPointF(-thickness * 0.3, -thickness * 0.5), c + QPointF(thickness * 0.3, thickness * 0.5));
    }
}

// The picture sizes, in twips; each painter's canvas is the same size in pixels.
constexpr int kIntroW = 4095, kIntroH = 3990;
// At 15 twips per pixel these give canvases such as 3000 x 3600 twips -> 200 x 240 px.
constexpr int kCementW = 3000, kCementH = 3600;
constexpr int kRibbedW = 3450, kRibbedH = 2700;
constexpr int kRoundW = 3450, kRoundH = 2400;
constexpr int kBlockW = 3300, kBlockH = 2700;
constexpr int kBrickW = 3150, kBrickH = 2550;
constexpr int kMixerW = 3450, kMixerH = 2850;
constexpr int kTileW = 3300, kTileH = 2700;
constexpr int kPileW = 3450, kPileH = 2100;
constexpr int kWireW = 3000, kWireH = 3000;

// Divides by 15.0 so odd twip counts keep their fraction: 4095 -> 273.
constexpr qreal px(int twips) { return twips / 15.0; }

// A frame of columns and beams going up on a site, with materials at its foot. The top
// right of the picture stays empty: the introduction's lines stand there.
void introduction(QPainter& p, const QRectF& box) {
    // The introduction canvas is 273 x 266 px.
    const qreal w = px(kIntroW), h = px(kIntroH);
    PictureCanvas c(p, box, w, h);
    p.setPen(Qt::NoPen);
    p.setBrush(kGrass);
    // A 10 px grass strip from h - 40 to h - 30 sits on 30 px of ground reaching the bottom edge.
    p.drawRect(QRectF(0, h - 40, w, 10));
    p.setBrush(kGround);
    p.drawRect(QRectF(0, h - 30, w, 30));
    // columns, beams and slabs of two storeys
    for (qreal x : {20.0, 85.0, 150.0}) {
        outlined(p, kConcrete);
        // Height h - 136 from y 96 ends at h - 40, so each column stands on the top of the grass
        // strip.
        p.drawRect(QRectF(x, 96, 14, h - 136));
    }
    for (qreal y : {90.0, 160.0}) {
        outlined(p, kConcreteDark);
        p.drawRect(QRectF(12, y, 160, 12));
    }
    // bars waiting above the top floor
    for (qreal x : {22.0, 30.0, 87.0, 95.0, 152.0, 160.0})
        bar(p, QPointF(x, 90), QPointF(x, 58), 3, false);
    // formwork props under the top slab
    p.setPen(iconPen(QColor(150, 110, 60), 3));
    for (qreal x : {48.0, 62.0, 113.0, 127.0}) p.drawLine(QPointF(x, 102), QPointF(x, 160));
    // a cement bag, a stack of bricks and a bundle of bars at the foot
    outlined(p, kPaper);
    p.drawRoundedRect(QRectF(178, h - 66, 30, 26), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(kBand);
    p.drawRect(QRectF(179, h - 58, 28, 7));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            outlined(p, kBrick, 1.2);
            // Odd rows shift 4 px right and each row rises 8 px, giving a bonded stack of three
            // rows.
            p.drawRect(QRectF(214 + col * 16 + (row % 2) * 4, h - 48 - row * 8, 16, 8));
        }
    // Four ribbed bars 3 px apart lie across the foot from x 100 to 200.
    for (int i = 0; i < 4; ++i) bar(p, QPointF(100, h - 44 + i * 3), QPointF(200, h - 44 + i * 3), 2.5, true);
}

void cementBag(QPainter& p, const QRectF& box) {
    // A 200 x 240 px canvas; the bag outline curves in at the top and bulges at the bottom through
    // two quadratic segments.
    const qreal w = px(kCementW), h = px(kCementH);
    PictureCanvas c(p, box, w, h);
    QPainterPath bag;
    bag.moveTo(40, 30);
    bag.quadTo(100, 10, 160, 30);
    bag.lineTo(175, 215);
    bag.quadTo(100, 235, 25, 215);
    bag.closeSubpath();
    outlined(p, kPaper, 3);
    p.drawPath(bag);
    p.setPen(Qt::NoPen);
    p.setBrush(kBand);
    p.drawRect(QRectF(36, 90, 130, 44));
    // the valve in the corner and a stamped sack weight
    outlined(p, QColor(210, 200, 170), 2);
    p.drawRect(QRectF(130, 34, 22, 14));
    // The weight text is placed in the same rectangle as the blue band, so it reads on the band.
    drawGlyphs(p, QRectF(36, 90, 130, 44), QStringLiteral("50 kg"), QColor(255, 255, 255), 28);
    p.setPen(iconPen(QColor(190, 180, 150), 2));
    p.drawLine(QPointF(50, 160), QPointF(150, 160));
    p.drawLine(QPointF(50, 175), QPointF(150, 175));
}

// Spreads count bars evenly from a quarter to three quarters of the height, each sloping up 20 px
// from left to right; with count 6 the step is h * 0.5 / 5, so 180 px gives y = 45, 63, ... 135.
void bundle(QPainter& p, qreal w, qreal h, int count, qreal thickness, bool ribbed) {
    for (int i = 0; i < count; ++i) {
        const qreal y = h * 0.25 + i * (h * 0.5 / (count - 1));
        bar(p, QPointF(12, y + 10), QPointF(w - 12, y - 10), thickness, ribbed);
    }
    // tie wire round the bundle
    p.setPen(iconPen(QColor(70, 70, 70), 3));
    // Two tie wires at 30 % and 70 % of the width cross every bar from 18 % to 80 % of the height.
    for (qreal x : {w * 0.3, w * 0.7}) p.drawLine(QPointF(x, h * 0.18), QPointF(x, h * 0.8));
}

void ribbedBars(QPainter& p, const QRectF& box) {
    const qreal w = px(kRibbedW), h = px(kRibbedH);
    PictureCanvas c(p, box, w, h);
    // Ribbed bars are thicker than the round ones below (9 px against 7 px) on a 230 x 180 canvas.
    bundle(p, w, h, 6, 9, true);
}

void roundBars(QPainter& p, const QRectF& box) {
    const qreal w = px(kRoundW), h = px(kRoundH);
    PictureCanvas c(p, box, w, h);
    bundle(p, w, h, 6, 7, false);
    // a stirrup bent from round bar
    p.setPen(iconPen(kSteel, 4));
    p.setBrush(Qt::NoBrush);
    // On the 230 x 160 canvas the stirrup's corner lands at about (96.6, 99.2), over the lower
    // bars.
    p.drawRoundedRect(QRectF(w * 0.42, h * 0.62, 40, 46), 5, 5);
}

void concreteBlock(QPainter& p, const QRectF& box) {
    const qreal w = px(kBlockW), h = px(kBlockH);
    PictureCanvas c(p, box, w, h);
    // a hollow block in three quarters view
    const QPolygonF top({{30, 60}, {150, 30}, {200, 60}, {80, 90}});
    const QPolygonF front({{30, 60}, {80, 90}, {80, 160}, {30, 130}});
    const QPolygonF side({{80, 90}, {200, 60}, {200, 130}, {80, 160}});
    outlined(p, kConcrete, 2.5);
    p.drawPolygon(top);
    outlined(p, kConcreteDark, 2.5);
    p.drawPolygon(front);
    outlined(p, QColor(160, 160, 152), 2.5);
    p.drawPolygon(side);
    // the two cores seen from the top
    outlined(p, QColor(90, 90, 86), 2);
    p.drawPolygon(QPolygonF({{70, 58}, {100, 50}, {112, 58}, {82, 66}}));
    p.drawPolygon(QPolygonF({{118, 46}, {148, 38}, {160, 46}, {130, 54}}));
}

void clayBricks(QPainter& p, const QRectF& box) {
    const qreal w = px(kBrickW), h = px(kBrickH);
    PictureCanvas c(p, box, w, h);
    // On the 210 x 170 canvas the check x + 42 > 200 drops the fourth brick of odd rows (x = 167)
    // but keeps it on even rows (x = 146), giving a staggered wall of rows from y 116 up to y 20.
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 4; ++col) {
            const qreal x = 20 + col * 42 + (row % 2) * 21;
            if (x + 42 > w - 10) continue;
            outlined(p, row % 2 ? kBrick : kBrick.darker(110), 1.5);
            p.drawRect(QRectF(x, h - 30 - (row + 1) * 24, 42, 24));
        }
    p.setPen(Qt::NoPen);
    p.setBrush(kGround);
    // The ground is drawn last; the bricks end at h - 30, so it covers none of them.
    p.drawRect(QRectF(0, h - 30, w, 30));
}

void mixerTruck(QPainter& p, const QRectF& box) {
    // The wheels at y 152 with radius 17 reach y 169 on this 230 x 190 canvas; the hubs are drawn
    // after the tyres so they stay on top.
    const qreal w = px(kMixerW), h = px(kMixerH);
    PictureCanvas c(p, box, w, h);
    outlined(p, kSteelLight, 2.5);
    p.drawRect(QRectF(14, 126, 200, 20));  // the chassis
    outlined(p, kTruck, 2.5);
    p.drawPolygon(QPolygonF({{160, 70}, {200, 70}, {214, 100}, {214, 126}, {160, 126}}));  // the cab
    outlined(p, QColor(200, 230, 250), 2);
    p.drawPolygon(QPolygonF({{168, 78}, {196, 78}, {206, 100}, {168, 100}}));
    // the drum, striped to show it turns
    outlined(p, QColor(235, 235, 235), 2.5);
    p.drawEllipse(QRectF(20, 50, 136, 80));
    p.setPen(iconPen(kTruck, 6));
    for (qreal x : {50.0, 82.0, 114.0}) p.drawLine(QPointF(x, 56), QPointF(x + 24, 124));
    p.setPen(iconPen(kEdge, 3));
    p.drawLine(QPointF(20, 90), QPointF(8, 120));  // the chute
    outlined(p, QColor(40, 40, 40), 2);
    for (qreal x : {50.0, 110.0, 186.0}) p.drawEllipse(QPointF(x, 152), 17, 17);
    outlined(p, QColor(170, 170, 170), 1);
    for (qreal x : {50.0, 110.0, 186.0}) p.drawEllipse(QPointF(x, 152), 6, 6);
}

void roofTiles(QPainter& p, const QRectF& box) {
    const qreal w = px(kTileW), h = px(kTileH);
    PictureCanvas c(p, box, w, h);
    // overlapping corrugated sheets on a slope
    for (int row = 0; row < 3; ++row) {
        const qreal top = 30 + row * 44;
        QPainterPath sheet;
        sheet.moveTo(20, top + 40);
        for (int wave = 0; wave < 6; ++wave) {
            const qreal x = 20 + wave * 30;
            sheet.quadTo(x + 7.5, top + 22, x + 15, top + 40);
            sheet.quadTo(x + 22.5, top + 58, x + 30, top + 40);
        }
        sheet.lineTo(200, top + 70);
        sheet.lineTo(20, top + 70);
        sheet.closeSubpath();
        outlined(p, row % 2 ? kTile : kTile.lighter(115), 2);
        p.drawPath(sheet);
    }
}

void concretePile(QPainter& p, const QRectF& box) {
    const qreal w = px(kPileW), h = px(kPileH);
    PictureCanvas c(p, box, w, h);
    // a long prestressed pile with its I-shaped end in view
    outlined(p, kConcrete, 2.5);
    p.drawRect(QRectF(60, 48, 160, 44));
    outlined(p, kConcreteDark, 2.5);
    // The I-shaped end is 50 px wide (x 10 to 60) and 80 px tall; its right edge meets the body
    // rectangle at x 60.
    p.drawPolygon(QPolygonF({{10, 30}, {60, 30}, {60, 46}, {44, 52}, {44, 88}, {60, 94},
                             {60, 110}, {10, 110}, {10, 94}, {26, 88}, {26, 52}, {10, 46}}));
    p.setPen(Qt::NoPen);
    p.setBrush(kSteel);
    // Four strands sit in the flanges and one in the web's centre.
    for (QPointF strand : {QPointF(18, 38), QPointF(52, 38), QPointF(18, 102), QPointF(52, 102), QPointF(35, 70)})
        p.drawEllipse(strand, 3, 3);
    p.setPen(iconPen(kConcreteDark, 1.5));
    p.drawLine(QPointF(60, 70), QPointF(220, 70));
}

void tieWireAndNails(QPainter& p, const QRectF& box) {
    const qreal w = px(kWireW), h = px(kWireH);
    PictureCanvas c(p, box, w, h);
    // a coil of tie wire
    p.setBrush(Qt::NoBrush);
    // Seven nested ellipses shrink 4 px across and 3 px down per turn while their corner moves in,
    // alternating dark and light steel.
    for (int i = 0; i < 7; ++i) {
        p.setPen(iconPen(i % 2 ? kSteelLight : kSteel, 3));
        p.drawEllipse(QRectF(20 + i * 2, 20 + i * 1.5, 110 - i * 4, 90 - i * 3));
    }
    // nails of three lengths
    const struct { qreal x, length; } nails[] = {{120, 60}, {145, 80}, {172, 100}};
    // Every nail ends at y 180 with a 10 px point below it; its head is a 16 px crossbar at 180 -
    // length.
    for (const auto& nail : nails) {
        p.setPen(iconPen(kSteel, 5));
        p.drawLine(QPointF(nail.x, 180 - nail.length), QPointF(nail.x, 180));
        p.setPen(iconPen(kSteel, 3));
        p.drawLine(QPointF(nail.x - 8, 180 - nail.length), QPointF(nail.x + 8, 180 - nail.length));
        outlined(p, kSteel, 1);
        p.drawPolygon(QPolygonF({{nail.x - 2.5, 180}, {nail.x + 2.5, 180}, {nail.x, 190}}));
    }
}

// The introduction's last string is empty.
const CatalogueEntry kIntroduction{introduction, kIntroW, kIntroH,
                                   {QStringLiteral("แคตตาล็อกผลิตภัณฑ์"),
                                    QStringLiteral("วัสดุก่อสร้างทั่วไป 9 รายการ (ตัวอย่าง)"),
                                    QStringLiteral("กดปุ่มด้านล่างเพื่อดูสินค้า")},
                                   QString()};

// Products are stored in the order CatalogueProduct numbers them: entry n is element n - 1.
const std::array<CatalogueEntry, kCatalogueEntries> kProducts{{
    {cementBag, kCementW, kCementH,
     {QStringLiteral("ปูนซีเมนต์ปอร์ตแลนด์"), QStringLiteral("บรรจุถุงละ 50 กิโลกรัม"),
      QStringLiteral("งานโครงสร้างทั่วไป")},
     QStringLiteral("ปูนซีเมนต์")},
    {ribbedBars, kRibbedW, kRibbedH,
     {QStringLiteral("เหล็กข้ออ้อย"), QStringLiteral("ยาวเส้นละ 10 เมตร ขนาด 12 - 25 มม."),
      QStringLiteral("เสริมคาน เสา และฐานราก")},
     QStringLiteral("เหล็กข้ออ้อย")},
    {roundBars, kRoundW, kRoundH,
     {QStringLiteral("เหล็กเส้นกลม"), QStringLiteral("ยาวเส้นละ 10 เมตร ขนาด 6 และ 9 มม."),
      QStringLiteral("ทำเหล็กปลอกและเสริมพื้น")},
     QStringLiteral("เหล็กเส้นกลม")},
    {concreteBlock, kBlockW, kBlockH,
     {QStringLiteral("คอนกรีตบล็อก"), QStringLiteral("ขนาด 19 x 39 x 7 ซม."),
      QStringLiteral("ก่อผนังภายในและภายนอก")},
     QStringLiteral("คอนกรีตบล็อก")},
    {clayBricks, kBrickW, kBrickH,
     {QStringLiteral("อิฐมอญ"), QStringLiteral("ขนาด 6 x 14 x 3 ซม."), QStringLiteral("ก่อผนังและงานตกแต่ง")},
     QStringLiteral("อิฐมอญ")},
    {mixerTruck, kMixerW, kMixerH,
     {QStringLiteral("คอนกรีตผสมเสร็จ"), QStringLiteral("ส่งถึงหน้างานด้วยรถโม่"),
      QStringLiteral("เทพื้น คาน และเสา")},
     QStringLiteral("คอนกรีตผสมเสร็จ")},
    {roofTiles, kTileW, kTileH,
     {QStringLiteral("กระเบื้องมุงหลังคา"), QStringLiteral("แผ่นลอนคู่ ยาว 1.20 เมตร"),
      QStringLiteral("มุงหลังคาบ้านพักอาศัย")},
     QStringLiteral("กระเบื้องมุงหลังคา")},
    {concretePile, kPileW, kPileH,
     {QStringLiteral("เสาเข็มคอนกรีตอัดแรง"), QStringLiteral("หน้าตัดรูปตัวไอ ยาว 6 - 12 เมตร"),
      QStringLiteral("รับน้ำหนักฐานราก")},
     QStringLiteral("เสาเข็มคอนกรีต")},
    {tieWireAndNails, kWireW, kWireH,
     {QStringLiteral("ลวดผูกเหล็กและตะปู"), QStringLiteral("ลวดเบอร์ 18 ตะปูยาว 1 - 4 นิ้ว"),
      QStringLiteral("ผูกเหล็กเสริมและตอกแบบหล่อ")},
     QStringLiteral("ลวดผูกเหล็กและตะปู")},
}};

} // namespace

const CatalogueEntry& CatalogueIntroduction() { return kIntroduction; }

const CatalogueEntry& CatalogueProduct(int entry) {
    // Numbers run from 1; 0, negatives and anything above kCatalogueEntries throw
    // std::out_of_range instead of indexing out of the array, while entry 1 gives the cement bag.
    if (entry < 1 || entry > kCatalogueEntries) throw std::out_of_range("no catalogue entry of that number");
    return kProducts[static_cast<std::size_t>(entry - 1)];
}

} // namespace vantor
