/*
 * Builds and ends the program context each test gets, and gives tests a way to flush pending
 * events and a folder for output files.
 */
#include "TestContext.h"

#include "hub/Windows.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <gtest/gtest.h>

namespace vantor::test {

TestContext::TestContext() { registerWindows(context); }

// Windows are closed and events run before the faults are read, so a fault raised while closing is
// counted too.
TestContext::~TestContext() {
    context.windows.closeAll();
    processEvents();
    // A handler fault nobody foresaw is a fault of the program, whatever the test asserted.
    const QStringList faults = dialogs.handlerFaults();
    EXPECT_TRUE(faults.isEmpty()) << "handler faults: " << faults.join(QStringLiteral(" | ")).toStdString();
}

void processEvents() {
    // Deferred deletions go before and after the event pass, since handling events can post more
    // of them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString outputPath(const QString& fileName) {
    QDir dir(QStringLiteral(VANTOR_TEST_OUTPUT_DIR));
    dir.mkpath(QStringLiteral("."));
    return dir.filePath(fileName);
}

} // namespace vantor::test
