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

int widestFittingStretch(QFont font, const std::function<bool(const QFont&)>& fits) {
    const int own = font.stretch() > 0 ? font.stretch() : 100;
    auto fitsAt = [&](int stretch) {
        font.setStretch(stretch);
        return fits(font);
    };
    if (fitsAt(own)) return own;
    if (own <= kNarrowestScreenStretch || !fitsAt(kNarrowestScreenStretch)) return 0;
    // A narrower face is never wider: halve the range between one that fits and one that does not.
    int fitting = kNarrowestScreenStretch, tooWide = own;
    while (tooWide - fitting > 1) {
        const int middle = (fitting + tooWide) / 2;
        (fitsAt(middle) ? fitting : tooWide) = middle;
    }
    return fitting;
}

QFont condensedToFit(const QFont& design, const std::function<bool(const QFont&)>& fits) {
    QFont font = design;
    if (const int stretch = widestFittingStretch(font, fits)) {
        if (stretch != (design.stretch() > 0 ? design.stretch() : 100)) font.setStretch(stretch);
        return font;
    }
    font.setStretch(kNarrowestScreenStretch);
    for (double points = design.pointSizeF() - 0.25; points >= kSmallestScreenPoints - 1e-9; points -= 0.25) {
        font.setPointSizeF(points);
        if (fits(font)) return font;
    }
    return font;
}

} // namespace vantor
