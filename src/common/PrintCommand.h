#pragma once

#include "platform/printing/Page.h"

#include <functional>

namespace vantor {

class Context;
class Dialogs;

// Hands a finished page to the printer. When it cannot be printed, tells the user why in
// a message box and returns false; the command then leaves its window as it was.
bool SendToPrinter(const Page& page, PrintSink& sink, Dialogs& dialogs);

// The steps every print command shares: compose the page, send it to the printer, and tell
// the user when either fails. True only when the page was printed: a command with a panel
// closes it only then, so that a failed print never looks like success and can be retried.
bool RunPrintCommand(Context& context, const std::function<Page()>& makePage);

} // namespace vantor
