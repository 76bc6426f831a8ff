#pragma once

#include "platform/forms/Dialogs.h"
#include "platform/printing/Page.h"

namespace vantor {

// Prints a Page on the default printer. Not built yet: every print fails with a message.
class QtPrinterSink : public PrintSink {
public:
    explicit QtPrinterSink(Dialogs& dialogs) : dialogs_(dialogs) {}
    bool print(const Page&) override {
        dialogs_.message(QStringLiteral("ไม่สามารถพิมพ์ได้"), Dialogs::Icon::Critical, QString());
        return false;
    }

private:
    Dialogs& dialogs_;
};

} // namespace vantor
