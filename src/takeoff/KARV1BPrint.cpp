#include "takeoff/KARV1B.h"

namespace vantor {

std::vector<ControlRow> KARV1B::printPanelRows() { return {}; }
void KARV1B::connectPrintPanel() {}

void KARV1B::Command6_Click() {}
void KARV1B::Command36_Click() {}
void KARV1B::Command21_Click() {}
void KARV1B::Command27_Click() {}
void KARV1B::Command34_Click() {}
void KARV1B::Command35_Click() {}
void KARV1B::Command37_Click() {}
void KARV1B::Command38_Click() {}

} // namespace vantor
