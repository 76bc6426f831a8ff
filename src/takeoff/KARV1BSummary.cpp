#include "takeoff/KARV1B.h"

namespace vantor {

std::vector<ControlRow> KARV1B::summaryPanelRows() { return {}; }
void KARV1B::connectSummaryPanels() {}

void KARV1B::Command2_Click() {}
void KARV1B::Command7_Click() {}
void KARV1B::Command3_Click() {}
void KARV1B::Command26_Click() {}
void KARV1B::Command22_Click() {}
void KARV1B::Command23_Click() {}
void KARV1B::Command24_Click() {}
void KARV1B::Command30_Click() {}
void KARV1B::Command31_Click() {}
void KARV1B::Command32_Click() {}
void KARV1B::Command33_Click() {}
void KARV1B::Command25_Click() {}
void KARV1B::Command28_Click() {}
void KARV1B::Command29_Click() {}

} // namespace vantor
