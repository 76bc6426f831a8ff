#include "hub/Windows.h"

#include "common/Context.h"
#include "hub/PlaceholderWindow.h"
#include "quotation/EST.h"
#include "quotation/KARV03A.h"
#include "takeoff/KARV1B.h"

namespace vantor {

namespace {

WindowRegistry::Factory placeholder(const char* caption, int widthTwips, int heightTwips) {
    return [=](Context& context) {
        return std::make_unique<PlaceholderWindow>(context, QString::fromUtf8(caption), widthTwips, heightTwips);
    };
}

} // namespace

void registerWindows(Context& context) {
    WindowRegistry& windows = context.windows;
    windows.setFactory(WindowKind::KARV1B, [](Context& c) { return std::make_unique<KARV1B>(c); });
    windows.setFactory(WindowKind::EST, [](Context& c) { return std::make_unique<EST>(c); });
    windows.setFactory(WindowKind::KARV03A, [](Context& c) { return std::make_unique<KARV03A>(c); });
    windows.setFactory(WindowKind::fcal, placeholder("เครื่องคิดเลข", 2535, 3495));
    windows.setFactory(WindowKind::cata, placeholder("SOFTWARE ", 7485, 5115));
    windows.setFactory(WindowKind::pgm, placeholder("PROGRAM EDITOR", 3975, 1515));
}

} // namespace vantor
