#pragma once

#include "platform/printing/Page.h"

#include <QCursor>
#include <QGuiApplication>
#include <vector>

namespace vantor {

// Keeps every job it is given, one Page a job however many sheets it holds, and whether
// the windows showed the wait cursor while it printed; can be told to fail, as a printer
// without paper would.
class RecordingSink : public PrintSink {
public:
    bool print(const Page& page) override {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        busy.push_back(cursor && cursor->shape() == Qt::WaitCursor);
        if (failNext) return false;
        pages.push_back(page);
        return true;
    }
    QString lastError() const override { return failNext ? QStringLiteral("ไม่สามารถพิมพ์ได้") : QString(); }

    std::vector<Page> pages;
    std::vector<bool> busy;  // one a print, failed ones too
    bool failNext = false;
};

} // namespace vantor
