#include "TextBoxInk.h"

#include "platform/forms/ControlTable.h"

#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

namespace vantor {
namespace {

// The kit fits Thai into boxes of the heights and fonts the designs use; a box with room
// to spare keeps its design font and placement.
TEST(ThaiTextBoxTest, StackedMarksFitEveryDesignHeightAndFont) {
    struct Case {
        int heightTwips;
        double points;
        bool bold;
        bool keepsDesignFont;
    };
    const Case cases[] = {
        {210, 8.25, false, false}, {255, 8.25, false, false}, {285, 9.75, false, false},
        {315, 8.25, false, true},  {315, 12, false, false},   {375, 8.25, false, true},
        {375, 12, true, true},     {345, 12, false, false},    {600, 14, true, true},
    };
    for (const Case& c : cases) {
        QWidget form;
        const ControlRow rows[] = {
            ControlRow::textBox("Text1", {0, 0, 1500, c.heightTwips}).withFont(c.points, c.bold)};
        const Controls controls = buildControls(&form, rows);
        const std::string what = std::to_string(c.heightTwips) + " twips, " + std::to_string(c.points) + " pt";
        test::expectTextFitsEveryTextBox(&form, what);
        auto* box = controls.get<QLineEdit>("Text1");
        if (c.keepsDesignFont) {
            EXPECT_DOUBLE_EQ(box->font().pointSizeF(), c.points) << what;
            EXPECT_EQ(box->textMargins(), QMargins()) << what;
        } else {
            EXPECT_LT(box->font().pointSizeF(), c.points) << what;
        }
        EXPECT_EQ(box->font().bold(), c.bold) << what;
        EXPECT_EQ(box->height(), c.heightTwips / 15) << what;
    }
}

} // namespace
} // namespace vantor
