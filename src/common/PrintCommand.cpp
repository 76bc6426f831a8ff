#include "common/PrintCommand.h"

#include "common/Context.h"
#include "common/PrintedPage.h"
#include "platform/forms/Handlers.h"

#include <exception>

namespace vantor {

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
