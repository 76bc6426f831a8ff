#include "platform/forms/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace vantor {

void installFontSubstitutions() {
    // Loma is a sans-serif Thai face of the TLWG collection, close to the design's look;
    // the others are fallbacks in order of preference.
    const QStringList thaiSans{"Loma", "Tlwg Typo", "Garuda", "Norasi", "DejaVu Sans"};
    for (const char* family : {"MS Sans Serif", "System"}) {
        QFont::insertSubstitutions(QString::fromLatin1(family), thaiSans);
    }
}

QFont screenFont(const QString& family, double pointSize, bool bold) {
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace vantor
