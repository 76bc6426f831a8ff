#pragma once

#include "platform/printing/Page.h"

#include <QString>

class QPdfWriter;

namespace vantor {

// Renders a Page into a PDF file, with the drawing code of the printer: a person can look
// at a printout without paper. The file is written anew for every job, a PDF page for
// each of its sheets.
class PdfSink : public PrintSink {
public:
    // The unprintable border of a usual office printer; the page's origin lies inside it,
    // as on paper.
    static constexpr double kMarginMillimetres = 6.35;
    static constexpr int kResolution = 1200;

    // Gives a writer this sink's paper, border and resolution.
    static void setUp(QPdfWriter& writer);

    explicit PdfSink(QString filePath) : filePath_(std::move(filePath)) {}

    bool print(const Page& page) override;
    QString lastError() const override { return error_; }
    const QString& filePath() const { return filePath_; }

private:
    QString filePath_;
    QString error_;
};

} // namespace vantor
