#include "TestContext.h"
#include "TestDatabase.h"
#include "TextBoxInk.h"

#include "common/WindowRegistry.h"
#include "hub/Order.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

// Numbers, Latin and Thai without marks stacked on marks, shown in every box's design font.
const QStringList kPlainTexts{QStringLiteral("1234.5678"), QStringLiteral("NEW BUILDING gjpqy"),
                              QStringLiteral("ฐานราก"), QStringLiteral("คอนกรีต ลบ.ม.")};

void expectEveryTextBoxFits(const QWidget* form, const std::string& what) {
    test::expectTextFitsEveryTextBox(form, what);
    for (const QString& text : kPlainTexts) test::expectTextFitsEveryTextBox(form, what, text, test::InFont::Design);
    test::expectHigherBoxesStartLevelWithTheirRows(form, what, kPlainTexts + QStringList{test::kStackedThai});
}

// Thai keeps every mark inside every text box of every window, what fits in a box's design
// font is shown in it, and a box higher than its line shows its text level with the lower
// boxes of its row: the kit makes the boxes, so a window added later is covered by opening
// it here.
TEST(TextBoxesTest, StackedThaiMarksStayInsideEveryTextBoxOfEveryWindow) {
    test::TestContext t;
    for (int k = 0; k < kWindowKindCount; ++k) {
        const auto kind = static_cast<WindowKind>(k);
        t.context.windows.OpenSingleWindow(kind);
        SingleWindow* window = t.context.windows.instance(kind);
        ASSERT_NE(window, nullptr) << "window kind " << k;
        expectEveryTextBoxFits(window->form(), "window kind " + std::to_string(k));
    }
    t.context.windows.closeAll();

    const test::TestDatabase db;
    Order order(t.context, db.path);
    order.show();
    expectEveryTextBoxFits(order.form(), "Order");
}

} // namespace
} // namespace vantor
