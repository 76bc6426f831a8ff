#pragma once

#include "platform/forms/ControlTable.h"

#include <QAbstractButton>
#include <initializer_list>
#include <utility>

namespace vantor {

// Runs an event handler to its end: no fault may leave a Qt slot or end the program.
// Handlers report their own faults; this is the last guard.
template <typename Body>
void runHandler(Body&& body) noexcept {
    try {
        body();
    } catch (...) {
    }
}

// Connects the clicks of the named buttons to the owner's handlers, each run guarded.
// A name with no button in this build is skipped.
template <typename Owner>
void connectClicks(const Controls& controls, Owner* owner,
                   std::initializer_list<std::pair<const char*, void (Owner::*)()>> handlers) {
    for (const auto& [name, handler] : handlers) {
        auto* button = qobject_cast<QAbstractButton*>(controls.find(QString::fromLatin1(name)));
        if (!button) continue;
        QObject::connect(button, &QAbstractButton::clicked, button,
                         [owner, handler = handler] { runHandler([&] { (owner->*handler)(); }); });
    }
}

} // namespace vantor
