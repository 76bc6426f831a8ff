/*
 * The print panel's controls, their wiring and the print handlers. Command6 opens the hidden panel
 * with the context's stored project and estimator headings in its boxes, and Command36 closes it,
 * keeping whatever the boxes hold. Four buttons print the current item or the summary, in Thai or
 * English. Command37 and Command38 print the estimate bill from the price panel and are wired in
 * connectSummaryPanels. Every print passes through runPrintCommand, so the stored headings always
 * match those on the last attempted page.
 */
#include "takeoff/KARV1B.h"
#include "takeoff/KARV1BRows.h"

#include "platform/forms/Handlers.h"
#include "platform/forms/SharedIcons.h"

#include "common/Context.h"
#include "common/PrintCommand.h"
#include "common/PrintedPage.h"
#include "platform/forms/Dialogs.h"
#include "takeoff/Printouts.h"
#include "takeoff/TakeoffIcons.h"

#include <QAbstractButton>
#include <QColor>
#include <functional>

namespace vantor {

namespace {

namespace ti = takeoff_icons;

// Each print command hides the panel it was started from: the print panel, or the price panel for
// the bill.
const QString kPrintPanel = QStringLiteral("Frame3");
const QString kPricePanel = QStringLiteral("Frame4");

// The take-off's print commands first store the print panel's heading boxes as the
// heading values, then print; only a page that was printed closes the command's panel.
void runPrintCommand(KARV1B& window, Context& context, const QString& panel,
                     const std::function<Page(const PrintHeader&)>& makePage) {
    // The header is read once and serves both as the stored headings and as the page's heading, so
    // the two cannot differ.
    const PrintHeader header{window.text(QStringLiteral("Text26")), window.text(QStringLiteral("Text27"))};
    context.headings.ProjectHeading = header.project;
    context.headings.EstimatorHeading = header.estimator;
    // The page is built only when RunPrintCommand calls the lambda.
    if (RunPrintCommand(context, [&] { return makePage(header); })) window.setVisible(panel, false);
}

} // namespace

// Each heading box shares its bold caption's top (480 or 960) and sits at left 2400. The buttons
// share top 1800, and the rightmost, at left 3840 and 615 wide, ends at 4455, inside the frame's
// 4575 width.
std::vector<ControlRow> KARV1B::printPanelRows() {
    const QString panel = kPrintPanel;
    auto caption = [&panel](const char* name, TwipsRect place, const QString& text) {
        return ControlRow::label(name, place).withText(text).inFrame(panel);
    };
    auto headingBox = [&panel](const char* name, int top, const QString& text) {
        return ControlRow::textBox(name, {2400, top, 2055, 375}).withText(text).inFrame(panel);
    };
    auto button = [&panel](const char* name, int left, const QString& tooltip, IconPainter icon) {
        return takeoff_rows::iconButton(name, left, 1800, tooltip, icon).inFrame(panel);
    };

    // The frame starts hidden; Command6 is the only handler here that shows it.
    return {
        ControlRow::frame(kPrintPanel, {1680, 1920, 4575, 2535}).withBack(QColor(255, 128, 0)).hidden(),
        caption("Label66", {1560, 480, 735, 240}, QStringLiteral("โครงการ")).withBold(),
        headingBox("Text26", 480, QStringLiteral("NEW BUILDING")),
        caption("Label67", {1080, 960, 1260, 240}, QStringLiteral("ผู้ประมาณราคา")).withBold(),
        headingBox("Text27", 960, QStringLiteral("ENGINEER")),
        caption("Label64", {360, 1440, 1110, 210}, QStringLiteral("พิมพ์ผลรวมสรุป")),
        caption("Label65", {2760, 1440, 1725, 210}, QStringLiteral("พิมพ์เฉพาะรายการเดียว")),
        button("Command34", 240, QStringLiteral("พิมพ์ผลสรุปไทย"), icons::printThai),
        button("Command35", 1080, QStringLiteral("พิมพ์ผลสรุปอังกฤษ"), icons::printEnglish),
        button("Command36", 2040, QStringLiteral("ยกเลิกการพิมพ์"), ti::cancelPrint),
        button("Command21", 3000, QStringLiteral("พิมพ์เฉพาะไทย"), icons::printThai),
        button("Command27", 3840, QStringLiteral("พิมพ์เฉพาะอังกฤษ"), icons::printEnglish),
    };
}

// The bill buttons Command37 and Command38 sit on the price panel and are wired with its buttons.
void KARV1B::connectPrintPanel() {
    // Command6 stands in the button column; it opens this panel, so it is wired here.
    connectClicks<KARV1B>(controls_, context().dialogs, this,
                          {{"Command6", &KARV1B::Command6_Click},   {"Command36", &KARV1B::Command36_Click},
                           {"Command21", &KARV1B::Command21_Click}, {"Command27", &KARV1B::Command27_Click},
                           {"Command34", &KARV1B::Command34_Click}, {"Command35", &KARV1B::Command35_Click}});
}

// Opens the print panel over everything else, with the stored heading values in its boxes.
void KARV1B::Command6_Click() {
    // The waste panel is hidden and this panel raised, so neither covers the other. Command3 does
    // the reverse when it shows the waste panel.
    setVisible(QStringLiteral("Frame2"), false);
    setVisible(kPrintPanel, true);
    controls_.widget(kPrintPanel)->raise();
    // Reopening shows the last stored headings, whether they were stored by a cancel or by a
    // print.
    setText(QStringLiteral("Text26"), context().headings.ProjectHeading);
    setText(QStringLiteral("Text27"), context().headings.EstimatorHeading);
}

// Closes the print panel; what the boxes hold becomes the heading values.
void KARV1B::Command36_Click() {
    // Cancelling does not discard edits: the boxes still become the stored headings.
    context().headings.ProjectHeading = text(QStringLiteral("Text26"));
    context().headings.EstimatorHeading = text(QStringLiteral("Text27"));
    setVisible(kPrintPanel, false);
}

void KARV1B::Command21_Click() {
    runPrintCommand(*this, context(), kPrintPanel, [this](const PrintHeader& header) {
        // The lambda captures this, so the item and Text11 are read when the page is made, not
        // when the button is pressed.
        return ItemPrintout(state_.Item, text(QStringLiteral("Text11")), header, PrintLanguage::Thai);
    });
}

void KARV1B::Command27_Click() {
    runPrintCommand(*this, context(), kPrintPanel, [this](const PrintHeader& header) {
        return ItemPrintout(state_.Item, text(QStringLiteral("Text11")), header, PrintLanguage::English);
    });
}

void KARV1B::Command34_Click() {
    runPrintCommand(*this, context(), kPrintPanel, [this](const PrintHeader& header) {
        return SummaryPrintout(state_.Summary, header, PrintLanguage::Thai);
    });
}

void KARV1B::Command35_Click() {
    runPrintCommand(*this, context(), kPrintPanel, [this](const PrintHeader& header) {
        return SummaryPrintout(state_.Summary, header, PrintLanguage::English);
    });
}

void KARV1B::Command37_Click() {
    // A bill that prints closes the price panel, leaving the print panel as it was.
    runPrintCommand(*this, context(), kPricePanel, [this](const PrintHeader& header) {
        return EstimateBill(state_.Summary, state_.Prices, header, PrintLanguage::Thai);
    });
}

void KARV1B::Command38_Click() {
    runPrintCommand(*this, context(), kPricePanel, [this](const PrintHeader& header) {
        return EstimateBill(state_.Summary, state_.Prices, header, PrintLanguage::English);
    });
}

} // namespace vantor
