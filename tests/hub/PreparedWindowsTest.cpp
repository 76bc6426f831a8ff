#include "TestContext.h"
#include "TestDatabase.h"

#include "common/WindowRegistry.h"
#include "hub/Order.h"
#include "platform/forms/FormWindow.h"
#include "platform/forms/ThaiTextBox.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace vantor {
namespace {

int textBoxesInTheProgram() {
    int boxes = 0;
    for (QWidget* widget : QApplication::allWidgets()) boxes += qobject_cast<ThaiTextBox*>(widget) != nullptr;
    return boxes;
}

QList<FormWindow*> formsInTheProgram() {
    QList<FormWindow*> forms;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<FormWindow*>(widget)) forms.append(form);
    return forms;
}

// The main window shown and the other windows' preparations asked for, as the program
// starts. The text boxes a process has made are kept for the next window: only a process
// that has made none yet can tell the boxes a window makes from those prepared for it.
class PreparedWindows : public ::testing::Test {
protected:
    void SetUp() override {
        if (textBoxesInTheProgram() > 0) GTEST_SKIP() << "an earlier test in this process made text boxes";
        order.show();
        mainWindowBoxes = textBoxesInTheProgram();
        t.context.windows.prepareAfterFirstPaint(order.form());
    }
    void TearDown() override {
        t.context.windows.closeAll();
        test::processEvents();
    }

    static void runTheIdleMoment() {
        // One step a pass of the event loop, one step a window kind.
        for (int pass = 0; pass < 5 * kWindowKindCount; ++pass) QCoreApplication::processEvents();
    }

    test::TestContext t;
    const test::TestDatabase db;
    Order order{t.context, db.path};
    int mainWindowBoxes = 0;
};

// In the idle moment after the main window is first painted, the program prepares every
// other window out of sight: none shows, none is opened, and no window's first opening then
// makes a text box of its own.
TEST_F(PreparedWindows, AfterTheMainWindowsIdleMomentNoFirstOpeningMakesATextBox) {
    runTheIdleMoment();
    EXPECT_EQ(formsInTheProgram(), QList<FormWindow*>{order.form()}) << "a prepared window was left behind";
    const int kept = textBoxesInTheProgram();
    for (int k = 0; k < kWindowKindCount; ++k) {
        const auto kind = static_cast<WindowKind>(k);
        EXPECT_EQ(t.context.windows.instance(kind), nullptr) << "preparing opened window kind " << k;
        t.context.windows.OpenSingleWindow(kind);
        EXPECT_EQ(textBoxesInTheProgram(), kept) << "window kind " << k << " made text boxes";
        t.context.windows.instance(kind)->CloseOwnWindow();
        test::processEvents();
    }
}

// A window opened before the preparations are over ends them: it does not wait for windows
// nobody has asked for.
TEST_F(PreparedWindows, AWindowOpenedBeforeThePreparationsAreOverEndsThem) {
    t.context.windows.OpenSingleWindow(WindowKind::pgm);
    runTheIdleMoment();
    EXPECT_EQ(textBoxesInTheProgram(), mainWindowBoxes) << "a window was prepared after another was opened";
}

} // namespace
} // namespace vantor
