#pragma once

#include "hub/Materials.h"
#include "platform/forms/Dialogs.h"

#include <QString>

namespace vantor::test {

// The materials of one main window on a file of the test's own: what it would put into the
// name box and the counter labels, and its scripted dialogs.
struct MaterialsWindow {
    explicit MaterialsWindow(const QString& path) {
        materials.showName = [this](const QString& name) { nameBox = name; };
        materials.showCounters = [this](const QString& c, const QString& s) {
            count = c;
            sum = s;
        };
        materials.load(path);
    }
    ScriptedDialogs dialogs;
    Materials materials{dialogs};
    QString nameBox, count = " ", sum = " ";
};

} // namespace vantor::test
