#include "platform/printing/CupsPrinterSink.h"

#include "platform/printing/PdfSink.h"

#include <QByteArray>
#include <QMarginsF>
#include <algorithm>
#include <cstring>
#include <cups/cups.h>
#include <memory>

namespace vantor {

namespace {

// How long a connection to the print server may take to open; the cancel of a failed job
// waits less for a server that may be gone.
constexpr int kConnectMilliseconds = 30000;
constexpr int kCancelConnectMilliseconds = 5000;
// How long one wait for the server may last (an answer to come, or room to write the next
// piece) before the print is given up. It is not a limit on the whole job: a large
// document over a slow network moves all the while, and every piece gets the full wait.
// Only a server that moves nothing at all for this long (stopped, hung) ends the print.
constexpr double kWaitSeconds = 10;
// The document goes to the server in pieces of this size.
constexpr qsizetype kChunkBytes = 64 * 1024;
const char* const kJobTitle = "Vantor";

struct CloseHttp {
    void operator()(http_t* http) const { httpClose(http); }
};
struct FreeDest {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct FreeDestInfo {
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};
struct FreeIpp {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using Http = std::unique_ptr<http_t, CloseHttp>;

// Called by the library when a wait has lasted its limit: 0 gives up rather than waits on.
int giveUp(http_t*, void*) { return 0; }

Http connectToServer(int milliseconds, double waitSeconds) {
    Http http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, milliseconds, nullptr));
    // Without this a request waits a minute for an answer and a write waits for ever.
    if (http) httpSetTimeout(http.get(), waitSeconds, giveUp, nullptr);
    return http;
}

QString serverReason() { return QString::fromUtf8(cupsLastErrorString()); }

// What broke the connection (a wait given up, the server gone).
QString connectionReason(http_t* http) { return QString::fromLocal8Bit(std::strerror(httpError(http))); }

// Why a request came to nothing: the server's own reason when it gave one; when no answer
// came the library still holds the last one's "successful-ok", and the connection tells.
QString failureReason(http_t* http) {
    if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) return serverReason();
    if (httpError(http) != 0) return connectionReason(http);
    return QStringLiteral("ไม่ได้รับคำตอบจากระบบการพิมพ์");
}

// The unprintable border of A4 on the printer, in millimetres.
QMarginsF borderOf(http_t* http, cups_dest_t* dest) {
    const std::unique_ptr<cups_dinfo_t, FreeDestInfo> info(cupsCopyDestInfo(http, dest));
    cups_size_t size{};
    if (info && cupsGetDestMediaByName(http, dest, info.get(), CUPS_MEDIA_A4, CUPS_MEDIA_FLAGS_DEFAULT, &size))
        return QMarginsF(size.left / 100.0, size.top / 100.0, size.right / 100.0, size.bottom / 100.0);
    return PdfSink::usualBorder();
}

// Sends the whole document of a job the server has created and waits for the server's
// answer; true only when the server took it all. On false the reason is in *reason.
bool sendDocument(http_t* http, const char* printer, int job, const QByteArray& pdf,
                  const std::function<void()>& documentSent, QString* reason) {
    if (cupsStartDocument(http, printer, job, kJobTitle, CUPS_FORMAT_PDF, 1) != HTTP_STATUS_CONTINUE) {
        *reason = failureReason(http);
        return false;
    }
    for (qsizetype at = 0; at < pdf.size(); at += kChunkBytes) {
        const qsizetype length = std::min(kChunkBytes, pdf.size() - at);
        if (cupsWriteRequestData(http, pdf.constData() + at, static_cast<size_t>(length)) != HTTP_STATUS_CONTINUE) {
            *reason = failureReason(http);
            return false;
        }
    }
    if (documentSent) documentSent();
    // Only the server's answer tells that it took the job: no answer (the connection lost,
    // the wait given up) is a failure, though the library's last status still reads success.
    const QByteArray resource = QByteArrayLiteral("/printers/") + printer;
    const std::unique_ptr<ipp_t, FreeIpp> response(cupsGetResponse(http, resource.constData()));
    if (!response || ippGetStatusCode(response.get()) > IPP_STATUS_OK_EVENTS_COMPLETE) {
        *reason = failureReason(http);
        return false;
    }
    return true;
}

} // namespace

QString CupsPrinterSink::noDefaultPrinterMessage() {
    return QStringLiteral("ไม่พบเครื่องพิมพ์หลักของระบบ จึงพิมพ์ไม่ได้\n"
                          "กรุณาตั้งเครื่องพิมพ์หลักแล้วสั่งพิมพ์อีกครั้ง");
}

QString CupsPrinterSink::unreachableServerMessage() {
    return QStringLiteral("ติดต่อระบบการพิมพ์ของเครื่องไม่ได้ จึงพิมพ์ไม่ได้\n"
                          "กรุณาตรวจสอบว่าระบบการพิมพ์ทำงานอยู่ แล้วสั่งพิมพ์อีกครั้ง");
}

bool CupsPrinterSink::print(const Page& page) {
    error_.clear();
    const Http http = connectToServer(kConnectMilliseconds, kWaitSeconds);
    if (!http) {
        // No server to ask is another fault than a server without a default printer.
        error_ = unreachableServerMessage() + QLatin1Char('\n') + serverReason();
        return false;
    }
    const std::unique_ptr<cups_dest_t, FreeDest> dest(cupsGetNamedDest(http.get(), nullptr, nullptr));
    if (!dest) {
        // A server that never answered the question has not said there is no default printer.
        error_ = httpError(http.get()) != 0 ? unreachableServerMessage() + QLatin1Char('\n') + connectionReason(http.get())
                                            : noDefaultPrinterMessage();
        return false;
    }
    const QString printer = QString::fromUtf8(dest->name);
    auto fail = [&](const QString& what, const QString& reason) {
        error_ = QStringLiteral("การพิมพ์ไม่สำเร็จ: ") + what + QLatin1Char('\n') + reason +
                 QStringLiteral("\nกรุณาตรวจสอบเครื่องพิมพ์ ") + printer + QStringLiteral(" แล้วสั่งพิมพ์อีกครั้ง");
        return false;
    };

    // Nothing reaches the server before the document is whole.
    QByteArray pdf;
    QString why;
    if (!PdfSink::renderDocument(page, borderOf(http.get(), dest.get()), &pdf, &why))
        return fail(QStringLiteral("สร้างเอกสารสำหรับพิมพ์ไม่ได้"), why);

    // The printout is laid out on A4: the job asks for it, whatever paper the queue defaults to.
    cups_option_t* options = nullptr;
    int optionCount = 0;
    for (int i = 0; i < dest->num_options; ++i)
        optionCount = cupsAddOption(dest->options[i].name, dest->options[i].value, optionCount, &options);
    optionCount = cupsAddOption("media", CUPS_MEDIA_A4, optionCount, &options);
    const int job = cupsCreateJob(http.get(), dest->name, kJobTitle, optionCount, options);
    cupsFreeOptions(optionCount, options);
    if (job <= 0)
        return fail(QStringLiteral("เครื่องพิมพ์ ") + printer + QStringLiteral(" ไม่รับงานพิมพ์"), failureReason(http.get()));
    if (jobCreated_) jobCreated_();
    QString reason;
    if (!sendDocument(http.get(), dest->name, job, pdf, documentSent_, &reason)) {
        // What the server holds of the job is not the whole document: it must not print.
        // The connection the document failed on may be broken; the cancel takes its own.
        if (const Http again = connectToServer(kCancelConnectMilliseconds, kCancelConnectMilliseconds / 1000.0))
            cupsCancelJob2(again.get(), dest->name, job, 0);
        return fail(QStringLiteral("ส่งงานพิมพ์ไปยังเครื่องพิมพ์ ") + printer + QStringLiteral(" ไม่สำเร็จ"), reason);
    }
    return true;
}

} // namespace vantor
