#pragma once

#include <QString>

namespace vantor {

// The take-off window's messages: one for Calculate without a structure type, one for
// anything it cannot compute from what was typed (calculation, add, prices).
inline const QString kNoStructureMessage = QStringLiteral("คุณยังไม่ได้เลือกโครงสร้างที่จะถอดแบบ?");
inline const QString kInvalidInputMessage = QStringLiteral("คุณป้อนข้อมูลผิด?");

// A refused calculation, add or price calculation: the invalid-input message, then what
// is at fault on a line of its own.
inline QString faultMessage(const QString& value) { return kInvalidInputMessage + QLatin1Char('\n') + value; }

// The second line that names a value at fault.
inline QString faultyValueText(const QString& value) { return QStringLiteral("ค่าที่ผิด: ") + value; }

} // namespace vantor
