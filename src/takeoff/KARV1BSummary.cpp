// The take-off window's summary commands, its waste and ratio panels and its price panel.
#include "takeoff/KARV1B.h"

#include "platform/forms/Handlers.h"
#include "platform/forms/SharedIcons.h"

#include "common/Context.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Fonts.h"
#include "takeoff/PriceTable.h"
#include "takeoff/Summary.h"
#include "takeoff/TakeoffIcons.h"

#include <QAbstractButton>
#include <QFont>
#include <QPainter>
#include <utility>

namespace vantor {

namespace {

namespace ti = takeoff_icons;


// The waste panel's rows, by diameter from 6 to 40 mm. The numbering of the boxes skips
// Text26 and Text27, which belong to the print panel.
struct WasteRow {
    QStringView box;
    QStringView label;
    QStringView caption;
    int top;
    int width;
};
constexpr std::array<WasteRow, kDiameterCount> kWasteRows{{
    {u"Text16", u"Label69", u"6 มม.", 360, 855},
    {u"Text17", u"Label70", u"9 มม.", 720, 855},
    {u"Text18", u"Label71", u"10 มม.", 1080, 855},
    {u"Text19", u"Label72", u"12 มม.", 1440, 855},
    {u"Text20", u"Label73", u"15 มม.", 1800, 855},
    {u"Text21", u"Label74", u"16 มม.", 2160, 855},
    {u"Text22", u"Label75", u"19 มม.", 2520, 855},
    {u"Text23", u"Label76", u"20 มม.", 2880, 855},
    {u"Text24", u"Label77", u"25 มม.", 3240, 825},
    {u"Text25", u"Label78", u"28 มม.", 3600, 855},
    {u"Text28", u"Label79", u"32 มม.", 3960, 855},
    {u"Text29", u"Label80", u"36 มม.", 4320, 855},
    {u"Text30", u"Label81", u"40 มม.", 4680, 855},
}};
constexpr int kWasteBoxHeight = 375;

constexpr QStringView kNailsRatioBox = u"Text32";
constexpr QStringView kTieWireRatioBox = u"Text33";

// The price panel's rows as the design places them, in price-table order, with what the
// grid picture names in each row.
struct PriceRowDesign {
    int top;             // the boxes and the quantity label
    int amountTop;       // the amount label
    QStringView material;
    QStringView labour;
    QStringView number;  // item number; reinforcement is one item with 13 sub-rows
    QStringView item;
    QStringView unit;
};
constexpr std::array<PriceRowDesign, kPriceRowCount> kPriceDesign{{
    {800, 795, u"3000", u"800", u"1", u"เสาเข็ม", u"ต้น"},
    {1050, 1050, u"0", u"100", u"2", u"ขุดดินและถมดินกลับ", u"ลบ.ม."},
    {1320, 1320, u"250", u"50", u"3", u"ทรายหยาบ", u"ลบ.ม."},
    {1560, 1560, u"1500", u"300", u"4", u"คอนกรีตหยาบ", u"ลบ.ม."},
    {1820, 1815, u"1800", u"400", u"5", u"คอนกรีตโครงสร้าง", u"ลบ.ม."},
    {2070, 2070, u"250", u"100", u"6", u"ไม้แบบ", u"ตร.ม."},
    {2320, 2325, u"18", u"0", u"7", u"ตะปู", u"กก."},
    {2580, 2580, u"15", u"2", u"8", u"เหล็กเสริม  6 มม.", u"กก."},
    {2840, 2835, u"15", u"2", u"", u"เหล็กเสริม  9 มม.", u"กก."},
    {3090, 3090, u"15", u"2", u"", u"เหล็กเสริม 10 มม.", u"กก."},
    {3360, 3360, u"15", u"2", u"", u"เหล็กเสริม 12 มม.", u"กก."},
    {3600, 3600, u"15", u"2", u"", u"เหล็กเสริม 15 มม.", u"กก."},
    {3860, 3855, u"15", u"2", u"", u"เหล็กเสริม 16 มม.", u"กก."},
    {4110, 4110, u"15", u"2", u"", u"เหล็กเสริม 19 มม.", u"กก."},
    {4350, 4350, u"15", u"2", u"", u"เหล็กเสริม 20 มม.", u"กก."},
    {4620, 4620, u"15", u"2", u"", u"เหล็กเสริม 25 มม.", u"กก."},
    {4870, 4875, u"15", u"2", u"", u"เหล็กเสริม 28 มม.", u"กก."},
    {5130, 5160, u"15", u"2", u"", u"เหล็กเสริม 32 มม.", u"กก."},
    {5380, 5385, u"15", u"2", u"", u"เหล็กเสริม 36 มม.", u"กก."},
    {5640, 5640, u"15", u"2", u"", u"เหล็กเสริม 40 มม.", u"กก."},
    {5900, 5895, u"18", u"0", u"9", u"ลวดผูกเหล็ก", u"กก."},
}};

// The price grid picture Image1, in the panel's twips.
constexpr int kGridLeft = 360, kGridTop = 120, kGridWidth = 7335, kGridHeight = 6315;
constexpr int kPriceBoxWidth = 615, kPriceBoxHeight = 210;
constexpr int kQuantityLeft = 3840, kMaterialLeft = 4560, kLabourLeft = 5520, kAmountLeft = 6480;
constexpr int kTotalTop = 6135;
// Column edges of the grid: number, item, unit, quantity, material, labour, amount. The
// strip left of the first edge stays free for the panel's buttons.
constexpr std::array<int, 8> kColumnEdges{760, 1180, 3120, 3780, 4500, 5460, 6420, kGridLeft + kGridWidth};
constexpr int kHeadTop = kGridTop + 30;
constexpr int kRowOffset = 40;  // a row's cell starts this far above its boxes

// Paints the grid behind the price panel's boxes and labels: the column heads, each
// row's item and unit, the note and the total cell. The picture box shows the pixmap
// centred two pixels inside its edge; the mapping below puts every line under the twips
// position of the controls it frames.
void paintPriceGrid(QPainter& p, const QRectF& box) {
    const double pixelsX = box.width() / (kGridWidth / 15.0 - 4.0);
    const double pixelsY = box.height() / (kGridHeight / 15.0 - 4.0);
    auto x = [&](int twips) { return box.left() + ((twips - kGridLeft) / 15.0 - 2.0) * pixelsX; };
    auto y = [&](int twips) { return box.top() + ((twips - kGridTop) / 15.0 - 2.0) * pixelsY; };
    auto cell = [&](int left, int top, int right, int bottom) {
        return QRectF(QPointF(x(left), y(top)), QPointF(x(right), y(bottom)));
    };

    const int tableLeft = kColumnEdges.front(), tableRight = kColumnEdges.back() - 15;
    const int firstRow = kPriceDesign.front().top - kRowOffset;
    const int totalRow = kTotalTop - kRowOffset;
    const int tableBottom = kGridTop + kGridHeight - 45;

    p.fillRect(cell(tableLeft, kHeadTop, tableRight, tableBottom), QColor(255, 255, 255));
    p.fillRect(cell(tableLeft, kHeadTop, tableRight, firstRow), QColor(255, 240, 200));
    p.fillRect(cell(tableLeft, totalRow, tableRight, tableBottom), QColor(255, 240, 200));

    QFont font(kDefaultScreenFamily);
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0, 0, 0));
    const std::array<QString, 7> heads{
        QStringLiteral("ลำดับ\nที่"), QStringLiteral("รายการ"), QStringLiteral("หน่วย"), QStringLiteral("ปริมาณ"),
        QStringLiteral("ค่าวัสดุ\nต่อหน่วย"), QStringLiteral("ค่าแรง\nต่อหน่วย"),
        QStringLiteral("รวมค่าวัสดุ\nและค่าแรง")};
    for (std::size_t c = 0; c < heads.size(); ++c)
        p.drawText(cell(kColumnEdges[c], kHeadTop, kColumnEdges[c + 1], firstRow), Qt::AlignCenter, heads[c]);

    font.setBold(false);
    p.setFont(font);
    for (int row = 0; row < kPriceRowCount; ++row) {
        const PriceRowDesign& r = kPriceDesign[row];
        const int top = r.top - kRowOffset;
        const int bottom = row + 1 < kPriceRowCount ? kPriceDesign[row + 1].top - kRowOffset : totalRow;
        p.drawText(cell(kColumnEdges[0], top, kColumnEdges[1], bottom), Qt::AlignCenter, r.number.toString());
        p.drawText(cell(kColumnEdges[1] + 60, top, kColumnEdges[2], bottom), Qt::AlignLeft | Qt::AlignVCenter,
                   r.item.toString());
        p.drawText(cell(kColumnEdges[2], top, kColumnEdges[3], bottom), Qt::AlignCenter, r.unit.toString());
    }
    p.drawText(cell(kColumnEdges[0] + 60, totalRow, kColumnEdges[4], tableBottom), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("หมายเหตุ: แก้ราคาแล้วกดปุ่มคำนวณราคา"));
    font.setBold(true);
    p.setFont(font);
    p.drawText(cell(kColumnEdges[4], totalRow, kColumnEdges[6] - 60, tableBottom), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("รวมเงินทั้งสิ้น (บาท)"));

    // Rules: every row, except between the reinforcement's sub-rows in the number column.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(96, 64, 32), 1));
    p.drawRect(cell(tableLeft, kHeadTop, tableRight, tableBottom));
    p.drawLine(QPointF(x(tableLeft), y(firstRow)), QPointF(x(tableRight), y(firstRow)));
    for (int row = 1; row < kPriceRowCount; ++row) {
        const int line = kPriceDesign[row].top - kRowOffset;
        const bool subRow = row >= 8 && row <= 19;
        p.drawLine(QPointF(x(subRow ? kColumnEdges[1] : tableLeft), y(line)), QPointF(x(tableRight), y(line)));
    }
    p.drawLine(QPointF(x(tableLeft), y(totalRow)), QPointF(x(tableRight), y(totalRow)));
    for (std::size_t c = 1; c + 1 < kColumnEdges.size(); ++c) {
        const bool inTotalRow = c != 4 && c != 6;  // the note and the total's caption span cells
        p.drawLine(QPointF(x(kColumnEdges[c]), y(kHeadTop)),
                   QPointF(x(kColumnEdges[c]), y(inTotalRow ? totalRow : tableBottom)));
    }
}

ControlRow iconButton(QStringView name, int left, int top, QStringView tooltip, IconPainter icon,
                      QStringView parent = {}) {
    return {.name = name.toString(), .kind = ControlKind::IconButton, .left = left, .top = top, .width = 615,
            .height = 615, .tooltip = tooltip.toString(), .parent = parent.toString(), .icon = icon};
}

ControlRow label(QStringView name, int left, int top, QStringView caption, QStringView parent, bool bold = false) {
    return {.name = name.toString(), .kind = ControlKind::Label, .left = left, .top = top,
            .text = caption.toString(), .parent = parent.toString(), .bold = bold};
}

ControlRow box(QStringView name, int left, int top, int width, int height, QStringView text, QStringView parent,
               bool bold, bool enabled) {
    return {.name = name.toString(), .kind = ControlKind::TextBox, .left = left, .top = top, .width = width,
            .height = height, .text = text.toString(), .parent = parent.toString(), .bold = bold,
            .enabled = enabled};
}

ControlRow frame(QStringView name, int left, int top, int width, int height, QColor back) {
    return {.name = name.toString(), .kind = ControlKind::Frame, .left = left, .top = top, .width = width,
            .height = height, .back = back, .visible = false};
}

} // namespace

std::vector<ControlRow> KARV1B::summaryPanelRows() {
    std::vector<ControlRow> rows;
    // Labels first in each panel, so that its boxes and buttons lie above them.

    // The ratio command stands in the button column.
    rows.push_back(iconButton(u"Command26", 8040, 3000, u"อัตราส่วนตะปูและลวดผูกเหล็ก", ti::ratios));

    // Ratio panel: nails and tie wire, each box sitting in the blanks of its caption.
    rows.push_back(frame(u"Frame1", 240, 4080, 3615, 2295, QColor(255, 192, 192)));
    rows.push_back(label(u"Label82", 120, 480,
                         QStringLiteral("ใช้ตะปู 1 กก.ต่อไม้แบบ") + QString(25, u' ') + QStringLiteral("ตร.ม."),
                         u"Frame1"));
    rows.push_back(label(u"Label83", 240, 960,
                         QStringLiteral("ใช้ลวดผูกเหล็ก") + QString(17, u' ') + QStringLiteral("กก.ต่อเหล็ก 1 กก."),
                         u"Frame1"));
    rows.push_back(box(kNailsRatioBox, 1920, 480, 735, 375, kStandardNailsRatioText, u"Frame1", true, false));
    rows.push_back(box(kTieWireRatioBox, 1320, 960, 735, 375, kStandardTieWireRatioText, u"Frame1", true, false));
    rows.push_back(iconButton(u"Command23", 600, 1560, u"มาตรฐาน", ti::standard, u"Frame1"));
    rows.push_back(iconButton(u"Command24", 1320, 1560, u"กำหนดเอง", ti::custom, u"Frame1"));
    rows.push_back(iconButton(u"Command22", 2640, 1560, u"RETURN", icons::returnBack, u"Frame1"));

    // Waste panel: one percentage box per diameter.
    rows.push_back(frame(u"Frame2", 4920, 480, 3015, 6015, QColor(255, 255, 192)));
    rows.push_back(label(u"Label68", 240, 120, u"การคิดเผื่อเปอร์เซนต์เหล็ก", u"Frame2"));
    for (const WasteRow& r : kWasteRows) rows.push_back(label(r.label, 1200, r.top, r.caption, u"Frame2"));
    for (const WasteRow& r : kWasteRows)
        rows.push_back(box(r.box, 1920, r.top, r.width, kWasteBoxHeight, kNoWasteText, u"Frame2", true, false));
    rows.push_back(iconButton(u"Command31", 120, 5280, u"เผื่อตามมาตรฐาน", ti::standard, u"Frame2"));
    rows.push_back(iconButton(u"Command32", 840, 5280, u"ไม่เผื่อเปอร์เซนต์เหล็ดก", ti::noWaste, u"Frame2"));
    rows.push_back(iconButton(u"Command33", 1560, 5280, u"เผื่อตามที่กำหนดเอง", ti::custom, u"Frame2"));
    rows.push_back(iconButton(u"Command30", 2280, 5280, u"RETURN", icons::returnBack, u"Frame2"));

    // Price panel: the grid picture, over it the quantity and amount labels, the unit-price
    // boxes and the four buttons.
    rows.push_back(frame(u"Frame4", 0, 0, 7935, 6615, QColor(255, 224, 192)));
    rows.push_back({.name = QStringLiteral("Image1"), .kind = ControlKind::Picture, .left = kGridLeft,
                    .top = kGridTop, .width = kGridWidth, .height = kGridHeight, .parent = QStringLiteral("Frame4"),
                    .icon = paintPriceGrid});
    for (int row = 0; row < kPriceRowCount; ++row) {
        rows.push_back(label(kPriceRows[row].quantityLabel, kQuantityLeft, kPriceDesign[row].top, u"0", u"Frame4"));
        rows.push_back(label(kPriceRows[row].amountLabel, kAmountLeft, kPriceDesign[row].amountTop, u"0", u"Frame4"));
    }
    rows.push_back(label(kPriceTotalLabel, kAmountLeft, kTotalTop, u"0", u"Frame4"));
    for (int row = 0; row < kPriceRowCount; ++row)
        rows.push_back(box(kPriceRows[row].materialBox, kMaterialLeft, kPriceDesign[row].top, kPriceBoxWidth,
                           kPriceBoxHeight, kPriceDesign[row].material, u"Frame4", false, true));
    for (int row = 0; row < kPriceRowCount; ++row)
        rows.push_back(box(kPriceRows[row].labourBox, kLabourLeft, kPriceDesign[row].top, kPriceBoxWidth,
                           kPriceBoxHeight, kPriceDesign[row].labour, u"Frame4", false, true));
    rows.push_back(iconButton(u"Command38", 120, 3000, u"พิมพ์บัญชีประมาณราคา", icons::printEnglish, u"Frame4"));
    rows.push_back(iconButton(u"Command37", 120, 3720, u"พิมพ์บัญชีประมาณราคา", icons::printThai, u"Frame4"));
    rows.push_back(iconButton(u"Command29", 120, 4440, u"คำนวณราคา", ti::calculatePrices, u"Frame4"));
    rows.push_back(iconButton(u"Command28", 120, 5160, u"RETURN", icons::returnBack, u"Frame4"));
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

void showCaptions(KARV1B& window, const LabelCaptions& captions) {
    for (const LabelCaption& c : captions) window.setCaption(c.name, c.caption);
}


} // namespace

void KARV1B::Command2_Click() {
    SummarySettingsTexts settings;
    for (int d = 0; d < kDiameterCount; ++d) settings.wastePercents[d] = text(kWasteRows[d].box.toString());
    settings.tieWireRatio = text(kTieWireRatioBox.toString());
    settings.nailsRatio = text(kNailsRatioBox.toString());
    if (!addItemToSummary(state_, settings)) {
        // Nothing was added: the item stays pending, so the user can mend the ratio
        // or percentage and add it once.
        context().dialogs.message(kInvalidInputMessage, Dialogs::Icon::None, kDefaultMessageTitle);
        return;
    }
    showCaptions(*this, summaryCaptions(state_.Summary));
    setVisible(QStringLiteral("Command2"), false);
}

void KARV1B::Command7_Click() {
    clearSummary(state_);
    showCaptions(*this, summaryCaptions(state_.Summary));
    showCaptions(*this, priceCaptions(state_.Prices));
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
        material[row] = text(kPriceRows[row].materialBox.toString());
        labour[row] = text(kPriceRows[row].labourBox.toString());
    }
    if (!calculatePrices(state_, material, labour)) {
        context().dialogs.message(kInvalidInputMessage, Dialogs::Icon::None, kDefaultMessageTitle);
        return;
    }
    showCaptions(*this, priceCaptions(state_.Prices));
}

} // namespace vantor
