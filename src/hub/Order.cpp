#include "hub/Order.h"

#include "common/ConfirmPrompt.h"
#include "common/Context.h"
#include "common/HeadingPanel.h"
#include "common/Numbers.h"
#include "hub/AreaVolume.h"
#include "hub/OrderIcons.h"
#include "platform/data/DataGrid.h"
#include "platform/forms/Handlers.h"
#include "platform/forms/IdleSteps.h"
#include "platform/forms/SharedIcons.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/Twips.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QPainter>
#include <QRadioButton>

namespace vantor {

namespace {

using K = ControlKind;
namespace oi = order_icons;

const QColor kFactorBack(192, 255, 192);
const QColor kWindowBack(0, 64, 112);
const QColor kCaptionFore(255, 255, 192);
const QColor kFrameBack(212, 208, 200);

// The group buttons optCode(0) to optCode(10) in fra1: 0 to 9, then all groups.
struct GroupButton {
    TwipsRect place;
    const char* caption;
    const char* tooltip;
};
const GroupButton kGroupButtons[] = {
    {{100, 120, 450, 420}, "0", "กลุ่ม 0"},   {{600, 120, 450, 420}, "1", "กลุ่ม 1"},
    {{1080, 120, 450, 420}, "2", "กลุ่ม 2"},  {{1560, 120, 450, 420}, "3", "กลุ่ม 3"},
    {{120, 600, 450, 420}, "4", "กลุ่ม 4"},   {{600, 600, 450, 420}, "5", "กลุ่ม 5"},
    {{1080, 600, 450, 420}, "6", "กลุ่ม 6"},  {{1560, 600, 450, 420}, "7", "กลุ่ม 7"},
    {{120, 1080, 450, 420}, "8", "กลุ่ม 8"},  {{600, 1080, 450, 420}, "9", "กลุ่ม 9"},
    {{1080, 1080, 950, 420}, "All", "รวมทุกกลุ่ม"},
};
constexpr int kGroupButtonCount = static_cast<int>(std::size(kGroupButtons));

// The bound grids and the data sources' navigation bars. They are made before the rows of
// the table, so that the buttons standing over the counted list's right edge lie above it.
struct DataControl {
    const char* name;
    TwipsRect place;
};
const DataControl kCatalogueGrid{"dbgrd1", {120, 1080, 2895, 3495}};
const DataControl kCountedGrid{"dbgrd2", {3120, 1080, 3735, 4935}};
const DataControl kCatalogueBar{"dat1", {720, 6360, 2280, 345}};
const DataControl kCountedBar{"dat2", {3840, 6360, 3000, 345}};
// The counted list's quantity column; the name column takes the rest of the grid.
constexpr int kUnitColumnTwips = 1000;

// The name frame and its two boxes (the boxes' places inside the frame).
constexpr TwipsRect kNameFrame{120, 480, 6615, 550};
constexpr TwipsRect kNameBox{255, 170, 5160, 315};
constexpr TwipsRect kUnitBox{5400, 170, 1125, 315};

// The factor boxes, by factor index (see AreaVolume.h): the box that holds each factor,
// its top in the column and the caption that names it.
constexpr int kFactorBoxLeft = 7320;
constexpr int kFactorBoxWidth = 615;
constexpr int kFactorBoxHeight = 315;
struct FactorBox {
    const char* name;
    int top;
    const char* caption;
};
const FactorBox kFactorBoxes[kFactorCount] = {
    {"Text2", 1200, "กว้าง"},  // FactorWidth
    {"Text3", 1560, "ยาว"},    // FactorLength
    {"Text4", 1920, "สูง"},    // FactorHeight
    {"Text5", 840, "จำนวน"},   // FactorCount, the top box of the column
};
// The boxes' order in the window's design (and so in its Tab order): the count first.
constexpr int kFactorBoxOrder[kFactorCount] = {FactorCount, FactorWidth, FactorLength, FactorHeight};

// The captions painted on the background, naming the values the window shows beside them.
struct PaintedCaption {
    TwipsRect place;
    const char* text;
    double pointSize;
    Qt::Alignment alignment = Qt::AlignLeft;
    // Painted only while this control shows (empty: always).
    const char* shownWith = "";
};
// The band above the name frame holds the window's title and the captions of its boxes.
constexpr int kTopBand = 60;
constexpr int kTopBandHeight = kNameFrame.top - kTopBand;
// Room kept between a caption and what it names, and the captions' fonts: the factor
// captions are smaller, to fit the narrow room between the counted list and the boxes.
constexpr int kCaptionGap = 60;
constexpr int kFactorCaptionGap = 15;
constexpr double kCaptionPoints = 9.75;
constexpr double kFactorCaptionPoints = 8.25;
// The counter labels. Their captions stand on their line, down to the data bars, and end
// just before the label they name; the sum's caption starts at kSumCaptionLeft.
constexpr TwipsRect kCountLabel{3960, 6080, 735, 210};
constexpr TwipsRect kSumLabel{5880, 6075, 1005, 210};
constexpr int kCounterCaptionTop = 6030;
constexpr int kCounterCaptionGap = 20;
constexpr int kSumCaptionLeft = 4860;

std::vector<PaintedCaption> captionRows() {
    std::vector<PaintedCaption> captions{
        {{kNameFrame.left, kTopBand, kNameBox.left + kNameBox.width, kTopBandHeight}, "นับจำนวนวัสดุและอุปกรณ์", 12},
        // txtName: the caption ends where the name box ends, over the box.
        {{kNameFrame.left + kNameBox.left, kTopBand, kNameBox.width - kCaptionGap, kTopBandHeight}, "ชื่อรายการ",
         kCaptionPoints, Qt::AlignRight},
        // txtUnit: the quantity to add, centred over its box.
        {{kNameFrame.left + kUnitBox.left, kTopBand, kUnitBox.width, kTopBandHeight}, "จำนวน", kCaptionPoints,
         Qt::AlignHCenter},
        // lblCount: the number of counted rows; lblSum: the sum of their quantities.
        {{kCountedGrid.place.left, kCounterCaptionTop, kCountLabel.left - kCounterCaptionGap - kCountedGrid.place.left,
          kCountedBar.place.top - kCounterCaptionTop},
         "รายการ", kCaptionPoints},
        {{kSumCaptionLeft, kCounterCaptionTop, kSumLabel.left - kCounterCaptionGap - kSumCaptionLeft,
          kCountedBar.place.top - kCounterCaptionTop},
         "จำนวนรวม", kCaptionPoints},
    };
    // Each factor box is named at its left, between the counted list and the box; the count
    // box, at the top of the column, is named above it, where the column has room.
    const int gridRight = kCountedGrid.place.left + kCountedGrid.place.width;
    for (int factor = 0; factor < kFactorCount; ++factor) {
        const FactorBox& box = kFactorBoxes[factor];
        const TwipsRect place =
            factor == FactorCount
                ? TwipsRect{kFactorBoxLeft, kNameFrame.top, kFactorBoxWidth, box.top - kNameFrame.top}
                : TwipsRect{gridRight + kFactorCaptionGap, box.top,
                            kFactorBoxLeft - gridRight - 2 * kFactorCaptionGap, kFactorBoxHeight};
        captions.push_back({place, box.caption, kFactorCaptionPoints,
                            factor == FactorCount ? Qt::AlignHCenter : Qt::AlignRight, box.name});
    }
    return captions;
}

ControlRow gridButton(const char* name, int left, int top, const char* tooltip, IconPainter icon) {
    return ControlRow::iconButton(name, {left, top, 615, 615}).withTooltip(QString::fromUtf8(tooltip)).withIcon(icon);
}

ControlRow factorBox(const FactorBox& box) {
    return ControlRow::textBox(box.name, {kFactorBoxLeft, box.top, kFactorBoxWidth, kFactorBoxHeight})
        .withText("?").withBack(kFactorBack).withFont(9.75, true).hidden();
}

const HeadingPanelLayout kHeadingPanel{
    .frame = "Frame1", .place = {3120, 1080, 4815, 2175},
    .projectCaption = "Label1", .projectCaptionPlace = {240, 240, 1695, 375}, .projectCaptionText = "ชื่อโครงการ",
    .projectBox = "Text6", .projectBoxPlace = {2040, 240, 2415, 375},
    .estimatorCaption = "Label2", .estimatorCaptionPlace = {240, 720, 1695, 375}, .estimatorCaptionText = "ผู้ประมาณการ",
    .estimatorBox = "Text7", .estimatorBoxPlace = {2040, 720, 2415, 375},
    .returnButton = "Command19", .returnPlace = {3840, 1320, 615, 615}};

// In creation order: a later row lies above an earlier one, so the heading panel comes
// last and covers the factor boxes and the compute button.
std::vector<ControlRow> orderRows() {
    std::vector<ControlRow> rows{
        ControlRow::frame("fra2", kNameFrame).withBack(kFrameBack),
        ControlRow::textBox("txtName", kNameBox).inFrame("fra2").withBack(Qt::white),
        ControlRow::textBox("txtUnit", kUnitBox).inFrame("fra2").withText("?")
            .withBack(kFactorBack).withFont(12, true),

        gridButton("cmdExit", 8040, 120, "ออกจากโปรแกรม", icons::exitDoor),
        gridButton("cmdCal", 8760, 120, "KARV-01C", oi::takeoff),
        gridButton("Command7", 8040, 840, "พิมพ์ใบเสนอราคา", oi::quotationSheet),
        gridButton("Command3", 8040, 1560, "คำนวณพื้นที่", oi::area),
        gridButton("Command4", 8760, 1560, "คำนวณปริมาตร", oi::volume),
        gridButton("Command15", 8040, 2280, "ยกเลิกการคำนวณพื้นที่และปริมาตร", oi::cancelAreaVolume),
        gridButton("Command14", 8760, 2280, "คำนวณปริมาตรxจำนวน", oi::volumeTimesCount),
        gridButton("Command6", 8760, 3000, "ผลิตภัณฑ์", icons::catalogue),
        gridButton("Command9", 8040, 3720, "เครื่องคิดเลข", icons::calculator),
        gridButton("Command8", 8760, 3720, "PROGRAMER", icons::about),
        gridButton("cmdPrint", 8040, 4440, "พิมพ์รายการข้อมูล", oi::printList),
        gridButton("Command13", 8040, 5160, "พิมพ์ใบสรุป", oi::summaryQuotation),
        gridButton("Command18", 8760, 5160, "ใส่ชื่อหัวเรื่องที่ต้องการพิมพ์", oi::headings),
        gridButton("Command11", 8040, 5880, "OPEN", icons::openFile),
        gridButton("Command12", 8760, 5880, "SAVE", icons::saveFile),

        factorBox(kFactorBoxes[kFactorBoxOrder[0]]),
        factorBox(kFactorBoxes[kFactorBoxOrder[1]]),
        factorBox(kFactorBoxes[kFactorBoxOrder[2]]),
        factorBox(kFactorBoxes[kFactorBoxOrder[3]]),
        ControlRow::button("Command16", {7440, 2400, 375, 375}).hidden(),

        ControlRow::iconButton("cmdAdd", {6720, 3840, 795, 735}).withTooltip("เพิ่มรายการใหม่").withIcon(oi::addCounted),
        ControlRow::iconButton("cmdDel", {6720, 4680, 800, 735}).withTooltip("ลบรายการปัจจุบัน").withIcon(oi::deleteCounted),
        ControlRow::label("lblCount", kCountLabel).withText(" ").withFont(9.75, true).withFore(kCaptionFore)
            .withRoomTo(kSumCaptionLeft),
        ControlRow::label("lblSum", kSumLabel).withText(" ").withFont(9.75, true).withFore(kCaptionFore),

        ControlRow::frame("fra1", {120, 4560, 2925, 1620}).withBack(kFrameBack),
        ControlRow::iconButton("cmdDA", {2160, 120, 615, 615}).inFrame("fra1")
            .withTooltip("เพิ่มข้อมูลโดยเลือกกลุ่ม 0-9 แล้วกดปุ่มนี้").withIcon(oi::addCatalogueName),
        ControlRow::iconButton("cmdDD", {2160, 840, 615, 615}).inFrame("fra1")
            .withTooltip("ลบข้อมูลโดยเลือกกลุ่ม 0-9 แล้วกดปุ่มนี้").withIcon(oi::deleteCatalogueName),
    };
    for (int i = 0; i < kGroupButtonCount; ++i)
        rows.push_back(ControlRow::option(arrayMemberName("optCode", i), kGroupButtons[i].place).inFrame("fra1")
                           .withText(QString::fromUtf8(kGroupButtons[i].caption))
                           .withTooltip(QString::fromUtf8(kGroupButtons[i].tooltip)));
    for (ControlRow& row : headingPanelRows(kHeadingPanel)) rows.push_back(std::move(row));
    return rows;
}

} // namespace

Order::Order(Context& context, QString databasePath)
    : endProgram([] { QCoreApplication::quit(); }), context_(context), databasePath_(std::move(databasePath)),
      materials_(context.dialogs),
      CrystalReport1(context.printSink, context.dialogs) {
    // The name box and the counters follow the lists even when a grid or a bar moved them
    // outside any button's handler; a closed window has no box to fill.
    materials_.showName = [this](const QString& name) {
        if (form_) controls_.setText("txtName", name);
    };
    materials_.showCounters = [this](const QString& count, const QString& total) {
        if (!form_) return;
        controls_.setText("lblCount", count);
        controls_.setText("lblSum", total);
    };
}

Order::~Order() {
    if (form_) delete form_.data();
}

void Order::show() {
    if (!form_) {
        form_ = new FormWindow(QStringLiteral("KARV-02BC โปรแกรมนับจำนวน-วัสดุอุปกรณ์ ( PART 2 OF 3 )"), 9480, 6795);
        form_->setWindowIcon(paintedIcon(oi::counting, 32));
        form_->setBackgroundColour(kWindowBack);
        form_->setBackgroundPainter([this](QPainter& p) { paintBackground(p); });
        buildDataControls();
        controls_.get<QFrame>("fra2")->setFrameShape(QFrame::Box);
        controls_.get<QFrame>("fra1")->setFrameShape(QFrame::Box);
        controls_.get<QRadioButton>(arrayMemberName("optCode", materials_.CurrentGroup))->setChecked(true);
        QObject::connect(form_, &FormWindow::closing, form_, [this] { controls_ = Controls(); });
        connectHandlers();
        if (!loaded_) {
            Form_Load();
            // The order of all groups, in the background once the window shows: a first
            // "All" then finds it ready.
            runAfterFirstPaint(form_, {[this] { materials_.prepareAllGroups(); }});
        }
    }
    form_->show();
    form_->raise();
    form_->activateWindow();
}

void Order::buildDataControls() {
    auto place = [](QWidget* widget, const DataControl& control) {
        const TwipsRect& r = control.place;
        widget->setObjectName(QString::fromLatin1(control.name));
        widget->setGeometry(twipsRect(r.left, r.top, r.width, r.height));
        widget->setFont(defaultScreenFont());
        return widget;
    };
    auto* catalogue = new DataGrid(form_);
    place(catalogue, kCatalogueGrid);
    catalogue->bind(materials_.dat1, {{.header = QStringLiteral("รายการ"), .field = QStringLiteral("Name")}});
    auto* counted = new DataGrid(form_);
    place(counted, kCountedGrid);
    counted->bind(materials_.dat2,
                  {{.header = QStringLiteral("รายการ"), .field = QStringLiteral("Name")},
                   {.header = QStringLiteral("จำนวน"), .field = QStringLiteral("Unit"), .widthTwips = kUnitColumnTwips,
                    .format = quantityText, .alignment = Qt::AlignRight | Qt::AlignVCenter}});
    counted->setRowDeletion(true);
    auto* catalogueBar = new DataNavigator(form_);
    place(catalogueBar, kCatalogueBar);
    catalogueBar->bind(materials_.dat1);
    auto* countedBar = new DataNavigator(form_);
    place(countedBar, kCountedBar);
    countedBar->bind(materials_.dat2);

    controls_ = buildControls(form_, orderRows());
    controls_.add(QString::fromLatin1(kCatalogueGrid.name), catalogue);
    controls_.add(QString::fromLatin1(kCountedGrid.name), counted);
    controls_.add(QString::fromLatin1(kCatalogueBar.name), catalogueBar);
    controls_.add(QString::fromLatin1(kCountedBar.name), countedBar);
    // The Delete key on rows selected whole in the counted list deletes them at once.
    QObject::connect(counted, &DataGrid::deleteRowsRequested, counted, [this](const QList<int>& rows) {
        runHandler(context_.dialogs, [&] { materials_.deleteCountedRows(rows); });
    });
}

// The load: the lists from the database, group 0 current, the counters shown.
void Order::Form_Load() {
    loaded_ = true;
    materials_.load(databasePath_);
}

void Order::connectHandlers() {
    // OPEN (Command11) and SAVE (Command12) have no handler: a click on them does nothing.
    connectClicks<Order>(controls_, context_.dialogs, this,
                         {{"cmdCal", &Order::cmdCal_Click},       {"Command7", &Order::Command7_Click},
                          {"Command13", &Order::Command13_Click}, {"Command6", &Order::Command6_Click},
                          {"Command8", &Order::Command8_Click},   {"Command9", &Order::Command9_Click},
                          {"Command18", &Order::Command18_Click}, {"Command19", &Order::Command19_Click},
                          {"Command3", &Order::Command3_Click},   {"Command4", &Order::Command4_Click},
                          {"Command14", &Order::Command14_Click}, {"Command15", &Order::Command15_Click},
                          {"Command16", &Order::Command16_Click}, {"cmdExit", &Order::cmdExit_Click},
                          {"cmdDA", &Order::cmdDA_Click},         {"cmdDD", &Order::cmdDD_Click},
                          {"cmdAdd", &Order::cmdAdd_Click},       {"cmdDel", &Order::cmdDel_Click},
                          {"cmdPrint", &Order::cmdPrint_Click}});
    connectArrayClicks<Order>(controls_, context_.dialogs, "optCode", kGroupButtonCount, this, &Order::optCode_Click);
}

// The list printout: the template beside the program, over the program's database, to the
// printer. Every press reads both afresh; the control tells the user what went wrong. The
// lists then show the file as the printout read it.
void Order::cmdPrint_Click() {
    const QDir folder = QFileInfo(databasePath_).absoluteDir();
    CrystalReport1.DataFiles(0) = databasePath_;
    CrystalReport1.ReportFileName = folder.filePath(QStringLiteral("vantor.rpt"));
    CrystalReport1.Destination = ReportControl::crptToPrinter;
    CrystalReport1.setAction(1);
    materials_.showFile();
}

void Order::cmdCal_Click() { context_.windows.OpenSingleWindow(WindowKind::KARV1B); }
void Order::Command7_Click() { context_.windows.OpenSingleWindow(WindowKind::EST); }
void Order::Command13_Click() { context_.windows.OpenSingleWindow(WindowKind::KARV03A); }
void Order::Command6_Click() { context_.windows.OpenSingleWindow(WindowKind::cata); }
void Order::Command8_Click() { context_.windows.OpenSingleWindow(WindowKind::pgm); }
void Order::Command9_Click() { context_.windows.OpenSingleWindow(WindowKind::fcal); }

void Order::Command18_Click() {
    const HeadingPanel panel(controls_, kHeadingPanel);
    panel.show();
    panel.fill(context_.headings);
}

void Order::Command19_Click() {
    const HeadingPanel panel(controls_, kHeadingPanel);
    panel.hide();
    panel.fill(context_.headings);
}

std::vector<Order::BackgroundCaption> Order::backgroundCaptions() const {
    std::vector<BackgroundCaption> shown;
    for (const PaintedCaption& caption : captionRows()) {
        const QString control = QString::fromLatin1(caption.shownWith);
        if (!control.isEmpty() && !(controls_.contains(control) && controls_.isVisible(control))) continue;
        const TwipsRect& r = caption.place;
        shown.push_back({QString::fromUtf8(caption.text), screenFont(kDefaultScreenFamily, caption.pointSize, true),
                         twipsRect(r.left, r.top, r.width, r.height), caption.alignment | Qt::AlignVCenter});
    }
    return shown;
}

void Order::paintBackground(QPainter& p) const {
    p.setPen(kCaptionFore);
    for (const BackgroundCaption& caption : backgroundCaptions()) {
        p.setFont(caption.font);
        p.drawText(caption.place, caption.alignment, caption.text);
    }
}

void Order::applyFactorSetup(int setup) {
    const FactorSetupRow& row = factorSetup(static_cast<FactorSetup>(setup));
    for (int factor = 0; factor < kFactorCount; ++factor)
        controls_.setVisible(kFactorBoxes[factor].name, row.shown[factor]);
    for (int factor : row.presetToOne) controls_.setText(kFactorBoxes[factor].name, QStringLiteral("1"));
    controls_.setVisible("Command16", row.computeShown);
    // The factor captions follow their boxes.
    if (form_) form_->update();
}

void Order::Command3_Click() { applyFactorSetup(static_cast<int>(FactorSetup::Area)); }
void Order::Command4_Click() { applyFactorSetup(static_cast<int>(FactorSetup::Volume)); }
void Order::Command14_Click() { applyFactorSetup(static_cast<int>(FactorSetup::VolumeAndCount)); }

void Order::Command15_Click() {
    applyFactorSetup(static_cast<int>(FactorSetup::Cancel));
    controls_.setText("txtUnit", NumberText(0.0));
}

void Order::Command16_Click() {
    try {
        std::array<QString, kFactorCount> texts;
        for (int factor = 0; factor < kFactorCount; ++factor) texts[factor] = controls_.text(kFactorBoxes[factor].name);
        const FactorProductResult r = computeFactorProduct(texts);
        Factor1 = r.Factor1;
        Factor2 = r.Factor2;
        Factor3 = r.Factor3;
        Factor4 = r.Factor4;
        FactorProduct = r.FactorProduct;
        controls_.setText("txtUnit", NumberText(FactorProduct));
    } catch (const NumberFault&) {
        context_.dialogs.message(QStringLiteral("ตัวเลขมีค่าเกินกว่าที่จะคำนวณได้ กรุณาตรวจสอบตัวคูณอีกครั้ง"),
                                 Dialogs::Icon::Warning, QString());
    }
}

void Order::optCode_Click(int Index) { materials_.chooseGroup(Index); }
void Order::cmdDA_Click() { materials_.addCatalogueName(); }
void Order::cmdDD_Click() { materials_.deleteCatalogueName(); }
void Order::cmdAdd_Click() { materials_.addCounted(controls_.text("txtName"), controls_.text("txtUnit")); }
void Order::cmdDel_Click() { materials_.deleteCurrentCounted(); }

void Order::cmdExit_Click() {
    if (!ConfirmPrompt(context_.dialogs, prompts::kExitMain)) return;
    materials_.close();
    context_.windows.closeAll();
    if (form_) form_->close();
    if (endProgram) endProgram();
}

} // namespace vantor
