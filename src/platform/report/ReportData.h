#pragma once

#include "platform/report/ReportTemplate.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace vantor {

// The rows a report prints: for every row of the template's table, in the table's own
// order (the order the main window's grid shows), the value of every field the template
// names.
struct ReportData {
    QStringList fields;                         // as the template first writes them
    std::vector<std::vector<QVariant>> rows;    // one value per field, NULL as an invalid QVariant

    // The column of a field, its name matched without regard to letter case; -1 if absent.
    int column(const QString& field) const;
};

// Reads the template's table from a SQLite file, opened read-only and never created. A
// missing or unreadable file, a missing table or a field the table lacks raises
// ReportFault; the last names the template line that binds it.
ReportData ReadReportData(const QString& databasePath, const ReportTemplate& report);

} // namespace vantor
