#pragma once

#include "WindowFixture.h"

#include "takeoff/KARV1B.h"

namespace vantor::test {

// A test with the take-off window opened through the registry, as the main window opens it.
using TakeoffWindowFixture = WindowFixture<KARV1B, WindowKind::KARV1B>;

} // namespace vantor::test
