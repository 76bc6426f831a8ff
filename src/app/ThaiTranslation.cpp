/*
 * Loads Qt's Thai translation from the program's resources, or returns nullptr if that fails.
 */
#include "app/ThaiTranslation.h"

#include <QString>

namespace vantor {

std::unique_ptr<QTranslator> loadQtThaiTranslation() {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/translations/qtbase_th.qm"))) return nullptr;
    return translator;
}

} // namespace vantor
