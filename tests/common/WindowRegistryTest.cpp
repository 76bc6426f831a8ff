/*
 * Tests the registry in Context that keeps at most one SingleWindow per WindowKind. The first
 * OpenSingleWindow for a kind creates the instance through that kind's factory, builds its form
 * and runs formLoad. Later calls show and restore the same form without loading again. Closing,
 * from a control or the title bar, unloads the window at once. The form itself is gone only after
 * pending events are processed, while the instance and its own fields survive. Reopening then
 * builds fresh controls and loads again.
 */
#include "TestContext.h"

#include "common/ConfirmPrompt.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>
#include <stdexcept>

namespace vantor {
namespace {

// A window kind with one box, one button that closes the window from its own click, a
// load handler that counts, and a window-level value that must outlive closing.
class ProbeWindow : public SingleWindow {
public:
    using SingleWindow::SingleWindow;
    // Counts formLoad calls, including ones that throw.
    int loads = 0;
    // Lives on the instance, not the form, so it survives closing.
    int stateValue = 0;
    // A QPointer, so it becomes null when its form is destroyed. After a reopen the test reads the
    // new form's box through it.
    QPointer<QLineEdit> box;

protected:
    // Called on every (re)build. The box starts at "design", so a rebuilt form can be told from
    // one the test typed into.
    FormWindow* buildForm() override {
        auto* form = new FormWindow("probe", 1500, 1500);
        box = new QLineEdit("design", form);
        box->setObjectName("Text1");
        auto* close = new QPushButton(form);
        close->setObjectName("Command1");
        // CloseOwnWindow runs inside the button's own clicked handler. The form must therefore not
        // be destroyed synchronously here.
        QObject::connect(close, &QPushButton::clicked, form, [this] { CloseOwnWindow(); });
        return form;
    }
    void formLoad() override {
        ++loads;
        // The count is bumped before throwing, so a failed load still counts.
        if (failLoad) throw std::runtime_error("load failed");
    }

public:
    bool failLoad = false;
};

struct RegistryFixture : ::testing::Test {
    test::TestContext t;
    // Returns nullptr until the first opening creates the instance.
    ProbeWindow* probe() { return t.context.windows.instanceAs<ProbeWindow>(WindowKind::pgm); }
    void SetUp() override {
        // Makes opening WindowKind::pgm produce a ProbeWindow for these tests.
        t.context.windows.setFactory(WindowKind::pgm,
                                     [](Context& c) { return std::make_unique<ProbeWindow>(c); });
    }
};

TEST_F(RegistryFixture, FirstOpeningCreatesTheInstanceAndLoadsIt) {
    EXPECT_EQ(probe(), nullptr);
    t.context.windows.OpenSingleWindow(WindowKind::pgm);
    ASSERT_NE(probe(), nullptr);
    EXPECT_TRUE(probe()->isLoaded());
    EXPECT_TRUE(probe()->form()->isVisible());
    EXPECT_EQ(probe()->loads, 1);
}

TEST_F(RegistryFixture, OpeningAMinimisedWindowBringsItBackAsItWas) {
    t.context.windows.OpenSingleWindow(WindowKind::pgm);
    FormWindow* first = probe()->form();
    first->setWindowState(Qt::WindowMinimized);
    t.context.windows.OpenSingleWindow(WindowKind::pgm);
    EXPECT_EQ(probe()->form(), first);
    // The minimise flag is cleared on the same form, with no rebuild or second load.
    EXPECT_FALSE(first->windowState() & Qt::WindowMinimized);
    EXPECT_EQ(probe()->loads, 1);
}

// A load that fails leaves no half-open window: the next opening builds and loads it anew.
TEST_F(RegistryFixture, AWindowWhoseLoadFailedIsNotLeftOpen) {
    t.context.windows.OpenSingleWindow(WindowKind::pgm);
    probe()->CloseOwnWindow();
    // Lets the closed form finish going away before the next opening.
    test::processEvents();
    probe()->failLoad = true;
    EXPECT_THROW(t.context.windows.OpenSingleWindow(WindowKind::pgm), std::runtime_error);
    test::processEvents();
    EXPECT_FALSE(probe()->isLoaded());
    probe()->failLoad = false;
    t.context.windows.OpenSingleWindow(WindowKind::pgm);
    EXPECT_TRUE(probe()->isLoaded());
    // Loads were 1 at the first open, 2 at the throwing open and 3 at the successful reopen.
    EXPECT_EQ(probe()->loads, 3);
}

TEST_F(RegistryFixture, OpeningAnOpenWindowOnlyShowsIt) {
    t.context.windows.OpenSingleWindow(WindowKind::pgm);
    FormWindow* first = probe()->form();
    probe()->box->setText("typed");
    t.context.windows.OpenSingleWindow(WindowKind::pgm);
    EXPECT_EQ(probe()->form(), first);
    EXPECT_EQ(probe()->box->text(), "typed");
    EXPECT_EQ(probe()->loads, 1);
}

TEST_F(RegistryFixture, ClosingFromOwnClickKeepsStateAndReopeningRebuildsControls) {
    t.context.windows.OpenSingleWindow(WindowKind::pgm);
    ProbeWindow* instance = probe();
    instance->stateValue = 42;
    instance->box->setText("typed");
    QPointer<FormWindow> oldForm = instance->form();

    oldForm->findChild<QPushButton*>("Command1")->click();  // closes from inside its own handler
    // Unloaded immediately, but the form still exists until events run. Its deletion is deferred
    // past the click handler.
    EXPECT_FALSE(instance->isLoaded());
    test::processEvents();
    EXPECT_TRUE(oldForm.isNull());

    t.context.windows.OpenSingleWindow(WindowKind::pgm);
    EXPECT_EQ(probe(), instance);
    EXPECT_EQ(instance->stateValue, 42);
    // "design" rather than "typed" shows the controls were rebuilt, not reused.
    EXPECT_EQ(instance->box->text(), "design");
    EXPECT_EQ(instance->loads, 2);
}

TEST_F(RegistryFixture, TitleBarCloseTakesTheSamePath) {
    t.context.windows.OpenSingleWindow(WindowKind::pgm);
    QPointer<FormWindow> form = probe()->form();
    form->close();  // what the title bar's close does
    EXPECT_FALSE(probe()->isLoaded());
    test::processEvents();
    EXPECT_TRUE(form.isNull());
    t.context.windows.OpenSingleWindow(WindowKind::pgm);
    EXPECT_TRUE(probe()->isLoaded());
}

TEST_F(RegistryFixture, EveryKindHasItsOwnSingleInstance) {
    // These five kinds use their real factories rather than the probe.
    for (WindowKind kind : {WindowKind::KARV1B, WindowKind::EST, WindowKind::KARV03A, WindowKind::fcal,
                            WindowKind::cata}) {
        t.context.windows.OpenSingleWindow(kind);
        SingleWindow* first = t.context.windows.instance(kind);
        ASSERT_NE(first, nullptr);
        t.context.windows.OpenSingleWindow(kind);
        EXPECT_EQ(t.context.windows.instance(kind), first);
        EXPECT_TRUE(first->form()->isVisible());
    }
}

TEST(ConfirmPrompt, TrueOnlyForOkAndAsksWithTheGivenTexts) {
    for (bool answer : {true, false}) {
        ScriptedDialogs dialogs;
        dialogs.answers.push_back(answer);
        EXPECT_EQ(ConfirmPrompt(dialogs, prompts::kExitTakeoff), answer);
        ASSERT_EQ(dialogs.calls.size(), 1u);
        EXPECT_EQ(dialogs.calls[0].kind, "confirm");
        EXPECT_EQ(dialogs.calls[0].text, "คุณแน่ใจหรือว่าจะออกจากโปรแกรมถอดแบบโครงสร้าง?");
        EXPECT_EQ(dialogs.calls[0].title, "ออกจากโปรแกรมถอดแบบโครงสร้าง KARV-01C");
        EXPECT_EQ(dialogs.calls[0].icon, Dialogs::Icon::Critical);
    }
    // An empty answers list stands for the dialog being dismissed. ConfirmPrompt must then return
    // false.
    ScriptedDialogs dismissed;  // Escape or the close box: no answer counts as Cancel
    EXPECT_FALSE(ConfirmPrompt(dismissed, prompts::kExitMain));
}

} // namespace
} // namespace vantor
