#pragma once

#include "TestContext.h"

#include "takeoff/KARV1B.h"

#include <QAbstractButton>
#include <gtest/gtest.h>

namespace vantor::test {

// A test with the take-off window opened through the registry, as the main window opens it.
class TakeoffWindowFixture : public ::testing::Test {
protected:
    void SetUp() override { open(); }

    void open() {
        t.context.windows.OpenSingleWindow(WindowKind::KARV1B);
        w = t.context.windows.instanceAs<KARV1B>(WindowKind::KARV1B);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isLoaded());
    }

    // Closes the window as its exit does and opens it again.
    void reopen() {
        w->CloseOwnWindow();
        processEvents();
        open();
    }

    // A control of the open window by its design name; fails the test when it is missing.
    template <typename T = QWidget>
    T* get(const QString& name) {
        T* widget = control<T>(w->form(), name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }

    void click(const QString& name) {
        auto* button = get<QAbstractButton>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        button->click();
    }

    TestContext t;
    KARV1B* w = nullptr;
};

} // namespace vantor::test
