#include "TestContext.h"

#include "hub/Windows.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>

namespace vantor::test {

TestContext::TestContext() { registerWindows(context); }

TestContext::~TestContext() {
    context.windows.closeAll();
    processEvents();
}

void processEvents() {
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
