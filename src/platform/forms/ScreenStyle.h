#pragma once

namespace vantor {

// Installs the program's widget style, once, at start, after the application object exists:
// the platform's own style, drawing with one palette object per set of colours (see
// ScreenStyle.cpp).
void installScreenStyle();

} // namespace vantor
