#pragma once

namespace vantor {

class Context;

// Registers the factory of every window kind that opens through the registry.
void registerWindows(Context& context);

} // namespace vantor
