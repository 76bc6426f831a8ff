/*
 * Checks the heading panel built from a layout. Its rows are placed between two plain text boxes
 * when the form is built, so the test can tell whether showing the panel lifts its frame above a
 * widget built after it. The panel starts hidden with its initial texts, its boxes are children of
 * its frame, fill takes values as given and hiding keeps the texts.
 */
#include "common/HeadingPanel.h"

#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace vantor {
namespace {

// Names the frame, two caption and box pairs and the return button, each with a place of four
// numbers and each caption with its text.
const HeadingPanelLayout kLayout{
    .frame = "Frame1", .place = {2400, 1080, 5175, 2415},
    .projectCaption = "Label26", .projectCaptionPlace = {600, 360, 1575, 255}, .projectCaptionText = "ชื่อโครงการ",
    .projectBox = "Text146", .projectBoxPlace = {2640, 360, 2295, 375},
    .estimatorCaption = "Label27", .estimatorCaptionPlace = {600, 960, 1695, 375}, .estimatorCaptionText = "ผู้ประมาณราคา",
    .estimatorBox = "Text147", .estimatorBoxPlace = {2640, 960, 2295, 375},
    .returnButton = "Command18", .returnPlace = {4320, 1560, 615, 615}};

TEST(HeadingPanel, StartsHiddenWithItsInitialTextsAndShowsAboveEverything) {
    QWidget form;
    std::vector<ControlRow> rows{ControlRow::textBox("Text1", {2500, 1100, 600, 300})};
    for (ControlRow& row : headingPanelRows(kLayout)) rows.push_back(row);
    rows.push_back(ControlRow::textBox("Text2", {2500, 1500, 600, 300}));  // built after the panel
    const Controls controls = buildControls(&form, rows);
    // The panel works on controls that buildControls has already made; it does not build them
    // itself.
    const HeadingPanel panel(controls, kLayout);

    EXPECT_FALSE(controls.isVisible("Frame1"));
    EXPECT_EQ(panel.project(), "NEW BUILDING");
    EXPECT_EQ(panel.estimator(), "ENGINEER");
    EXPECT_EQ(controls.widget("Text147")->parentWidget(), controls.widget("Frame1"));
    EXPECT_EQ(controls.widget("Command18")->toolTip(), "RETURN");

    panel.show();
    EXPECT_TRUE(controls.isVisible("Frame1"));
    // Qt keeps a parent's children in stacking order, so being last means the frame is drawn over
    // Text2 even though Text2 was built later.
    EXPECT_EQ(form.children().last(), controls.widget("Frame1"));  // on top of Text2 too

    // Filling takes the values as they are: an empty value empties its box.
    panel.fill(HeadingValues{"บ้านพักอาศัย", ""});
    EXPECT_EQ(panel.project(), "บ้านพักอาศัย");
    EXPECT_EQ(panel.estimator(), "");
    panel.hide();
    EXPECT_FALSE(controls.isVisible("Frame1"));
    EXPECT_EQ(panel.project(), "บ้านพักอาศัย");  // the boxes keep their texts while hidden
}

} // namespace
} // namespace vantor
