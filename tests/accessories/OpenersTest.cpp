/*
 * Opens the main window over a test database, then opens the take-off, quotation sheet and summary
 * quotation windows from it, so that every opener of the accessory windows is on screen. Each test
 * presses an opener button in several of these windows and asks the shared window registry in
 * t.context for the accessory window. It then checks that the registry holds the same instance
 * with the same form and that what it showed is unchanged. It also counts the visible top-level
 * widgets with the accessory's title to prove that only one was ever put on screen.
 */
#include "TestContext.h"
#include "TestDatabase.h"

#include "accessories/cata.h"
#include "accessories/fcal.h"
#include "hub/Order.h"
#include "quotation/EST.h"
#include "quotation/KARV03A.h"
#include "takeoff/KARV1B.h"

#include <QAbstractButton>
#include <QApplication>
#include <gtest/gtest.h>

namespace vantor {
namespace {

// The main window, the take-off window and the two quotation windows open the accessory
// windows; each exists once.
struct Openers : ::testing::Test {
    // db and t are declared before order, so they are built first; order's initializer reads
    // t.context and db.path, and moving these members below it would hand it unbuilt objects.
    test::TestDatabase db;
    test::TestContext t;
    Order order{t.context, db.path};

    void SetUp() override {
        // A no-op, so anything the Order calls through endProgram during a test does nothing.
        order.endProgram = [] {};
        order.show();
        press(order.controls(), "cmdCal");    // the take-off window
        press(order.controls(), "Command7");   // the quotation sheet
        press(order.controls(), "Command13");  // the summary quotation
        // A fatal failure in SetUp stops the test body from running, so each test can call these
        // accessors without checking for null.
        ASSERT_NE(takeoff(), nullptr);
        ASSERT_NE(sheet(), nullptr);
        ASSERT_NE(summary(), nullptr);
    }
    static void press(const Controls& controls, const char* name) {
        controls.get<QAbstractButton>(QString::fromLatin1(name))->click();
    }
    // Each of these accessors asks the registry afresh on every call, so a test sees whatever
    // instance is registered at that moment.
    KARV1B* takeoff() { return t.context.windows.instanceAs<KARV1B>(WindowKind::KARV1B); }
    EST* sheet() { return t.context.windows.instanceAs<EST>(WindowKind::EST); }
    KARV03A* summary() { return t.context.windows.instanceAs<KARV03A>(WindowKind::KARV03A); }
    SingleWindow* instance(WindowKind kind) { return t.context.windows.instance(kind); }

    // Only visible widgets count, so a form that was put away but not destroyed does not raise the
    // total; the title must match exactly, trailing spaces included.
    static int windowsTitled(const QString& title) {
        int count = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && widget->windowTitle() == title) ++count;
        return count;
    }
};

TEST_F(Openers, OneCalculatorWhicheverWindowOpensIt) {
    press(order.controls(), "Command9");
    auto* calculator = t.context.windows.instanceAs<fcal>(WindowKind::fcal);
    ASSERT_NE(calculator, nullptr);
    // Pressing 7 leaves a readout that a fresh load would not show, which makes the readout a
    // marker of whether the calculator's state survived.
    press(calculator->controls(), "Number(7)");
    QWidget* form = calculator->form();

    // The take-off window uses the same button name as the main window, while the sheet and the
    // summary open the calculator with Command8.
    press(takeoff()->controls(), "Command9");
    EXPECT_EQ(instance(WindowKind::fcal), calculator);
    EXPECT_EQ(calculator->form(), form);
    EXPECT_EQ(calculator->controls().text("Readout"), "7.");  // opening it again ran nothing
    press(sheet()->controls(), "Command8");
    press(summary()->controls(), "Command8");
    EXPECT_EQ(instance(WindowKind::fcal), calculator);
    EXPECT_EQ(calculator->form(), form);
    EXPECT_EQ(calculator->controls().text("Readout"), "7.");
    EXPECT_EQ(windowsTitled(QStringLiteral("เครื่องคิดเลข")), 1);

    // Put away, then opened from the take-off window: the same instance, loaded anew.
    press(calculator->controls(), "Command1");
    // Lets the close started by Command1 take effect before the calculator is opened again.
    test::processEvents();
    press(takeoff()->controls(), "Command9");
    EXPECT_EQ(instance(WindowKind::fcal), calculator);
    // The readout is back to its starting text, so this opening loaded the form anew even though
    // the registry kept the instance.
    EXPECT_EQ(calculator->controls().text("Readout"), "0.");
    EXPECT_EQ(windowsTitled(QStringLiteral("เครื่องคิดเลข")), 1);
}

TEST_F(Openers, OneCatalogueWhicheverWindowOpensIt) {
    // Command4 picks an entry away from the introduction, so that Label1 holds a line that a fresh
    // load would not show.
    press(takeoff()->controls(), "Command5");
    auto* catalogue = t.context.windows.instanceAs<cata>(WindowKind::cata);
    ASSERT_NE(catalogue, nullptr);
    press(catalogue->controls(), "Command4");
    const QString shown = catalogue->controls().text("Label1");

    press(order.controls(), "Command6");
    press(sheet()->controls(), "Command15");
    press(summary()->controls(), "Command15");
    EXPECT_EQ(instance(WindowKind::cata), catalogue);
    EXPECT_EQ(catalogue->controls().text("Label1"), shown);
    // The title ends in a space, as the catalogue window sets it.
    EXPECT_EQ(windowsTitled(QStringLiteral("SOFTWARE ")), 1);
}

TEST_F(Openers, OneAboutBoxAndItsExitLeavesTheOpenerOpen) {
    press(order.controls(), "Command8");
    SingleWindow* about = instance(WindowKind::pgm);
    ASSERT_NE(about, nullptr);
    press(summary()->controls(), "Command12");
    EXPECT_EQ(instance(WindowKind::pgm), about);
    EXPECT_EQ(windowsTitled(QStringLiteral("PROGRAM EDITOR")), 1);

    // The about box is driven through its form's children, because only the SingleWindow base is
    // at hand here.
    about->form()->findChild<QAbstractButton*>(QStringLiteral("Command1"))->click();
    test::processEvents();
    EXPECT_FALSE(about->isLoaded());
    // Closing the about box must leave both the main window and the summary quotation open.
    EXPECT_TRUE(order.form()->isVisible());
    EXPECT_TRUE(summary()->isLoaded());
}

} // namespace
} // namespace vantor
