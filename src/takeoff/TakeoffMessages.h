#pragma once

#include <QString>

namespace vantor {

// The take-off window's messages: one for Calculate without a structure type, one for
// anything it cannot compute from what was typed (calculation, add, prices).
inline const QString kNoStructureMessage = QStringLiteral("คุณยังไม่ได้เลือกโครงสร้างที่จะถอดแบบ?");
inline const QString kInvalidInputMessage = QStringLiteral("คุณป้อนข้อมูลผิด?");

} // namespace vantor
