#pragma once

#include "platform/printing/Page.h"

#include <vector>

namespace vantor {

// Keeps every job it is given, one Page a job however many sheets it holds; can be told
// to fail, as a printer without paper would.
class RecordingSink : public PrintSink {
public:
    bool print(const Page& page) override {
        if (failNext) return false;
        pages.push_back(page);
        return true;
    }
    QString lastError() const override { return failNext ? QStringLiteral("ไม่สามารถพิมพ์ได้") : QString(); }

    std::vector<Page> pages;
    bool failNext = false;
};

} // namespace vantor
