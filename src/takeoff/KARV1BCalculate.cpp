#include "takeoff/KARV1B.h"

namespace vantor {

void KARV1B::Command1_Click() {}

} // namespace vantor
