#pragma once

#include "common/Context.h"
#include "platform/forms/Dialogs.h"
#include "platform/printing/RecordingSink.h"

#include <QApplication>
#include <QString>
#include <QWidget>

namespace vantor::test {

// A fresh program context for one test: scripted dialogs, a recording printer and every
// window kind registered as the program registers them. Its end fails the test if a handler
// met a fault nobody foresaw (a test that provokes one on purpose clears dialogs.calls).
struct TestContext {
    TestContext();
    ~TestContext();

    ScriptedDialogs dialogs;
    RecordingSink sink;
    Context context{dialogs, sink};
};

// Lets deferred deletions and other posted events run.
void processEvents();

// Finds a control of a window by its objectName; fails the test when it is missing.
template <typename T>
T* control(QWidget* window, const QString& name) {
    return window ? window->findChild<T*>(name) : nullptr;
}

// A folder under the build tree for files a person may want to look at (PDFs, PNGs).
QString outputPath(const QString& fileName);

} // namespace vantor::test
