#pragma once

#include "platform/printing/Page.h"

#include <QByteArray>
#include <QMarginsF>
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

    // kMarginMillimetres on every side.
    static QMarginsF usualBorder() {
        return QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres);
    }

    // Gives a writer this sink's paper, resolution and a border (millimetres).
    static void setUp(QPdfWriter& writer, const QMarginsF& borderMillimetres = usualBorder());

    // The whole job as one PDF document in memory, its origin inside the given border. On
    // failure returns false, tells why (in Thai) through error and leaves pdf empty.
    static bool renderDocument(const Page& page, const QMarginsF& borderMillimetres, QByteArray* pdf,
                               QString* error);

    explicit PdfSink(QString filePath) : filePath_(std::move(filePath)) {}

    // Writes the file only from a whole document, and fails when a write or the close
    // fails (a full disk): a file cut short is removed rather than left as a printout.
    bool print(const Page& page) override;
    QString lastError() const override { return error_; }
    const QString& filePath() const { return filePath_; }

private:
    QString filePath_;
    QString error_;
};

} // namespace vantor
