#pragma once

#include "common/Headings.h"
#include "common/WindowRegistry.h"
#include "platform/forms/Dialogs.h"
#include "platform/printing/Page.h"

namespace vantor {

// The services every window reaches: created once by the program, afresh by each test.
class Context {
public:
    Context(Dialogs& dialogs, PrintSink& printSink) : dialogs(dialogs), printSink(printSink), windows(*this) {}
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    Dialogs& dialogs;
    PrintSink& printSink;
    HeadingValues headings;
    WindowRegistry windows;
};

} // namespace vantor
