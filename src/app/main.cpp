#include "common/Context.h"
#include "hub/Order.h"
#include "hub/Windows.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Fonts.h"
#include "platform/printing/QtPrinterSink.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    vantor::installFontSubstitutions();

    vantor::QtDialogs dialogs;
    vantor::QtPrinterSink printer;
    vantor::Context context(dialogs, printer);
    vantor::registerWindows(context);

    vantor::Order order(context);
    order.show();
    return app.exec();
}
