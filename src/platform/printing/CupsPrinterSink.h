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
// A server that moves nothing for ten seconds in any one wait (stopped, hung) is given up,
// and the print fails with the connection's reason; a server that never answers the
// question for the default printer is named as unreachable.
//
// The job asks for A4. The origin lies inside the unprintable border of A4 on the printer,
// as the server tells it, or inside PdfSink's usual border when the server does not.
class CupsPrinterSink : public PrintSink {
public:
    CupsPrinterSink() = default;
    // jobCreated runs once the server has given the job its id, before the document is
    // sent; documentSent once the whole document is written, before the server's answer
    // is awaited: tests use them to take the queue or the server away in the middle of a job.
    explicit CupsPrinterSink(std::function<void()> jobCreated, std::function<void()> documentSent = nullptr)
        : jobCreated_(std::move(jobCreated)), documentSent_(std::move(documentSent)) {}

    bool print(const Page& page) override;
    QString lastError() const override { return error_; }

    // The message when the system has no default printer.
    static QString noDefaultPrinterMessage();
    // The message when the print server cannot be reached at all.
    static QString unreachableServerMessage();

private:
    std::function<void()> jobCreated_;
    std::function<void()> documentSent_;
    QString error_;
};

} // namespace vantor
