#pragma once

namespace vantor {

// Thai dates count their years in the Buddhist era, 543 years ahead of the Christian one:
// the printed date and the file dialogs' dates both write them so.
inline constexpr int kBuddhistEraOffset = 543;

} // namespace vantor
