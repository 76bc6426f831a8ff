#pragma once

#include "platform/forms/ControlTable.h"
#include "platform/forms/Dialogs.h"

#include <QAbstractButton>
#include <QtGlobal>
#include <exception>
#include <initializer_list>
#include <utility>

namespace vantor {

// Shows one unforeseen fault of a handler to the user. Tests see it among the dialogs' calls.
inline void reportHandlerFault(Dialogs& dialogs, const QString& detail) noexcept {
    try {
        dialogs.message(detail.isEmpty() ? kHandlerFaultText : kHandlerFaultText + QLatin1Char('\n') + detail,
                        Dialogs::Icon::Critical, QString());
    } catch (...) {
    }
}

// The one guard of every event handler: it runs the handler to its end, and no fault may
// leave a Qt slot or end the program. Handlers report the faults they expect themselves;
// anything else reaches the user here.
template <typename Body>
void runHandler(Dialogs& dialogs, Body&& body) noexcept {
    try {
        body();
    } catch (const std::exception& fault) {
        reportHandlerFault(dialogs, QString::fromStdString(fault.what()));
    } catch (...) {
        reportHandlerFault(dialogs, QString());
    }
}

// The guard of work nobody asked for, done ahead in idle time: a fault goes to the log and
// no further. The user meets it, if at all, where the work is done for real.
template <typename Body>
void runQuietly(Body&& body) noexcept {
    try {
        body();
    } catch (const std::exception& fault) {
        qWarning("Work done ahead failed: %s", fault.what());
    } catch (...) {
        qWarning("Work done ahead failed");
    }
}

// A slot that runs fn under the handler guard, for any signal.
template <typename Fn>
auto guarded(Dialogs& dialogs, Fn fn) {
    return [&dialogs, fn = std::move(fn)](auto&&...) { runHandler(dialogs, fn); };
}

// Connects the clicks of the named buttons to the owner's handlers, each run guarded.
// A name the build lacks throws MissingControl.
template <typename Owner>
void connectClicks(const Controls& controls, Dialogs& dialogs, Owner* owner,
                   std::initializer_list<std::pair<const char*, void (Owner::*)()>> handlers) {
    for (const auto& [name, handler] : handlers) {
        auto* button = controls.get<QAbstractButton>(QString::fromLatin1(name));
        QObject::connect(button, &QAbstractButton::clicked, button,
                         guarded(dialogs, [owner, handler = handler] { (owner->*handler)(); }));
    }
}

// Connects the clicks of a control array's members, array(0) to array(count - 1), to the
// array's one handler, which receives the member's index.
template <typename Owner>
void connectArrayClicks(const Controls& controls, Dialogs& dialogs, const QString& array, int count, Owner* owner,
                        void (Owner::*handler)(int)) {
    for (int index = 0; index < count; ++index) {
        auto* button = controls.get<QAbstractButton>(arrayMemberName(array, index));
        QObject::connect(button, &QAbstractButton::clicked, button,
                         guarded(dialogs, [owner, handler, index] { (owner->*handler)(index); }));
    }
}

} // namespace vantor
