#include "takeoff/KARV1B.h"

#include "common/Context.h"
#include "takeoff/ItemCalculation.h"
#include "takeoff/StructureTypes.h"
#include "takeoff/TakeoffLayout.h"
#include "takeoff/TakeoffMessages.h"

namespace vantor {
namespace {

const QString kAddButton = QStringLiteral("Command2");

// The prompt beside the box that holds an input.
QString promptOf(ItemInput input) {
    QString box;
    for (const ItemInputBox& candidate : kItemInputBoxes)
        if (candidate.input == input) box = QString::fromLatin1(candidate.box);
    for (std::size_t row = 0; row < kRowBoxes.size(); ++row)
        if (box == QLatin1String(kRowBoxes[row])) return QString::fromLatin1(kRowPrompts[row]);
    for (const FootingGroupRow& row : kFootingGroup)
        if (box == QLatin1String(row.box)) return QString::fromLatin1(row.prompt);
    return QString();
}

} // namespace

// Calculate: the item the boxes describe, its results in the result labels, and the add
// button offered only for the item of a successful calculation.
void KARV1B::Command1_Click() {
    try {
        ItemBoxTexts boxes;
        for (const ItemInputBox& input : kItemInputBoxes) boxes.*input.input = text(QString::fromLatin1(input.box));
        const ItemCalculation result = CalculateItem(state_, boxes);

        Dialogs& dialogs = context().dialogs;
        if (result.outcome == CalculationOutcome::NoStructureType)
            dialogs.message(kNoStructureMessage, Dialogs::Icon::None, QString());
        if (!result.succeeded()) {
            // The box at fault is named by its prompt, as the current type words it.
            const QString prompt = result.faultyInput ? promptOf(result.faultyInput) : QString();
            const QString named = prompt.isEmpty() ? QString() : caption(prompt).simplified();
            dialogs.message(named.isEmpty() ? kInvalidInputMessage : faultMessage(faultyValueText(named)),
                            Dialogs::Icon::None, QString());
            setVisible(kAddButton, false);
        }
        for (const ItemResultText& shown : result.shown)
            for (const ResultLabelLayout& label : resultLabelLayouts())
                if (label.shows == shown.result) setCaption(label.label.name, shown.text);
        if (result.succeeded()) setVisible(kAddButton, true);
    } catch (...) {
        // Number faults never get here. Whatever else did, the item may be half written:
        // it must not be offered to the summary. The guard tells the user.
        setVisible(kAddButton, false);
        throw;
    }
}

} // namespace vantor
