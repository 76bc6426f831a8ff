#pragma once

#include <functional>
#include <vector>

class QObject;
class QWidget;

namespace vantor {

// Work the user need not wait for: it begins once the window has first been painted and
// runs a step at a time, each when the event loop has nothing else waiting, so that input
// and paints go first. A step that fails is passed over with a warning. The steps go with
// the window if it goes first. Deleting the object returned (null for no steps) abandons
// the steps not yet run.
QObject* runAfterFirstPaint(QWidget* window, std::vector<std::function<void()>> steps);

} // namespace vantor
