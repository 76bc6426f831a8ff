/*
 * Tests that buildControls turns a list of ControlRow descriptions into named child widgets of a
 * form, and that the helpers around it wire clicks to an owner's member functions. The
 * ControlTable fixture builds sampleRows into a fresh form before each test, so every test starts
 * from the same widgets. Any name the build lacks makes each lookup or connection throw
 * MissingControl. A fault thrown inside a handler is caught and reported once through the scripted
 * dialogs.
 */
#include "platform/forms/ControlTable.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Handlers.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace vantor {
namespace {

std::vector<ControlRow> sampleRows() {
    std::vector<ControlRow> rows{
        ControlRow::frame("Frame1", {300, 300, 3000, 1500}).hidden(),
        ControlRow::textBox("Text1", {150, 150, 1500, 300}).inFrame("Frame1").withText("NEW BUILDING"),
        ControlRow::button("Command1", {3600, 150, 600, 600}).withText("OK"),
        ControlRow::label("Label1", {150, 2000, 0, 0}).withText("0").withBold(),
    };
    // Three array members named by arrayMemberName, so index 2 becomes "Number(2)", placed 600
    // units apart at x 150, 750 and 1350.
    for (int i = 0; i < 3; ++i) rows.push_back(ControlRow::button(arrayMemberName("Number", i), {150 + 600 * i, 2400, 600, 600}));
    return rows;
}

// Records what the connected handlers receive, so a test can check which member function ran and
// with which index.
struct Owner {
    void Command1_Click() { ++clicks; }
    void Number_Click(int index) { pressed.push_back(index); }
    // Throws so the handler guard has an exception whose text reaches the dialog.
    void Faulty_Click() { throw std::runtime_error("broken"); }
    int clicks = 0;
    std::vector<int> pressed;
};

class ControlTable : public ::testing::Test {
protected:
    // The form outlives the controls built into it, because the widgets are parented to it and the
    // fixture's unique_ptr owns them all.
    void SetUp() override { controls = buildControls(form.get(), sampleRows()); }
    std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
    Controls controls;
    ScriptedDialogs dialogs;
    Owner owner;
};

TEST_F(ControlTable, RowsBecomeNamedWidgetsInTheirFrames) {
    auto* box = controls.get<QLineEdit>("Text1");
    EXPECT_EQ(box->objectName(), "Text1");
    EXPECT_EQ(box->parentWidget(), controls.widget("Frame1"));
    // Row units become pixels at 15 to one: 150 gives 10, 1500 gives 100 and 300 gives 20,
    // relative to Frame1 rather than the form.
    EXPECT_EQ(box->geometry(), QRect(10, 10, 100, 20));
    EXPECT_EQ(box->text(), "NEW BUILDING");
    EXPECT_FALSE(controls.isVisible("Frame1"));
    EXPECT_TRUE(controls.widget("Label1")->font().bold());
    EXPECT_EQ(controls.widget("Number(2)")->objectName(), "Number(2)");
}

// A name the build lacks must fail loudly wherever it is used, never do nothing.
TEST_F(ControlTable, EveryUseOfAMissingNameThrows) {
    EXPECT_THROW(controls.widget("Text2"), MissingControl);
    EXPECT_THROW(controls.text("Text2"), MissingControl);
    EXPECT_THROW(controls.setText("Text2", "x"), MissingControl);
    EXPECT_THROW(controls.setVisible("Text2", true), MissingControl);
    EXPECT_THROW(controls.setEnabled("Text2", true), MissingControl);
    EXPECT_THROW(controls.isVisible("Text2"), MissingControl);
    EXPECT_THROW(setTabOrder(controls, {"Text1", "Text2"}), MissingControl);
    // "Command2" is absent from the sample rows.
    EXPECT_THROW(connectClicks<Owner>(controls, dialogs, &owner, {{"Command2", &Owner::Command1_Click}}),
                 MissingControl);
    // Four members are asked for but only three were built, so "Number(3)" is missing.
    EXPECT_THROW(connectArrayClicks<Owner>(controls, dialogs, "Number", 4, &owner, &Owner::Number_Click),
                 MissingControl);
    // Text1 exists but is a line edit, so asking for a push button is a different error from a
    // missing name.
    EXPECT_THROW(controls.get<QPushButton>("Text1"), std::logic_error);
}

TEST_F(ControlTable, ARowWithAnUnknownFrameOrATwiceUsedNameIsRefused) {
    QWidget other;
    const std::vector<ControlRow> orphan{ControlRow::label("Label9", {0, 0, 0, 0}).inFrame("Frame9")};
    // Frame9 is never built into this form, so the label has no parent to go into.
    EXPECT_THROW(buildControls(&other, orphan), MissingControl);
    const std::vector<ControlRow> twice{ControlRow::label("Label9", {0, 0, 0, 0}), ControlRow::label("Label9", {0, 0, 0, 0})};
    EXPECT_THROW(buildControls(&other, twice), std::logic_error);
}

TEST_F(ControlTable, AnArrayHasOneHandlerThatReceivesTheIndex) {
    // The index passed to Number_Click is the member's array index, and the recorded order follows
    // the order of the clicks.
    connectArrayClicks<Owner>(controls, dialogs, "Number", 3, &owner, &Owner::Number_Click);
    controls.get<QPushButton>("Number(2)")->click();
    controls.get<QPushButton>("Number(0)")->click();
    EXPECT_EQ(owner.pressed, (std::vector<int>{2, 0}));
}

// The one guard: a handler's unforeseen fault reaches the user as one Thai message and
// never leaves the slot.
TEST_F(ControlTable, AFaultInAHandlerIsShownOnceAndGoesNoFurther) {
    connectClicks<Owner>(controls, dialogs, &owner, {{"Command1", &Owner::Faulty_Click}});
    controls.get<QPushButton>("Command1")->click();
    ASSERT_EQ(dialogs.handlerFaults().size(), 1);
    // The message is kHandlerFaultText, then a newline, then the exception's what() text.
    EXPECT_EQ(dialogs.handlerFaults()[0], kHandlerFaultText + "\nbroken");
    EXPECT_EQ(dialogs.calls[0].icon, Dialogs::Icon::Critical);
}

} // namespace
} // namespace vantor

namespace vantor {
namespace {

// A label is transparent, except one with a colour of its own (a display): that one paints
// its colour rather than leaving its pixels undefined.
TEST(ControlTableLabels, ALabelWithItsOwnColourPaintsIt) {
    QWidget form;
    form.resize(200, 100);
    const QColor back(192, 255, 255);
    // At the same 15-unit scale this label is 100 by 40 pixels, so the centre pixel of the grab
    // lies well inside it.
    const std::vector<ControlRow> rows{ControlRow::label("Readout", {150, 150, 1500, 600}).withBack(back).fixedSize()};
    const Controls controls = buildControls(&form, rows);
    const QImage image = controls.widget("Readout")->grab().toImage();
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), back);
}

} // namespace
} // namespace vantor
