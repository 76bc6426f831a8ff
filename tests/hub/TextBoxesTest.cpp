#include "TestContext.h"
#include "TestDatabase.h"
#include "TextBoxInk.h"

#include "common/WindowRegistry.h"
#include "hub/Order.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

// Thai keeps every mark inside every text box of every window: the kit makes the boxes,
// so a window added later is covered by opening it here.
TEST(TextBoxesTest, StackedThaiMarksStayInsideEveryTextBoxOfEveryWindow) {
    test::TestContext t;
    for (int k = 0; k < kWindowKindCount; ++k) {
        const auto kind = static_cast<WindowKind>(k);
        t.context.windows.OpenSingleWindow(kind);
        SingleWindow* window = t.context.windows.instance(kind);
        ASSERT_NE(window, nullptr) << "window kind " << k;
        test::expectTextFitsEveryTextBox(window->form(), "window kind " + std::to_string(k));
    }
    t.context.windows.closeAll();

    const test::TestDatabase db;
    Order order(t.context, db.path);
    order.show();
    test::expectTextFitsEveryTextBox(order.form(), "Order");
}

} // namespace
} // namespace vantor
