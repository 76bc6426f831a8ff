// Starts the program as far as its main window, shown, then quits: timed as a whole
// process beside bare_window_probe to see what the program adds to a bare Qt start.
#include "common/Context.h"
#include "hub/Order.h"
#include "hub/Windows.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/ScreenStyle.h"
#include "platform/printing/RecordingSink.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    vantor::installFontSubstitutions();
    vantor::prepareThaiText();
    vantor::installScreenStyle();
    vantor::QtDialogs dialogs;
    vantor::RecordingSink sink;
    vantor::Context context(dialogs, sink);
    vantor::registerWindows(context);
    // The default database the build places beside the program.
    vantor::Order order(context, QDir(QCoreApplication::applicationDirPath()).filePath("../src/app/vantor.db"));
    order.show();
    context.windows.prepareAfterFirstPaint(order.form());
    QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
