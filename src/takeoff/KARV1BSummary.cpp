// The take-off window's summary commands, its waste and ratio panels and its price panel.
#include "takeoff/KARV1B.h"
#include "takeoff/KARV1BRows.h"

#include "platform/forms/Handlers.h"
#include "platform/forms/SharedIcons.h"

#include "common/Context.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Fonts.h"
#include "takeoff/PriceTable.h"
#include "takeoff/Printouts.h"
#include "takeoff/Summary.h"
#include "takeoff/TakeoffIcons.h"
#include "takeoff/TakeoffLayout.h"

#include <QAbstractButton>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace vantor {

namespace {

namespace ti = takeoff_icons;


// The waste panel's rows, by diameter from 6 to 40 mm. The numbering of the boxes skips
// Text26 and Text27, which belong to the print panel.
struct WasteRow {
    QStringView box;
    QStringView label;
    int top;
    int width;
};
constexpr std::array<WasteRow, kDiameterCount> kWasteRows{{
    {u"Text16", u"Label69", 360, 855},
    {u"Text17", u"Label70", 720, 855},
    {u"Text18", u"Label71", 1080, 855},
    {u"Text19", u"Label72", 1440, 855},
    {u"Text20", u"Label73", 1800, 855},
    {u"Text21", u"Label74", 2160, 855},
    {u"Text22", u"Label75", 2520, 855},
    {u"Text23", u"Label76", 2880, 855},
    {u"Text24", u"Label77", 3240, 825},
    {u"Text25", u"Label78", 3600, 855},
    {u"Text28", u"Label79", 3960, 855},
    {u"Text29", u"Label80", 4320, 855},
    {u"Text30", u"Label81", 4680, 855},
}};
constexpr int kWasteBoxHeight = 375;

// A diameter as the waste panel names it: "12 มม.".
QString diameterCaption(int d) { return NumberText(RebarDiameters.at(d)) + QStringLiteral(" มม."); }

constexpr QStringView kNailsRatioBox = u"Text32";
constexpr QStringView kTieWireRatioBox = u"Text33";

// The price panel's rows as the design places them, in price-table order. The controls of
// row k follow one numbering: material box Text(34 + k), labour box Text(55 + k),
// quantity label Label(84 + k), amount label Label(105 + k), counting k from 0.
struct PriceRowDesign {
    int top;        // the boxes and the quantity label
    int amountTop;  // the amount label
    QStringView material;
    QStringView labour;
};
constexpr std::array<PriceRowDesign, kPriceRowCount> kPriceDesign{{
    {800, 795, u"3000", u"800"},  {1050, 1050, u"0", u"100"}, {1320, 1320, u"250", u"50"},
    {1560, 1560, u"1500", u"300"}, {1820, 1815, u"1800", u"400"}, {2070, 2070, u"250", u"100"},
    {2320, 2325, u"18", u"0"},    {2580, 2580, u"15", u"2"},  {2840, 2835, u"15", u"2"},
    {3090, 3090, u"15", u"2"},    {3360, 3360, u"15", u"2"},  {3600, 3600, u"15", u"2"},
    {3860, 3855, u"15", u"2"},    {4110, 4110, u"15", u"2"},  {4350, 4350, u"15", u"2"},
    {4620, 4620, u"15", u"2"},    {4870, 4875, u"15", u"2"},  {5130, 5160, u"15", u"2"},
    {5380, 5385, u"15", u"2"},    {5640, 5640, u"15", u"2"},  {5900, 5895, u"18", u"0"},
}};

QString materialBox(int row) { return QStringLiteral("Text%1").arg(34 + row); }
QString labourBox(int row) { return QStringLiteral("Text%1").arg(55 + row); }
QString quantityLabel(int row) { return QStringLiteral("Label%1").arg(84 + row); }
QString amountLabel(int row) { return QStringLiteral("Label%1").arg(105 + row); }
const QString kPriceTotalLabel = QStringLiteral("Label126");

// What the grid names in a row: the item, and each diameter of the reinforcement.
QString gridItemName(SummaryQuantity quantity) {
    switch (quantity.kind) {
    case SummaryQuantity::Piles: return QStringLiteral("เสาเข็ม");
    case SummaryQuantity::Excavation: return QStringLiteral("ขุดดินและถมดินกลับ");
    case SummaryQuantity::Sand: return QStringLiteral("ทรายหยาบ");
    case SummaryQuantity::Lean: return QStringLiteral("คอนกรีตหยาบ");
    case SummaryQuantity::Concrete: return QStringLiteral("คอนกรีตโครงสร้าง");
    case SummaryQuantity::Formwork: return QStringLiteral("ไม้แบบ");
    case SummaryQuantity::Nails: return QStringLiteral("ตะปู");
    case SummaryQuantity::TieWire: return QStringLiteral("ลวดผูกเหล็ก");
    case SummaryQuantity::Weight: {
        // One-digit diameters get a blank more, so that the diameters line up.
        const std::int16_t diameter = RebarDiameters[static_cast<std::size_t>(quantity.diameter)];
        return QStringLiteral("เหล็กเสริม ") + (diameter < 10 ? QStringLiteral(" ") : QString()) +
               NumberText(diameter) + QStringLiteral(" มม.");
    }
    default: return {};
    }
}

// The price grid picture Image1, in the panel's twips.
constexpr int kGridLeft = 360, kGridTop = 120, kGridWidth = 7335, kGridHeight = 6315;
constexpr int kPriceBoxWidth = 615, kPriceBoxHeight = 210;
constexpr int kQuantityLeft = 3840, kMaterialLeft = 4560, kLabourLeft = 5520, kAmountLeft = 6480;
constexpr int kTotalTop = 6135;
// Column edges of the grid: number, item, unit, quantity, material, labour, amount. The
// strip left of the first edge stays free for the panel's buttons.
constexpr std::array<int, 8> kColumnEdges{760, 1180, 3120, 3780, 4500, 5460, 6420, kGridLeft + kGridWidth};
constexpr int kHeadTop = kGridTop + 30;
constexpr int kRowOffset = 40;  // the first row's cell starts this far above its boxes

// The rule above row k (k = kPriceRowCount: above the total): the rows' tops are uneven,
// so each rule lies halfway between the boxes of the row above and the row's own top,
// clear of both rows' boxes and digits.
constexpr int rowRule(int row) {
    if (row == 0) return kPriceDesign.front().top - kRowOffset;
    const int above = kPriceDesign[row - 1].top + kPriceBoxHeight;
    const int top = row < kPriceRowCount ? kPriceDesign[row].top : kTotalTop;
    return (above + top) / 2;
}

// The screen face is wider than the design's: the quantity column's labels are condensed
// so that a value of nine characters ends inside its cell, one of ten before the box.
constexpr int kQuantityStretch = 80;

// A column head, centred in its cell, in the heads' face condensed where its widest line
// would otherwise touch the cell's lines: the rule's pixel and two of fill on either side
// stay clear of the ink.
PictureCaption columnHead(const QRectF& cell, const QString& head, QFont font) {
    const qreal room = cell.width() - 6;
    auto widest = [&head](const QFont& face) {
        const QFontMetricsF metrics(face);
        qreal width = 0;
        for (const QString& line : head.split(QLatin1Char('\n')))
            width = std::max(width, metrics.tightBoundingRect(line).width());
        return width;
    };
    for (int stretch = 95; stretch >= 50 && widest(font) > room; stretch -= 5) font.setStretch(stretch);
    return {head, font, Qt::black, {}, {}, cell, Qt::AlignCenter};
}

// Where the price grid's twips fall in its picture. The picture box shows the pixmap
// centred two pixels inside its edge; the mapping puts every line under the twips
// position of the controls it frames.
class PriceGridMap {
public:
    explicit PriceGridMap(const QRectF& box)
        : box_(box), pixelsX_(box.width() / (kGridWidth / 15.0 - 4.0)),
          pixelsY_(box.height() / (kGridHeight / 15.0 - 4.0)) {}
    qreal x(int twips) const { return box_.left() + ((twips - kGridLeft) / 15.0 - 2.0) * pixelsX_; }
    qreal y(int twips) const { return box_.top() + ((twips - kGridTop) / 15.0 - 2.0) * pixelsY_; }
    QRectF cell(int left, int top, int right, int bottom) const {
        return QRectF(QPointF(x(left), y(top)), QPointF(x(right), y(bottom)));
    }

private:
    QRectF box_;
    double pixelsX_, pixelsY_;
};

constexpr int kTableLeft = kColumnEdges.front(), kTableRight = kColumnEdges.back() - 15;
constexpr int kTableBottom = kGridTop + kGridHeight - 45;

} // namespace

std::vector<PictureCaption> priceGridCaptions(const QRectF& box) {
    const PriceGridMap m(box);
    const int firstRow = rowRule(0);
    const int totalRow = rowRule(kPriceRowCount);
    std::vector<PictureCaption> captions;
    QFont font(kDefaultScreenFamily);
    font.setPixelSize(11);
    font.setBold(true);
    const std::array<QString, 7> heads{
        QStringLiteral("ลำดับ\nที่"), QStringLiteral("รายการ"), QStringLiteral("หน่วย"), QStringLiteral("ปริมาณ"),
        QStringLiteral("ค่าวัสดุ\nต่อหน่วย"), QStringLiteral("ค่าแรง\nต่อหน่วย"),
        QStringLiteral("รวมค่าวัสดุ\nและค่าแรง")};
    for (std::size_t c = 0; c < heads.size(); ++c)
        captions.push_back(columnHead(m.cell(kColumnEdges[c], kHeadTop, kColumnEdges[c + 1], firstRow), heads[c], font));

    QFont plain = font;
    plain.setBold(false);
    auto inCell = [&](const QString& text, const QFont& face, const QRectF& cell, int alignment) {
        captions.push_back({text, face, Qt::black, {}, {}, cell, alignment});
    };
    for (int row = 0; row < kPriceRowCount; ++row) {
        const SummaryQuantity quantity = kPriceRowQuantities[row];
        const int top = rowRule(row);
        const int bottom = rowRule(row + 1);
        if (opensPriceItem(row))
            inCell(NumberText(static_cast<std::int32_t>(priceItemNumber(row))), plain,
                   m.cell(kColumnEdges[0], top, kColumnEdges[1], bottom), Qt::AlignCenter);
        inCell(gridItemName(quantity), plain, m.cell(kColumnEdges[1] + 60, top, kColumnEdges[2], bottom),
               Qt::AlignLeft | Qt::AlignVCenter);
        inCell(PriceUnitText(priceUnit(quantity), PrintLanguage::Thai), plain,
               m.cell(kColumnEdges[2], top, kColumnEdges[3], bottom), Qt::AlignCenter);
    }
    inCell(QStringLiteral("หมายเหตุ: แก้ราคาแล้วกดปุ่มคำนวณราคา"), plain,
           m.cell(kColumnEdges[0] + 60, totalRow, kColumnEdges[4], kTableBottom), Qt::AlignLeft | Qt::AlignVCenter);
    inCell(QStringLiteral("รวมเงินทั้งสิ้น (บาท)"), font, m.cell(kColumnEdges[4], totalRow, kColumnEdges[6] - 60, kTableBottom),
           Qt::AlignRight | Qt::AlignVCenter);
    return captions;
}

void paintPriceGridRules(QPainter& p, const QRectF& box) {
    const PriceGridMap m(box);
    const int firstRow = rowRule(0);
    const int totalRow = rowRule(kPriceRowCount);
    // Every row, except between an item's sub-rows in the number column.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(96, 64, 32), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(m.cell(kTableLeft, kHeadTop, kTableRight, kTableBottom));
    p.drawLine(QPointF(m.x(kTableLeft), m.y(firstRow)), QPointF(m.x(kTableRight), m.y(firstRow)));
    for (int row = 1; row < kPriceRowCount; ++row) {
        const int line = rowRule(row);
        p.drawLine(QPointF(m.x(opensPriceItem(row) ? kTableLeft : kColumnEdges[1]), m.y(line)),
                   QPointF(m.x(kTableRight), m.y(line)));
    }
    p.drawLine(QPointF(m.x(kTableLeft), m.y(totalRow)), QPointF(m.x(kTableRight), m.y(totalRow)));
    for (std::size_t c = 1; c + 1 < kColumnEdges.size(); ++c) {
        const bool inTotalRow = c != 4 && c != 6;  // the note and the total's caption span cells
        p.drawLine(QPointF(m.x(kColumnEdges[c]), m.y(kHeadTop)),
                   QPointF(m.x(kColumnEdges[c]), m.y(inTotalRow ? totalRow : kTableBottom)));
    }
    p.restore();
}

namespace {

// Paints the grid behind the price panel's boxes and labels: the column heads, each
// row's item and unit, the note and the total cell, and their rules.
void paintPriceGrid(QPainter& p, const QRectF& box) {
    const PriceGridMap m(box);
    const int firstRow = rowRule(0);
    const int totalRow = rowRule(kPriceRowCount);
    p.fillRect(m.cell(kTableLeft, kHeadTop, kTableRight, kTableBottom), QColor(255, 255, 255));
    p.fillRect(m.cell(kTableLeft, kHeadTop, kTableRight, firstRow), QColor(255, 240, 200));
    p.fillRect(m.cell(kTableLeft, totalRow, kTableRight, kTableBottom), QColor(255, 240, 200));
    paintCaptions(p, priceGridCaptions(box));
    paintPriceGridRules(p, box);
}

// An icon button on a panel.
ControlRow panelButton(const QString& name, int left, int top, const QString& tooltip, IconPainter icon,
                       const QString& panel) {
    return takeoff_rows::iconButton(name, left, top, tooltip, icon).inFrame(panel);
}

// A panel's caption: autosized, in the panel's colours.
ControlRow panelLabel(const QString& name, int left, int top, const QString& caption, const QString& panel) {
    return ControlRow::label(name, {left, top}).withText(caption).inFrame(panel);
}

// A box of the waste or ratio panel: bold, locked until its custom button.
ControlRow settingBox(const QString& name, TwipsRect place, const QString& text, const QString& panel) {
    return ControlRow::textBox(name, place).withText(text).withBold().disabled().inFrame(panel);
}

ControlRow panel(const QString& name, TwipsRect place, const QColor& back) {
    return ControlRow::frame(name, place).withBack(back).hidden();
}

} // namespace

std::vector<ControlRow> KARV1B::summaryPanelRows() {
    const QString ratios = QStringLiteral("Frame1"), waste = QStringLiteral("Frame2"),
                  prices = QStringLiteral("Frame4");
    std::vector<ControlRow> rows;
    // Labels first in each panel, so that its boxes and buttons lie above them.

    // The ratio command stands in the button column.
    rows.push_back(takeoff_rows::iconButton("Command26", 8040, 3000, QStringLiteral("อัตราส่วนตะปูและลวดผูกเหล็ก"),
                                            ti::ratios));

    // Ratio panel: nails and tie wire, each box sitting in the blanks of its caption.
    rows.push_back(panel(ratios, {240, 4080, 3615, 2295}, QColor(255, 192, 192)));
    rows.push_back(panelLabel("Label82", 120, 480,
                              QStringLiteral("ใช้ตะปู 1 กก.ต่อไม้แบบ") + QString(25, u' ') + QStringLiteral("ตร.ม."),
                              ratios));
    rows.push_back(panelLabel("Label83", 240, 960,
                              QStringLiteral("ใช้ลวดผูกเหล็ก") + QString(17, u' ') +
                                  QStringLiteral("กก.ต่อเหล็ก 1 กก."),
                              ratios));
    rows.push_back(settingBox(kNailsRatioBox.toString(), {1920, 480, 735, 375}, kStandardNailsRatioText.toString(),
                              ratios));
    rows.push_back(settingBox(kTieWireRatioBox.toString(), {1320, 960, 735, 375},
                              kStandardTieWireRatioText.toString(), ratios));
    rows.push_back(panelButton("Command23", 600, 1560, QStringLiteral("มาตรฐาน"), ti::standard, ratios));
    rows.push_back(panelButton("Command24", 1320, 1560, QStringLiteral("กำหนดเอง"), ti::custom, ratios));
    rows.push_back(panelButton("Command22", 2640, 1560, QStringLiteral("RETURN"), icons::returnBack, ratios));

    // Waste panel: one percentage box per diameter.
    rows.push_back(panel(waste, {4920, 480, 3015, 6015}, QColor(255, 255, 192)));
    rows.push_back(panelLabel("Label68", 240, 120, QStringLiteral("การคิดเผื่อเปอร์เซนต์เหล็ก"), waste));
    for (int d = 0; d < kDiameterCount; ++d)
        rows.push_back(panelLabel(kWasteRows[d].label.toString(), 1200, kWasteRows[d].top, diameterCaption(d), waste));
    for (const WasteRow& r : kWasteRows)
        rows.push_back(settingBox(r.box.toString(), {1920, r.top, r.width, kWasteBoxHeight}, kNoWasteText.toString(),
                                  waste));
    rows.push_back(panelButton("Command31", 120, 5280, QStringLiteral("เผื่อตามมาตรฐาน"), ti::standard, waste));
    rows.push_back(panelButton("Command32", 840, 5280, QStringLiteral("ไม่เผื่อเปอร์เซนต์เหล็ดก"), ti::noWaste, waste));
    rows.push_back(panelButton("Command33", 1560, 5280, QStringLiteral("เผื่อตามที่กำหนดเอง"), ti::custom, waste));
    rows.push_back(panelButton("Command30", 2280, 5280, QStringLiteral("RETURN"), icons::returnBack, waste));

    // Price panel: the grid picture, over it the quantity and amount labels, the unit-price
    // boxes and the four buttons.
    rows.push_back(panel(prices, {0, 0, 7935, 6615}, QColor(255, 224, 192)));
    rows.push_back(
        ControlRow::picture("Image1", {kGridLeft, kGridTop, kGridWidth, kGridHeight}).withIcon(paintPriceGrid).inFrame(prices));
    const QString zero = QStringLiteral("0");
    for (int row = 0; row < kPriceRowCount; ++row) {
        rows.push_back(panelLabel(quantityLabel(row), kQuantityLeft, kPriceDesign[row].top, zero, prices)
                           .withStretch(kQuantityStretch));
        rows.push_back(panelLabel(amountLabel(row), kAmountLeft, kPriceDesign[row].amountTop, zero, prices));
    }
    rows.push_back(panelLabel(kPriceTotalLabel, kAmountLeft, kTotalTop, zero, prices));
    auto priceBox = [&](const QString& name, int left, int top, QStringView text) {
        return ControlRow::textBox(name, {left, top, kPriceBoxWidth, kPriceBoxHeight})
            .withText(text.toString())
            .inFrame(prices);
    };
    for (int row = 0; row < kPriceRowCount; ++row)
        rows.push_back(priceBox(materialBox(row), kMaterialLeft, kPriceDesign[row].top, kPriceDesign[row].material));
    for (int row = 0; row < kPriceRowCount; ++row)
        rows.push_back(priceBox(labourBox(row), kLabourLeft, kPriceDesign[row].top, kPriceDesign[row].labour));
    rows.push_back(panelButton("Command38", 120, 3000, QStringLiteral("พิมพ์บัญชีประมาณราคา"), icons::printEnglish, prices));
    rows.push_back(panelButton("Command37", 120, 3720, QStringLiteral("พิมพ์บัญชีประมาณราคา"), icons::printThai, prices));
    rows.push_back(panelButton("Command29", 120, 4440, QStringLiteral("คำนวณราคา"), ti::calculatePrices, prices));
    rows.push_back(panelButton("Command28", 120, 5160, QStringLiteral("RETURN"), icons::returnBack, prices));
    return rows;
}

void KARV1B::connectSummaryPanels() {
    connectClicks<KARV1B>(controls_, context().dialogs, this,
                          {{"Command2", &KARV1B::Command2_Click},   {"Command7", &KARV1B::Command7_Click},
                           {"Command3", &KARV1B::Command3_Click},   {"Command26", &KARV1B::Command26_Click},
                           {"Command22", &KARV1B::Command22_Click}, {"Command23", &KARV1B::Command23_Click},
                           {"Command24", &KARV1B::Command24_Click}, {"Command30", &KARV1B::Command30_Click},
                           {"Command31", &KARV1B::Command31_Click}, {"Command32", &KARV1B::Command32_Click},
                           {"Command33", &KARV1B::Command33_Click}, {"Command25", &KARV1B::Command25_Click},
                           {"Command28", &KARV1B::Command28_Click}, {"Command29", &KARV1B::Command29_Click},
                           {"Command37", &KARV1B::Command37_Click}, {"Command38", &KARV1B::Command38_Click}});
}

namespace {

// The summary's values in the summary area and in the price panel's quantity column.
void showSummary(KARV1B& window, const TakeoffSummary& summary) {
    for (const SummaryLabelLayout& row : summaryLabelLayouts())
        window.setCaption(row.label.name, summaryText(summary, row.shows));
    for (int row = 0; row < kPriceRowCount; ++row)
        window.setCaption(quantityLabel(row), summaryText(summary, kPriceRowQuantities[row]));
}

QString addFaultText(SummaryFault fault) {
    switch (fault.kind) {
    case SummaryFault::WastePercent:
        return faultyValueText(QStringLiteral("เปอร์เซนต์เผื่อเศษเหล็ก ") + diameterCaption(fault.diameter));
    case SummaryFault::TieWireRatio: return faultyValueText(QStringLiteral("อัตราส่วนลวดผูกเหล็ก (กก.ต่อเหล็ก 1 กก.)"));
    case SummaryFault::NailsRatio: return faultyValueText(QStringLiteral("อัตราส่วนตะปู (ตร.ม.ไม้แบบต่อตะปู 1 กก.)"));
    case SummaryFault::Totals: break;
    }
    return QStringLiteral("ผลรวมสรุปใหญ่เกินกว่าจะคำนวณได้");
}

QString priceFaultText(PriceFault fault) {
    const QString item = fault.row >= 0 ? gridItemName(kPriceRowQuantities.at(fault.row)).simplified() : QString();
    switch (fault.kind) {
    case PriceFault::MaterialPrice: return faultyValueText(QStringLiteral("ค่าวัสดุต่อหน่วย รายการ ") + item);
    case PriceFault::LabourPrice: return faultyValueText(QStringLiteral("ค่าแรงต่อหน่วย รายการ ") + item);
    case PriceFault::Amount:
        return faultyValueText(QStringLiteral("ค่าวัสดุและค่าแรงต่อหน่วย รายการ ") + item +
                               QStringLiteral(" (ราคารวมใหญ่เกินกว่าจะคำนวณได้)"));
    case PriceFault::Total: break;
    }
    return faultyValueText(QStringLiteral("ราคาต่อหน่วย (รวมเงินทั้งสิ้นใหญ่เกินกว่าจะคำนวณได้)"));
}

void showAmounts(KARV1B& window, const PriceTable& prices) {
    const PriceAmountTexts texts = priceAmountTexts(prices);
    for (int row = 0; row < kPriceRowCount; ++row) window.setCaption(amountLabel(row), texts.amounts[row]);
    window.setCaption(kPriceTotalLabel, texts.total);
}

} // namespace

void KARV1B::Command2_Click() {
    SummarySettingsTexts settings;
    for (int d = 0; d < kDiameterCount; ++d) settings.wastePercents[d] = text(kWasteRows[d].box.toString());
    settings.tieWireRatio = text(kTieWireRatioBox.toString());
    settings.nailsRatio = text(kNailsRatioBox.toString());
    if (const SummaryAddOutcome outcome = addItemToSummary(state_, settings); !outcome) {
        // Nothing was added: the item stays pending, so the user can mend the ratio
        // or percentage and add it once.
        context().dialogs.message(faultMessage(addFaultText(outcome.fault)), Dialogs::Icon::None,
                                  kDefaultMessageTitle);
        return;
    }
    showSummary(*this, state_.Summary);
    setVisible(QStringLiteral("Command2"), false);
}

void KARV1B::Command7_Click() {
    clearSummary(state_);
    showSummary(*this, state_.Summary);
    showAmounts(*this, state_.Prices);
    setVisible(QStringLiteral("Command2"), false);
}

void KARV1B::Command3_Click() {
    setVisible(QStringLiteral("Frame2"), true);
    setVisible(QStringLiteral("Frame3"), false);
}

void KARV1B::Command30_Click() {
    setVisible(QStringLiteral("Frame2"), false);
}

void KARV1B::Command31_Click() {
    for (int d = 0; d < kDiameterCount; ++d)
        setText(kWasteRows[d].box.toString(), StandardWastePercents[d].toString());
    setCaption(QStringLiteral("Label63"), wasteModeCaption(WasteMode::Standard));
}

void KARV1B::Command32_Click() {
    for (const WasteRow& r : kWasteRows) setText(r.box.toString(), kNoWasteText.toString());
    setCaption(QStringLiteral("Label63"), wasteModeCaption(WasteMode::None));
}

void KARV1B::Command33_Click() {
    for (const WasteRow& r : kWasteRows) controls_.setEnabled(r.box.toString(), true);
    setCaption(QStringLiteral("Label63"), wasteModeCaption(WasteMode::Custom));
}

void KARV1B::Command26_Click() {
    setVisible(QStringLiteral("Frame1"), true);
}

void KARV1B::Command22_Click() {
    setVisible(QStringLiteral("Frame1"), false);
}

void KARV1B::Command23_Click() {
    setText(kNailsRatioBox.toString(), kStandardNailsRatioText.toString());
    setText(kTieWireRatioBox.toString(), kStandardTieWireRatioText.toString());
    controls_.setEnabled(kNailsRatioBox.toString(), false);
    controls_.setEnabled(kTieWireRatioBox.toString(), false);
}

void KARV1B::Command24_Click() {
    controls_.setEnabled(kNailsRatioBox.toString(), true);
    controls_.setEnabled(kTieWireRatioBox.toString(), true);
}

void KARV1B::Command25_Click() {
    setVisible(QStringLiteral("Frame4"), true);
}

void KARV1B::Command28_Click() {
    setVisible(QStringLiteral("Frame4"), false);
}

void KARV1B::Command29_Click() {
    PriceTexts material, labour;
    for (int row = 0; row < kPriceRowCount; ++row) {
        material[row] = text(materialBox(row));
        labour[row] = text(labourBox(row));
    }
    if (const PriceOutcome outcome = calculatePrices(state_, material, labour); !outcome) {
        context().dialogs.message(faultMessage(priceFaultText(outcome.fault)), Dialogs::Icon::None,
                                  kDefaultMessageTitle);
        return;
    }
    showAmounts(*this, state_.Prices);
}

} // namespace vantor
