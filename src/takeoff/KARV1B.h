#pragma once

#include "common/WindowRegistry.h"
#include "platform/forms/ControlTable.h"
#include "platform/forms/PictureCaption.h"
#include "takeoff/TakeoffState.h"

#include <QString>
#include <vector>

class QPainter;

namespace vantor {

class FormLabel;

// The price panel's grid picture (Image1), painted into the box given in its pixels: its
// captions (column heads, each row's item and unit, the note and the total's caption) and
// its rules.
std::vector<PictureCaption> priceGridCaptions(const QRectF& box);
void paintPriceGridRules(QPainter& painter, const QRectF& box);

// The take-off window. Its state (TakeoffState) lives as long as the program; its controls
// are rebuilt from the design at every opening and found by their design names.
//
// The window is a thin shell: every handler reads its controls, calls the widget-free
// logic of its area and writes the results back. The handlers are grouped by area, each
// group in its own source file.
class KARV1B : public SingleWindow {
public:
    explicit KARV1B(Context& context);

    TakeoffState& state() { return state_; }
    const TakeoffState& state() const { return state_; }

    // Window, structure types, pickers, open and save (KARV1B.cpp).
    void Command8_Click();   // exit
    void Command5_Click();   // catalogue
    void Command9_Click();   // calculator
    void Command11_Click();  // OPEN
    void Command19_Click();  // SAVE
    void Command12_Click();  // beam
    void Command13_Click();  // ground beam
    void Command14_Click();  // column
    void Command15_Click();  // slab
    void Command16_Click();  // footing
    void Command17_Click();  // slab on ground, road
    void Command18_Click();  // stairs
    // A click on a picker's prompt shows its list; a choice in the list fills the box.
    void Label1_Click();
    void Label2_Click();
    void Label6_Click();
    void Label8_Click();
    void Label10_Click();
    void Label59_Click();
    void List5_Click();
    void List1_Click();
    void List2_Click();
    void List3_Click();
    void List4_Click();
    void List6_Click();

    // Item calculation (KARV1BCalculate.cpp).
    void Command1_Click();

    // Summary, waste and ratio panels, price panel (KARV1BSummary.cpp).
    void Command2_Click();   // add the item to the summary
    void Command7_Click();   // clear the summary
    void Command3_Click();   // show the waste panel
    void Command26_Click();  // show the ratio panel
    void Command22_Click();
    void Command23_Click();
    void Command24_Click();
    void Command30_Click();
    void Command31_Click();
    void Command32_Click();
    void Command33_Click();
    void Command25_Click();  // show the price panel
    void Command28_Click();
    void Command29_Click();

    // Print panel and printouts (KARV1BPrint.cpp).
    void Command6_Click();   // show the print panel
    void Command36_Click();
    void Command21_Click();
    void Command27_Click();
    void Command34_Click();
    void Command35_Click();
    void Command37_Click();
    void Command38_Click();

    // Control access by design name, for the handlers and for tests.
    QString text(const QString& name) const;
    void setText(const QString& name, const QString& text);
    QString caption(const QString& name) const;
    void setCaption(const QString& name, const QString& caption);
    void setVisible(const QString& name, bool visible);
    bool isVisible(const QString& name) const;  // the control's own visible flag
    const Controls& controls() const { return controls_; }
    // Makes ahead, out of sight, what the window's first opening would otherwise make.
    static void prepare();

protected:
    FormWindow* buildForm() override;
    void formUnloaded() override;

private:
    // The window before its controls: caption, size, colours, background.
    static FormWindow* newForm();
    // The window's controls, the same at every opening: made once per run.
    static const std::vector<ControlRow>& design();
    // Each area's controls, in twips, and its signal connections.
    static std::vector<ControlRow> mainRows();
    static std::vector<ControlRow> summaryPanelRows();  // Frame1, Frame2, Frame4 and their contents
    static std::vector<ControlRow> printPanelRows();    // Frame3 and its contents
    void connectMain();
    void connectSummaryPanels();
    void connectPrintPanel();

    // The seven type buttons are one operation over the structure-type table.
    void chooseStructureType(std::int16_t code);
    void showTypePicture(const QString& button);
    // The six pickers are one operation over the picker table.
    void showPickerList(const QString& label);
    void choosePickerItem(const QString& list);

    Controls controls_;
    TakeoffState state_;
};

} // namespace vantor
