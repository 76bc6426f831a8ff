#include "platform/printing/CupsPrinterSink.h"

#include "platform/printing/PdfSink.h"

#include <QByteArray>
#include <QMarginsF>
#include <algorithm>
#include <cerrno>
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

// A connection to the print server on which no single wait lasts longer than its limit.
// Without one a request waits a minute for an answer and a write waits for ever.
class Connection {
public:
    Connection(int connectMilliseconds, double waitSeconds)
        : http_(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, connectMilliseconds,
                             nullptr)) {
        if (http_) httpSetTimeout(http_.get(), waitSeconds, giveUp, &gaveUp_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    explicit operator bool() const { return http_ != nullptr; }
    http_t* get() const { return http_.get(); }

    // Whether a wait was given up; whether the connection broke or one was.
    bool gaveUp() const { return gaveUp_; }
    bool broken() const { return gaveUp_ || httpError(http_.get()) != 0; }
    // What broke it. A given-up wait is told as such: the library leaves the error of the
    // last system call behind (a write that would block, say).
    QString reason() const { return QString::fromLocal8Bit(std::strerror(gaveUp_ ? ETIMEDOUT : httpError(http_.get()))); }

private:
    // Called by the library when a wait has lasted its limit: 0 gives up rather than waits on.
    static int giveUp(http_t*, void* gaveUp) {
        *static_cast<bool*>(gaveUp) = true;
        return 0;
    }

    std::unique_ptr<http_t, CloseHttp> http_;
    bool gaveUp_ = false;
};

QString serverReason() { return QString::fromUtf8(cupsLastErrorString()); }

// Why a request came to nothing: a wait given up; else the server's own reason when it
// gave one; when no answer came the library still holds the last one's "successful-ok",
// and the connection tells.
QString failureReason(const Connection& connection) {
    if (connection.gaveUp()) return connection.reason();
    if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) return serverReason();
    if (connection.broken()) return connection.reason();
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
bool sendDocument(const Connection& connection, const char* printer, int job, const QByteArray& pdf,
                  const std::function<void()>& documentSent, QString* reason) {
    http_t* http = connection.get();
    if (cupsStartDocument(http, printer, job, kJobTitle, CUPS_FORMAT_PDF, 1) != HTTP_STATUS_CONTINUE) {
        *reason = failureReason(connection);
        return false;
    }
    for (qsizetype at = 0; at < pdf.size(); at += kChunkBytes) {
        const qsizetype length = std::min(kChunkBytes, pdf.size() - at);
        if (cupsWriteRequestData(http, pdf.constData() + at, static_cast<size_t>(length)) != HTTP_STATUS_CONTINUE) {
            *reason = failureReason(connection);
            return false;
        }
    }
    if (documentSent) documentSent();
    // Only the server's answer tells that it took the job: no answer (the connection lost,
    // the wait given up) is a failure, though the library's last status still reads success.
    const QByteArray resource = QByteArrayLiteral("/printers/") + printer;
    const std::unique_ptr<ipp_t, FreeIpp> response(cupsGetResponse(http, resource.constData()));
    if (!response || ippGetStatusCode(response.get()) > IPP_STATUS_OK_EVENTS_COMPLETE) {
        *reason = failureReason(connection);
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
    const Connection http(kConnectMilliseconds, kWaitSeconds);
    if (!http) {
        // No server to ask is another fault than a server without a default printer.
        error_ = unreachableServerMessage() + QLatin1Char('\n') + serverReason();
        return false;
    }
    const std::unique_ptr<cups_dest_t, FreeDest> dest(cupsGetNamedDest(http.get(), nullptr, nullptr));
    if (!dest) {
        // A server that never answered the question has not said there is no default printer.
        error_ = http.broken() ? unreachableServerMessage() + QLatin1Char('\n') + http.reason() : noDefaultPrinterMessage();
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
        return fail(QStringLiteral("เครื่องพิมพ์ ") + printer + QStringLiteral(" ไม่รับงานพิมพ์"), failureReason(http));
    if (jobCreated_) jobCreated_();
    QString reason;
    if (!sendDocument(http, dest->name, job, pdf, documentSent_, &reason)) {
        // What the server holds of the job is not the whole document: it must not print.
        // The connection the document failed on may be broken; the cancel takes its own.
        if (const Connection again(kCancelConnectMilliseconds, kCancelConnectMilliseconds / 1000.0); again)
            cupsCancelJob2(again.get(), dest->name, job, 0);
        return fail(QStringLiteral("ส่งงานพิมพ์ไปยังเครื่องพิมพ์ ") + printer + QStringLiteral(" ไม่สำเร็จ"), reason);
    }
    return true;
}

} // namespace vantor
