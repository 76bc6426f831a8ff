#pragma once

#include "platform/forms/Dialogs.h"

#include <QString>

namespace vantor {

struct PromptText {
    QString prompt;
    QString title;
};

// Every OK/Cancel question of the program, by the window and command that asks it.
namespace prompts {
inline const PromptText kExitTakeoff{
    QStringLiteral("คุณแน่ใจหรือว่าจะออกจากโปรแกรมถอดแบบโครงสร้าง?"),
    QStringLiteral("ออกจากโปรแกรมถอดแบบโครงสร้าง KARV-01C")};
inline const PromptText kExitQuotation{  // the quotation sheet and the summary quotation
    QStringLiteral("คุณแน่ใจหรือว่าจะออกจากการทำใบเสนอราคาประมาณการ?"),
    QStringLiteral("ออกจากการทำใบเสนอราคาประมาณการ KARV")};
inline const PromptText kClearQuotation{  // the quotation sheet and the summary quotation
    QStringLiteral("คุณแน่ใจหรือว่าจะลบข้อมูลเพื่อเขียนใหม่?"),
    QStringLiteral("ลบข้อมูลเพื่อเขียนใหม่")};
inline const PromptText kExitMain{
    QStringLiteral("คุณแน่ใจหรือว่าจะออกจากโปรแกรม KARV-02B?"),
    QStringLiteral("ออกจากโปรแกรม KARV-02B")};
} // namespace prompts

// OK and Cancel with the critical icon, OK the default; true only when the user chose OK.
inline bool ConfirmPrompt(Dialogs& dialogs, const PromptText& text) {
    return dialogs.confirm(text.prompt, text.title);
}

} // namespace vantor
