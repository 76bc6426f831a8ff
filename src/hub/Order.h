#pragma once

#include "hub/Materials.h"
#include "platform/forms/ControlTable.h"
#include "platform/forms/FormWindow.h"
#include "platform/report/ReportControl.h"

#include <QFont>
#include <QPointer>
#include <QRect>
#include <functional>
#include <vector>

class QPainter;

namespace vantor {

class Context;

// The main window: the program starts on it and it opens every other window. It is not
// opened through the registry; the start-up creates it once. Its materials lists live in
// the database file at databasePath (the program's: vantor.db beside it).
class Order {
public:
    Order(Context& context, QString databasePath);
    ~Order();
    Order(const Order&) = delete;
    Order& operator=(const Order&) = delete;

    // Builds the window from its design and shows it; the first time, its load opens the
    // materials database.
    void show();
    FormWindow* form() const { return form_.data(); }
    const Controls& controls() const { return controls_; }

    // Ends the program; the start-up leaves it at quitting the application, tests replace it.
    std::function<void()> endProgram;

    void cmdCal_Click();
    void Command7_Click();
    void Command13_Click();
    void Command6_Click();
    void Command8_Click();
    void Command9_Click();
    void Command18_Click();
    void Command19_Click();
    void Command3_Click();
    void Command4_Click();
    void Command14_Click();
    void Command15_Click();
    void Command16_Click();
    void cmdExit_Click();
    void optCode_Click(int Index);
    void cmdDA_Click();
    void cmdDD_Click();
    void cmdAdd_Click();
    void cmdDel_Click();
    void cmdPrint_Click();

    // The catalogue, the counted list and their counters.
    Materials& materials() { return materials_; }

    // A caption painted on the background: its text and font, and the box it is drawn in,
    // in pixels of the client area. backgroundCaptions() gives those painted now: a factor
    // box's caption only while the box shows.
    struct BackgroundCaption {
        QString text;
        QFont font;
        QRect place;
        Qt::Alignment alignment;
    };
    std::vector<BackgroundCaption> backgroundCaptions() const;

    // Written by each computation of the area and volume panel, read by nothing else.
    double Factor1 = 0, Factor2 = 0, Factor3 = 0, Factor4 = 0;
    double FactorProduct = 0;

private:
    void connectHandlers();
    void buildDataControls();
    void Form_Load();
    void applyFactorSetup(int setup);
    void paintBackground(QPainter& p) const;

    Context& context_;
    QString databasePath_;
    Materials materials_;
    bool loaded_ = false;
    // The report control, held for the window's lifetime; only the list printout uses it.
    ReportControl CrystalReport1;
    QPointer<FormWindow> form_;
    Controls controls_;
};

} // namespace vantor
