/*
 * Renders a Page into PDF bytes in memory through PageRenderer, then writes them to the sink's
 * file. renderDocument gives the whole document or nothing, and print touches the file only after
 * rendering has succeeded. Each failure sets error_ to the cannot-write message with the path,
 * followed by the step's reason on its own line.
 */
#include "platform/printing/PdfSink.h"

#include "platform/printing/PageRenderer.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace vantor {

void PdfSink::setUp(QPdfWriter& writer, const QMarginsF& borderMillimetres) {
    writer.setResolution(kResolution);
    writer.setCreator(QStringLiteral("Vantor"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, borderMillimetres,
                                     QPageLayout::Millimeter));
}

bool PdfSink::renderDocument(const Page& page, const QMarginsF& borderMillimetres, QByteArray* pdf,
                             QString* error) {
    pdf->clear();
    QBuffer buffer(pdf);
    buffer.open(QIODevice::WriteOnly);
    bool rendered = false;
    {
        QPdfWriter writer(&buffer);
        setUp(writer, borderMillimetres);
        rendered = PageRenderer::render(page, writer, error);
    }  // the writer puts the document's trailer out when it ends
    buffer.close();
    // A render that failed partway can leave a partial PDF in the buffer; clearing it keeps the
    // promise that pdf is empty on failure.
    if (!rendered) pdf->clear();
    return rendered;
}

bool PdfSink::print(const Page& page) {
    // Cleared first, so lastError() describes only this job.
    error_.clear();
    QByteArray pdf;
    QString why;
    const QString cannotWrite = QStringLiteral("ไม่สามารถเขียนแฟ้ม ") + filePath_;
    if (!renderDocument(page, usualBorder(), &pdf, &why)) {
        error_ = cannotWrite + QLatin1Char('\n') + why;
        return false;
    }
    QFile file(filePath_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        error_ = cannotWrite + QLatin1Char('\n') + file.errorString();
        return false;
    }
    // A write is buffered: only the flush and the close show that the bytes were taken.
    const bool written = file.write(pdf) == pdf.size() && file.flush();
    // Taken before close, which can replace it with its own reason.
    const QString writeError = file.errorString();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        error_ = cannotWrite + QLatin1Char('\n') + (written ? file.errorString() : writeError);
        // The file is removed, so that no truncated PDF stays behind as if it were a printout.
        if (QFileInfo(filePath_).isFile()) file.remove();
        return false;
    }
    return true;
}

} // namespace vantor
