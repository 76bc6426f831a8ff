#pragma once

#include <QTranslator>
#include <memory>

namespace vantor {

// Qt's own texts (the message boxes' OK, Cancel, Yes and No, the open and save dialogs'
// labels, the text boxes' context menu) in Thai. Qt ships no Thai translation, so the
// program carries one, built into it. Returns nullptr when it cannot be loaded; the caller
// installs it on the application and keeps it for as long as it is installed.
std::unique_ptr<QTranslator> loadQtThaiTranslation();

} // namespace vantor
