#pragma once

#include "platform/printing/Page.h"

#include <functional>

namespace vantor {

// Prints a Page on the print system's default printer, A4 portrait, without any dialog.
// The whole job is rendered into a PDF in memory first; only a document rendered whole is
// handed to the print server, and the job counts as printed only when the server has
// taken all of it under a job id. Without a default printer, or when the server refuses
// or loses the job, print returns false with the reason in lastError() (the server's own
// reason on a line of its own), and a job the server had begun is cancelled.
//
// The origin lies inside the unprintable border of the printer's default paper, as the
// server tells it, or inside PdfSink's usual border when the server does not.
class CupsPrinterSink : public PrintSink {
public:
    CupsPrinterSink() = default;
    // jobCreated runs once the server has given the job its id, before the document is
    // sent: tests use it to take the queue or the server away in the middle of a job.
    explicit CupsPrinterSink(std::function<void()> jobCreated) : jobCreated_(std::move(jobCreated)) {}

    bool print(const Page& page) override;
    QString lastError() const override { return error_; }

    // The message when the system has no default printer.
    static QString noDefaultPrinterMessage();
    // The message when the print server cannot be reached at all.
    static QString unreachableServerMessage();

private:
    std::function<void()> jobCreated_;
    QString error_;
};

} // namespace vantor
