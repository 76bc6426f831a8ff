/*
 * Sends a composed Page to the system's default printer through QPrinter and PageRenderer, and
 * keeps a Thai reason for lastError() whenever it cannot.
 */
#include "platform/printing/QtPrinterSink.h"

#include "platform/printing/PageRenderer.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace vantor {

bool QtPrinterSink::print(const Page& page) {
    // Cleared first, so lastError() describes only this call.
    error_.clear();
    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (printerInfo.isNull()) {
        error_ = QStringLiteral("ไม่พบเครื่องพิมพ์หลักของระบบ จึงพิมพ์ไม่ได้\n"
                                "กรุณาตั้งเครื่องพิมพ์หลักแล้วสั่งพิมพ์อีกครั้ง");
        return false;
    }

    QPrinter printer(printerInfo, QPrinter::HighResolution);
    printer.setFullPage(false);  // the origin is the printable area's corner
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(QStringLiteral("Vantor"));

    QString why;
    const bool rendered = PageRenderer::render(page, printer, &why);
    // The job fails if the renderer says so or the printer ends in an error state; the message
    // uses the renderer's reason when it gave one, and names the printer.
    if (!rendered || printer.printerState() == QPrinter::Error) {
        error_ = QStringLiteral("การพิมพ์ไม่สำเร็จ: ") +
                 (why.isEmpty() ? QStringLiteral("เครื่องพิมพ์แจ้งข้อผิดพลาด") : why) +
                 QStringLiteral("\nกรุณาตรวจสอบเครื่องพิมพ์ ") + printerInfo.printerName() +
                 QStringLiteral(" แล้วสั่งพิมพ์อีกครั้ง");
        return false;
    }
    return true;
}

} // namespace vantor
