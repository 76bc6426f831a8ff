#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace vantor {

// Shows the wait cursor over the program's windows for as long as it lives: a print that
// holds the window for more than a moment shows that it is busy. End it before a message
// box, which wants the usual pointer.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace vantor
