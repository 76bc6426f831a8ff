#include "PrivateCupsServer.h"

#include "platform/forms/Fonts.h"
#include "platform/forms/ScreenStyle.h"

#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Before anything reads HOME: the print system's library, once per thread, and Qt.
    const vantor::test::PrivateHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // What Qt's own dialogs keep between runs goes to a test folder, never to the user's.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    // A window closed by a test must not end the application.
    QApplication::setQuitOnLastWindowClosed(false);
    vantor::installFontSubstitutions();
    vantor::prepareThaiText();
    vantor::installScreenStyle();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
