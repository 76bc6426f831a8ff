#pragma once

#include "platform/printing/Page.h"

namespace vantor {

// Prints a Page on the system's default printer, A4 portrait, without any dialog. Without
// a default printer, or when the job fails, nothing more is printed and print returns
// false with the reason in lastError(); the caller tells the user.
class QtPrinterSink : public PrintSink {
public:
    bool print(const Page& page) override;
    QString lastError() const override { return error_; }

private:
    QString error_;
};

} // namespace vantor
