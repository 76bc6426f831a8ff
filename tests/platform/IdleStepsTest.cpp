#include "platform/forms/IdleSteps.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace vantor {
namespace {

void runEventLoopWhile(const std::function<bool()>& waiting) {
    QElapsedTimer timer;
    timer.start();
    while (waiting() && timer.elapsed() < 3000) QCoreApplication::processEvents();
}

TEST(IdleSteps, BeginAfterTheWindowsFirstPaintAndRunInTurnPastAStepThatFails) {
    QWidget window;
    window.resize(120, 60);
    std::vector<int> ran;
    runAfterFirstPaint(&window, {[&ran] { ran.push_back(1); }, [] { throw std::runtime_error("no room"); },
                                 [&ran] { ran.push_back(3); }});
    for (int pass = 0; pass < 10; ++pass) QCoreApplication::processEvents();
    EXPECT_TRUE(ran.empty()) << "a step ran before the window was painted";

    QTest::ignoreMessage(QtWarningMsg, "A step prepared ahead failed: no room");
    window.show();
    runEventLoopWhile([&ran] { return ran.size() < 2; });
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
}

TEST(IdleSteps, GoWithAWindowThatGoesBeforeItsFirstPaint) {
    bool ran = false;
    {
        QWidget window;
        runAfterFirstPaint(&window, {[&ran] { ran = true; }});
    }
    for (int pass = 0; pass < 10; ++pass) QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
}

} // namespace
} // namespace vantor
