#include "platform/printing/PdfSink.h"

#include "platform/printing/PageRenderer.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace vantor {

void PdfSink::setUp(QPdfWriter& writer) {
    writer.setResolution(kResolution);
    writer.setCreator(QStringLiteral("Vantor"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMillimetres, kMarginMillimetres,
                                               kMarginMillimetres, kMarginMillimetres),
                                     QPageLayout::Millimeter));
}

bool PdfSink::print(const Page& page) {
    error_.clear();
    QPdfWriter writer(filePath_);
    setUp(writer);
    QString why;
    if (!PageRenderer::render(page, writer, &why)) {
        error_ = QStringLiteral("ไม่สามารถเขียนแฟ้ม ") + filePath_;
        return false;
    }
    return true;
}

} // namespace vantor
