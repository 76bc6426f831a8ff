#include "platform/forms/Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <thread>

namespace vantor {

void installFontSubstitutions() {
    // Loma is a sans-serif Thai face of the TLWG collection, close to the design's look;
    // the others are fallbacks in order of preference.
    const QStringList thaiSans{"Loma", "Tlwg Typo", "Garuda", "Norasi", "DejaVu Sans"};
    for (const char* family : {"MS Sans Serif", "System"}) {
        QFont::insertSubstitutions(QString::fromLatin1(family), thaiSans);
    }
    // Qt's widgets' own class fonts, a desktop theme's included, give way to it too.
    QApplication::setFont(defaultScreenFont());
}

void prepareThaiText() {
    std::thread dictionary([] {
        // Finding where a Thai line may break loads the dictionary, once per process.
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, QStringLiteral("ภาษาไทย"));
        breaks.toNextBoundary();
    });
    QFontDatabase::families();
    dictionary.join();
}

QFont screenFont(const QString& family, double pointSize, bool bold) {
    // The faces a design family stands for are named in turn: the text finds its face, and a
    // sign the first face lacks the next that has it, without a search of every installed
    // face for the family's own name, which no face has.
    QFont font;
    const QStringList faces = QFont::substitutes(family);
    font.setFamilies(faces.isEmpty() ? QStringList{family} : faces);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont defaultScreenFont() { return screenFont(kDefaultScreenFamily, kDefaultScreenPoints); }

} // namespace vantor
