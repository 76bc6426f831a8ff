#pragma once

#include "platform/printing/Page.h"
#include "platform/report/ReportData.h"
#include "platform/report/ReportTemplate.h"

#include <QDate>

namespace vantor {

// Lays a report out as one print job: the page header on top of every sheet, one detail
// band per row below it while the band still ends above the template's bottom, a new sheet
// (with the page header again) when it would not, and the report footer after the last
// row, on a sheet of its own only when the last one has no room left for it. A value
// that cannot be summed raises ReportFault: the report is whole or not printed at all.
Page ComposeReport(const ReportTemplate& report, const ReportData& data, const QDate& printDate);

// The day of printing as the report prints it: day/month/year of the Buddhist era, the
// way Thai papers are dated ("13/12/2569").
QString PrintDateText(const QDate& date);

} // namespace vantor
