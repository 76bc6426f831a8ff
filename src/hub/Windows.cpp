/*
 * Fills the context's window registry: for each window kind it sets how the window is made and how
 * it is prepared.
 */
#include "hub/Windows.h"

#include "accessories/cata.h"
#include "accessories/fcal.h"
#include "accessories/pgm.h"
#include "common/Context.h"
#include "quotation/EST.h"
#include "quotation/KARV03A.h"
#include "takeoff/KARV1B.h"

namespace vantor {

void registerWindows(Context& context) {
    WindowRegistry& windows = context.windows;
    // Each entry pairs a kind with two things. One is a lambda that builds that class on the given
    // Context. The other is the class's prepare function. Six kinds are registered.
    windows.setFactory(WindowKind::KARV1B, [](Context& c) { return std::make_unique<KARV1B>(c); }, &KARV1B::prepare);
    windows.setFactory(WindowKind::EST, [](Context& c) { return std::make_unique<EST>(c); }, &EST::prepare);
    windows.setFactory(WindowKind::KARV03A, [](Context& c) { return std::make_unique<KARV03A>(c); }, &KARV03A::prepare);
    windows.setFactory(WindowKind::fcal, [](Context& c) { return std::make_unique<fcal>(c); }, &fcal::prepare);
    windows.setFactory(WindowKind::cata, [](Context& c) { return std::make_unique<cata>(c); }, &cata::prepare);
    windows.setFactory(WindowKind::pgm, [](Context& c) { return std::make_unique<pgm>(c); }, &pgm::prepare);
}

} // namespace vantor
