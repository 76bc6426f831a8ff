#include "quotation/ESTBackground.h"

#include "platform/forms/Fonts.h"
#include "platform/forms/Twips.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <utility>

namespace vantor {

namespace {

const QColor kPaper(250, 248, 236);
const QColor kPaperEdge(120, 110, 90);
const QColor kTitle(20, 40, 120);
const QColor kCaption(30, 30, 30);
const QColor kRemark(128, 0, 0);
const QColor kRowRule(110, 170, 110);

QFont captionFont(double pointSize, bool bold = false) {
    return screenFont(kDefaultScreenFamily, pointSize, bold);
}

QRectF pixels(const TwipsRect& r) {
    return QRectF(twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width), twipsToPixels(r.height));
}

// The captions of one picture, placed against the controls' rectangles.
class Captions {
public:
    void at(qreal x, qreal baseline, const QString& text, const QFont& font, const QColor& colour) {
        list_.push_back({text, font, colour, QPointF(x, baseline)});
    }
    // Centred over [left, right], its lowest marks just above top; condensed when it is
    // wider than that.
    void above(qreal left, qreal right, qreal top, const QString& text, QFont font, const QColor& colour) {
        const qreal room = right - left - 2;
        const qreal natural = QFontMetricsF(font).horizontalAdvance(text);
        if (natural > room) font.setStretch(static_cast<int>(100 * room / natural));
        const QFontMetricsF m(font);
        at((left + right - m.horizontalAdvance(text)) / 2, top - m.descent(), text, font, colour);
    }
    // Ending just left of a cell, on the baseline its control's text takes; lowered where
    // its marks would not keep a pixel clear below a rule above it at ruleAbove.
    void before(const QRectF& cell, const QString& text, const QFont& font, const QColor& colour,
                qreal ruleAbove = -1) {
        const QFontMetricsF m(font);
        // The outline, unlike the glyphs' boxes, has the marks where shaping stacks them.
        QPainterPath outline;
        outline.addText(0, 0, font, text);
        const qreal baseline = std::max(cell.center().y() + (m.ascent() - m.descent()) / 2,
                                        ruleAbove + 2 - outline.boundingRect().top());
        at(cell.left() - 4 - m.horizontalAdvance(text), baseline, text, font, colour);
    }
    std::vector<PictureCaption> take() { return std::move(list_); }

private:
    std::vector<PictureCaption> list_;
};

// The green band of a grid row, across every column.
QRectF rowBand(const ESTLayout& l, int row) {
    const TwipsRect first = l.cell(ItemColumn, row);
    const qreal left = twipsToPixels(first.left) - 3;
    const qreal right = twipsToPixels(l.cellsRight);
    return QRectF(left, twipsToPixels(first.top), right - left, twipsToPixels(l.boxHeight));
}

// Where the rules part column k from its neighbours: halfway across the gaps between the
// columns' controls, and the grid's own ends outside.
std::pair<qreal, qreal> columnSpan(const ESTLayout& l, int k) {
    const QRectF band = rowBand(l, 0);
    auto ruleBefore = [&l](int column) {
        const TwipsRect before = l.cell(column - 1, 0);
        const TwipsRect after = l.cell(column, 0);
        return (twipsToPixels(before.left + before.width) + twipsToPixels(after.left)) / 2.0;
    };
    return {k == 0 ? band.left() : ruleBefore(k), k == kESTColumnCount - 1 ? band.right() : ruleBefore(k + 1)};
}

} // namespace

std::vector<PictureCaption> estCaptions(const ESTLayout& l) {
    Captions c;
    const QRectF picture = pixels(l.picture);
    const QFont heading = captionFont(7);
    const QFont small = captionFont(7);
    const QFont title = captionFont(8.25, true);
    const qreal gridTop = twipsToPixels(l.boxTops[0]);

    // The column headings stand right above the first row, each centred over its column.
    for (int k = 0; k < kESTColumnCount; ++k) {
        const auto [left, right] = columnSpan(l, k);
        c.above(left, right, gridTop - 1, l.columns[static_cast<std::size_t>(k)].heading, heading, kTitle);
    }

    // The sheet number's caption before its cell; the title on the same line, centred over
    // the grid left of it.
    const QRectF sheetNumber = pixels(l.sheetNumber).adjusted(-2, -1, 2, 1);
    c.before(sheetNumber, QStringLiteral("แผ่นที่"), captionFont(8.25, true), kTitle);
    const QString titleText = QStringLiteral("บัญชีแสดงรายการประมาณราคาค่าก่อสร้าง");
    const QFontMetricsF titleMetrics(title);
    const qreal gridLeft = twipsToPixels(l.cell(ItemColumn, 0).left);
    const qreal gridRight = twipsToPixels(l.cell(LabourColumn, 0).left + l.cell(LabourColumn, 0).width);
    c.at((gridLeft + gridRight - titleMetrics.horizontalAdvance(titleText)) / 2,
         picture.top() + titleMetrics.ascent(), titleText, title, kTitle);

    // The project and the estimator on the line between the title and the headings, the
    // estimator's caption above the quantity column.
    const QFontMetricsF smallMetrics(small);
    const qreal headingTop = gridTop - 1 - QFontMetricsF(heading).height();
    const qreal namesBaseline = headingTop - smallMetrics.descent() + 2;
    c.at(gridLeft, namesBaseline, QStringLiteral("โครงการ ....................................................."),
         small, kCaption);
    c.at(twipsToPixels(l.cell(QuantityColumn, 0).left), namesBaseline,
         QStringLiteral("ผู้ประมาณราคา ..................................."), small, kCaption);

    // Below the grid: the remark at the left, the sheet total's caption before its cell.
    // The total's caption keeps its marks clear of the last row's rule.
    const QRectF total = pixels(l.sheetTotal);
    c.before(total, QStringLiteral("รวมเป็นเงินทั้งสิ้น"), captionFont(8.25, true), kRemark,
             rowBand(l, kQuotationRowCount - 1).bottom() + 0.5);
    c.at(gridLeft, total.center().y() + (smallMetrics.ascent() - smallMetrics.descent()) / 2,
         QStringLiteral("หมายเหตุ: โปรดตรวจสอบราคาวัสดุและค่าแรง ซึ่งอาจเปลี่ยนแปลงได้"), small, kRemark);
    return c.take();
}

std::vector<ESTCell> estCells(const ESTLayout& l) {
    std::vector<ESTCell> cells;
    for (int row = 0; row < kQuotationRowCount; ++row) cells.push_back({rowBand(l, row), kESTCellGreen});
    cells.push_back({pixels(l.sheetNumber).adjusted(-2, -1, 2, 1), kESTCellCyan});
    cells.push_back({pixels(l.sheetTotal).adjusted(-2, -1, -3, 1), kESTCellPink});
    return cells;
}

void paintESTBackground(QPainter& p, const ESTLayout& l) {
    p.setPen(Qt::NoPen);
    p.setBrush(kPaper);
    p.drawRect(pixels(l.picture));
    for (const ESTCell& cell : estCells(l)) {
        p.setBrush(cell.fill);
        p.drawRect(cell.rect);
    }

    paintESTRules(p, l);
    paintCaptions(p, estCaptions(l));
}

void paintESTRules(QPainter& p, const ESTLayout& l) {
    p.save();
    p.setPen(QPen(kPaperEdge, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(pixels(l.picture).adjusted(0.5, 0.5, -0.5, -0.5));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(kRowRule, 1));
    const QRectF first = rowBand(l, 0);
    const QRectF last = rowBand(l, kQuotationRowCount - 1);
    for (int row = 0; row < kQuotationRowCount; ++row) {
        const QRectF band = rowBand(l, row);
        p.drawLine(QPointF(band.left(), band.bottom() + 0.5), QPointF(band.right(), band.bottom() + 0.5));
    }
    p.drawLine(QPointF(first.left(), first.top() - 0.5), QPointF(first.right(), first.top() - 0.5));
    for (int k = 1; k < kESTColumnCount; ++k) {
        const qreal x = columnSpan(l, k).first;
        p.drawLine(QPointF(x, first.top()), QPointF(x, last.bottom()));
    }
    p.restore();
}

ESTPicture::ESTPicture(QWidget* parent, const ESTLayout& layout) : QWidget(parent), layout_(layout) {
    setObjectName(QStringLiteral("Image1"));
    setGeometry(twipsRect(layout.picture.left, layout.picture.top, layout.picture.width, layout.picture.height));
    // Painted on a second core while the window's controls are built.
    prepareStaticPicture(pictureKey(), picturePainter());
}

// The sheet never changes: it is painted once per run and scale, then only copied.
StaticPictureKey ESTPicture::pictureKey() const {
    return {reinterpret_cast<quintptr>(&layout_), size(), devicePixelRatioF(), qRgba(0, 0, 0, 0)};
}

StaticPicturePainter ESTPicture::picturePainter() const {
    return [&layout = layout_, origin = pos()](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.translate(-origin);
        paintESTBackground(p, layout);
    };
}

void ESTPicture::paintEvent(QPaintEvent*) { QPainter(this).drawPixmap(0, 0, staticPicture(pictureKey(), picturePainter())); }

} // namespace vantor
