#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace vantor {

class Dialogs;
class PrintSink;

// The report control of a window: told which template to print over which data file and
// where to, it prints when its Action is set. It reads the template and the data afresh at
// every print, so each print shows the rows stored at that moment. What goes wrong is told
// to the user in Thai and nothing of the report is printed; nothing is read back from it.
class ReportControl {
public:
    // Destinations: the control's default is a preview window, which this control lacks;
    // it sends reports to the printer only.
    static constexpr std::int32_t crptToWindow = 0;
    static constexpr std::int32_t crptToPrinter = 1;

    // The Action that starts a print job.
    static constexpr std::int16_t kPrintAction = 1;

    ReportControl(PrintSink& printer, Dialogs& dialogs, std::function<QDate()> today = &QDate::currentDate);

    // The data files of the report; index 0 is the one the template's table is read from.
    QString& DataFiles(int index);
    // The template file.
    QString ReportFileName;
    std::int32_t Destination = crptToWindow;
    // Setting it to kPrintAction prints the report at once; other values do nothing.
    void setAction(std::int16_t action);

private:
    void print();

    PrintSink& printer_;
    Dialogs& dialogs_;
    std::function<QDate()> today_;
    std::vector<QString> dataFiles_;
};

} // namespace vantor
