/*
 * Runs the shared steps of a print command. RunPrintCommand composes the page, and any exception
 * from makePage is reported as a handler fault without printing. Otherwise the page goes to
 * SendToPrinter, which shows one critical message if the print fails.
 */
#include "common/PrintCommand.h"

#include "common/Context.h"
#include "common/PrintedPage.h"
#include "platform/forms/BusyCursor.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Handlers.h"

#include <exception>

namespace vantor {

bool SendToPrinter(const Page& page, PrintSink& sink, Dialogs& dialogs) {
    bool printed = false;
    QString why;
    try {
        // The busy cursor lives only for the print call and is gone before any message box
        // appears, even when print throws.
        const BusyCursor busy;
        printed = sink.print(page);
        if (!printed) why = sink.lastError();
    } catch (...) {
        // A throwing sink leaves why empty, so the fixed fallback text is shown.
        printed = false;
    }
    if (!printed) {
        if (why.isEmpty()) why = QStringLiteral("การพิมพ์ไม่สำเร็จ กรุณาตรวจสอบเครื่องพิมพ์แล้วสั่งพิมพ์อีกครั้ง");
        dialogs.message(why, Dialogs::Icon::Critical, QString());
    }
    return printed;
}

bool RunPrintCommand(Context& context, const std::function<Page()>& makePage) {
    Page page;
    try {
        page = makePage();
    } catch (const std::exception& fault) {
        reportHandlerFault(context.dialogs, QString::fromStdString(fault.what()));
        return false;
    }
    return SendToPrinter(page, context.printSink, context.dialogs);
}

} // namespace vantor
