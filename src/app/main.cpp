/*
 * Starts the program. It installs the Thai translation if it loads, then the fonts and screen
 * style, builds the shared context around the dialogs and printing, registers the windows, and
 * opens the order window on the database file beside the executable.
 */
#include "app/ThaiTranslation.h"
#include "common/Context.h"
#include "hub/Order.h"
#include "hub/Windows.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/ScreenStyle.h"
#include "platform/printing/CupsPrinterSink.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const auto qtThai = vantor::loadQtThaiTranslation();
    // qtThai lives in main, so it stays valid while app.exec runs.
    if (qtThai) QApplication::installTranslator(qtThai.get());
    vantor::installFontSubstitutions();
    vantor::prepareThaiText();
    vantor::installScreenStyle();

    vantor::QtDialogs dialogs;
    vantor::CupsPrinterSink printer;
    vantor::Context context(dialogs, printer);
    vantor::registerWindows(context);

    vantor::Order order(context, QDir(QCoreApplication::applicationDirPath()).filePath(vantor::kDatabaseFileName));
    order.show();
    // The other windows are prepared only after the order window has first painted.
    context.windows.prepareAfterFirstPaint(order.form());
    return app.exec();
}
