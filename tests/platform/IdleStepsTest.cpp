/*
 * Tests that runAfterFirstPaint holds its steps until the window is first painted, then runs them
 * in order from the event loop, logging a warning for a step that throws and going on. Steps, and
 * what they capture, are dropped with the window or the returned object. Warnings swaps in a Qt
 * message handler that collects warning texts in a static list.
 */
#include "platform/forms/IdleSteps.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace vantor {
namespace {

// Capped at 3000 ms, so steps that never run fail the expectation instead of hanging the test.
void runEventLoopWhile(const std::function<bool()>& waiting) {
    QElapsedTimer timer;
    timer.start();
    while (waiting() && timer.elapsed() < 3000) QCoreApplication::processEvents();
}

// A fixed ten passes, for where nothing should happen.
void runEventLoopAWhile() {
    for (int pass = 0; pass < 10; ++pass) QCoreApplication::processEvents();
}

// The warnings written while it lives.
class Warnings {
public:
    // The handler is a plain function with no object, hence the static list; the one replaced is
    // restored on destruction.
    Warnings() { previous_ = qInstallMessageHandler(&Warnings::keep); }
    ~Warnings() { qInstallMessageHandler(previous_); }
    static QStringList& kept() {
        static QStringList warnings;
        return warnings;
    }

private:
    // Other message types are dropped, not passed to the previous handler.
    static void keep(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtWarningMsg) kept().append(message);
    }
    QtMessageHandler previous_ = nullptr;
};

TEST(IdleSteps, BeginAfterTheWindowsFirstPaintAndRunInTurnPastAStepThatFails) {
    QWidget window;
    window.resize(120, 60);
    std::vector<int> ran;
    runAfterFirstPaint(&window, {[&ran] { ran.push_back(1); }, [] { throw std::runtime_error("no room"); },
                                 [&ran] { ran.push_back(3); }});
    runEventLoopAWhile();
    EXPECT_TRUE(ran.empty()) << "a step ran before the window was painted";

    const Warnings warnings;
    // The static list outlives each Warnings object, so it is cleared here.
    Warnings::kept().clear();
    window.show();
    runEventLoopWhile([&ran] { return ran.size() < 2; });
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_EQ(Warnings::kept(), QStringList{QStringLiteral("Work done ahead failed: no room")});
}

// The steps, and what they hold, go with the window, or when the object returned is
// deleted; those not run then never run.
TEST(IdleSteps, GoWithTheirWindowOrWhenAbandoned) {
    auto held = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = held;
    {
        QWidget window;
        runAfterFirstPaint(&window, {[held] { ++*held; }});
        // Leaves the step's copy as the only owner, so watch expires exactly when the steps are
        // destroyed.
        held.reset();
        ASSERT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired()) << "the steps outlived their window";

    QWidget window;
    window.resize(120, 60);
    int ran = 0;
    QObject* steps = runAfterFirstPaint(&window, {[&ran] { ++ran; }, [&ran] { ++ran; }});
    window.show();
    delete steps;
    runEventLoopAWhile();
    EXPECT_EQ(ran, 0);
    // An empty list of steps gives nullptr.
    EXPECT_EQ(runAfterFirstPaint(&window, {}), nullptr);
}

} // namespace
} // namespace vantor
