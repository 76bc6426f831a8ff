#include "hub/Order.h"

#include "common/ConfirmPrompt.h"
#include "common/Context.h"
#include "common/HeadingPanel.h"
#include "common/Numbers.h"
#include "hub/AreaVolume.h"
#include "hub/OrderIcons.h"
#include "platform/forms/Handlers.h"
#include "platform/forms/SharedIcons.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/Twips.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFrame>
#include <QPainter>

namespace vantor {

namespace {

using K = ControlKind;
namespace oi = order_icons;

const QColor kFactorBack(192, 255, 192);
const QColor kWindowBack(0, 64, 112);

ControlRow gridButton(const char* name, int left, int top, const char* tooltip, IconPainter icon) {
    return ControlRow::iconButton(name, {left, top, 615, 615}).withTooltip(QString::fromUtf8(tooltip)).withIcon(icon);
}

ControlRow factorBox(const char* name, int top) {
    return ControlRow::textBox(name, {7320, top, 615, 315}).withText("?").withBack(kFactorBack).withFont(9.75, true).hidden();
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
        ControlRow::frame("fra2", {120, 480, 6615, 550}),
        ControlRow::textBox("txtName", {255, 170, 5160, 315}).inFrame("fra2").withBack(Qt::white),
        ControlRow::textBox("txtUnit", {5400, 170, 1125, 315}).inFrame("fra2").withText("?")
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

        factorBox("Text5", 840),
        factorBox("Text2", 1200),
        factorBox("Text3", 1560),
        factorBox("Text4", 1920),
        ControlRow::button("Command16", {7440, 2400, 375, 375}).hidden(),
    };
    for (ControlRow& row : headingPanelRows(kHeadingPanel)) rows.push_back(std::move(row));
    return rows;
}

void paintBackground(QPainter& p) {
    QFont font = screenFont(kDefaultScreenFamily, 12, true);
    p.setFont(font);
    p.setPen(QColor(255, 255, 192));
    p.drawText(QRect(twipsToPixels(120), twipsToPixels(60), twipsToPixels(7800), twipsToPixels(400)),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("นับจำนวนวัสดุและอุปกรณ์"));
}

} // namespace

Order::Order(Context& context) : endProgram([] { QCoreApplication::quit(); }), context_(context) {}

Order::~Order() {
    if (form_) delete form_.data();
}

void Order::show() {
    if (!form_) {
        form_ = new FormWindow(QStringLiteral("KARV-02BC โปรแกรมนับจำนวน-วัสดุอุปกรณ์ ( PART 2 OF 3 )"), 9480, 6795);
        form_->setWindowIcon(paintedIcon(oi::counting, 32));
        form_->setBackgroundColour(kWindowBack);
        form_->setBackgroundPainter(paintBackground);
        controls_ = buildControls(form_, orderRows());
        controls_.get<QFrame>("fra2")->setFrameShape(QFrame::Box);
        QObject::connect(form_, &FormWindow::closing, form_, [this] { controls_ = Controls(); });
        connectHandlers();
    }
    form_->show();
    form_->raise();
    form_->activateWindow();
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
                          {"Command16", &Order::Command16_Click}, {"cmdExit", &Order::cmdExit_Click}});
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

void Order::applyFactorSetup(int setup) {
    const FactorSetupRow& row = factorSetup(static_cast<FactorSetup>(setup));
    for (int i = 0; i < 4; ++i) controls_.setVisible(kFactorBoxes[i], row.shown[i]);
    for (const QString& box : row.presetToOne) controls_.setText(box, QStringLiteral("1"));
    controls_.setVisible("Command16", row.computeShown);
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
        const FactorProductResult r = computeFactorProduct(
            controls_.text("Text2"), controls_.text("Text3"), controls_.text("Text4"), controls_.text("Text5"));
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

void Order::cmdExit_Click() {
    if (!ConfirmPrompt(context_.dialogs, prompts::kExitMain)) return;
    context_.windows.closeAll();
    if (form_) form_->close();
    if (endProgram) endProgram();
}

} // namespace vantor
