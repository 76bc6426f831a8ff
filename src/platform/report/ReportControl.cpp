/*
 * Carries out a report print. On the print Action it checks the destination, reads the template
 * and the first data file, composes the page for the injected date and hands it to the print sink;
 * any failure is shown in one critical dialog.
 */
#include "platform/report/ReportControl.h"

#include "platform/forms/BusyCursor.h"
#include "platform/forms/Dialogs.h"
#include "platform/printing/Page.h"
#include "platform/report/ReportData.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/ReportTemplate.h"

#include <stdexcept>

namespace vantor {

ReportControl::ReportControl(PrintSink& printer, Dialogs& dialogs, std::function<QDate()> today)
    : printer_(printer), dialogs_(dialogs), today_(std::move(today)) {}

// Grows the list on demand, so any non-negative index can be written; the returned reference lasts
// until a call with a larger index grows the vector.
QString& ReportControl::DataFiles(int index) {
    if (index < 0) throw std::out_of_range("ReportControl::DataFiles: a negative index");
    if (static_cast<std::size_t>(index) >= dataFiles_.size()) dataFiles_.resize(static_cast<std::size_t>(index) + 1);
    return dataFiles_[static_cast<std::size_t>(index)];
}

void ReportControl::setAction(std::int16_t action) {
    if (action == kPrintAction) print();
}

void ReportControl::print() {
    QString failure;
    try {
        if (Destination != crptToPrinter)
            throw ReportFault(QStringLiteral("รายงานส่งได้เฉพาะไปยังเครื่องพิมพ์ จึงพิมพ์รายการข้อมูลไม่ได้"));
        // Scoped to the try block, so it spans reading, composing and printing, and it is gone
        // before any dialog shows.
        const BusyCursor busy;
        // The whole job is composed before anything reaches the printer.
        const ReportTemplate report = ReadReportTemplate(ReportFileName);
        const ReportData data = ReadReportData(DataFiles(0), report);
        const Page page = ComposeReport(report, data, today_());
        if (!printer_.print(page)) {
            failure = printer_.lastError();
            // A sink that fails without giving a reason still gets a message.
            if (failure.isEmpty())
                failure = QStringLiteral("การพิมพ์ไม่สำเร็จ กรุณาตรวจสอบเครื่องพิมพ์แล้วสั่งพิมพ์อีกครั้ง");
        }
    } catch (const ReportFault& fault) {
        failure = fault.message();
    }
    if (!failure.isEmpty()) dialogs_.message(failure, Dialogs::Icon::Critical, QString());
}

} // namespace vantor
