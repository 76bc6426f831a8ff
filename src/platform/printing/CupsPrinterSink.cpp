#include "platform/printing/CupsPrinterSink.h"

#include "platform/printing/PdfSink.h"

#include <QByteArray>
#include <QMarginsF>
#include <algorithm>
#include <cups/cups.h>
#include <memory>

namespace vantor {

namespace {

// How long a connection to the print server may take to open; the cancel of a failed job
// waits less for a server that may be gone.
constexpr int kConnectMilliseconds = 30000;
constexpr int kCancelConnectMilliseconds = 5000;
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
using Http = std::unique_ptr<http_t, CloseHttp>;

Http connectToServer(int milliseconds) {
    return Http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, milliseconds, nullptr));
}

QString serverReason() { return QString::fromUtf8(cupsLastErrorString()); }

// The unprintable border of the printer's default paper, in millimetres.
QMarginsF borderOf(http_t* http, cups_dest_t* dest) {
    const std::unique_ptr<cups_dinfo_t, FreeDestInfo> info(cupsCopyDestInfo(http, dest));
    cups_size_t size{};
    if (info && cupsGetDestMediaDefault(http, dest, info.get(), CUPS_MEDIA_FLAGS_DEFAULT, &size))
        return QMarginsF(size.left / 100.0, size.top / 100.0, size.right / 100.0, size.bottom / 100.0);
    return PdfSink::usualBorder();
}

// Sends the whole document of a job the server has created and ends it; true only when
// the server took it all.
bool sendDocument(http_t* http, const char* printer, int job, const QByteArray& pdf) {
    if (cupsStartDocument(http, printer, job, kJobTitle, CUPS_FORMAT_PDF, 1) != HTTP_STATUS_CONTINUE) return false;
    for (qsizetype at = 0; at < pdf.size(); at += kChunkBytes) {
        const qsizetype length = std::min(kChunkBytes, pdf.size() - at);
        if (cupsWriteRequestData(http, pdf.constData() + at, static_cast<size_t>(length)) != HTTP_STATUS_CONTINUE)
            return false;
    }
    return cupsFinishDocument(http, printer) <= IPP_STATUS_OK_EVENTS_COMPLETE;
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
    const Http http = connectToServer(kConnectMilliseconds);
    if (!http) {
        // No server to ask is another fault than a server without a default printer.
        error_ = unreachableServerMessage() + QLatin1Char('\n') + serverReason();
        return false;
    }
    const std::unique_ptr<cups_dest_t, FreeDest> dest(cupsGetNamedDest(http.get(), nullptr, nullptr));
    if (!dest) {
        error_ = noDefaultPrinterMessage();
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

    const int job = cupsCreateJob(http.get(), dest->name, kJobTitle, dest->num_options, dest->options);
    if (job <= 0) return fail(QStringLiteral("เครื่องพิมพ์ ") + printer + QStringLiteral(" ไม่รับงานพิมพ์"), serverReason());
    if (jobCreated_) jobCreated_();
    if (!sendDocument(http.get(), dest->name, job, pdf)) {
        const QString reason = serverReason();
        // What the server holds of the job is not the whole document: it must not print.
        // The connection the document failed on may be broken; the cancel takes its own.
        if (const Http again = connectToServer(kCancelConnectMilliseconds)) cupsCancelJob2(again.get(), dest->name, job, 0);
        return fail(QStringLiteral("ส่งงานพิมพ์ไปยังเครื่องพิมพ์ ") + printer + QStringLiteral(" ไม่สำเร็จ"), reason);
    }
    return true;
}

} // namespace vantor
