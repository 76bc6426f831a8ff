#pragma once

#include "platform/forms/Icons.h"

#include <QString>
#include <array>

namespace vantor {

// What the catalogue shows of one product, or of its introduction: a picture of its own
// size and three lines of text; a product also carries its button's tooltip.
struct CatalogueEntry {
    IconPainter picture;     // paints the picture into any box, keeping its proportions
    int widthTwips;          // the picture's own size: it is shown unscaled
    int heightTwips;
    std::array<QString, 3> lines;
    QString tooltip;
};

inline constexpr int kCatalogueEntries = 9;

// What the window shows when it opens.
const CatalogueEntry& CatalogueIntroduction();
// Entry 1 to 9.
const CatalogueEntry& CatalogueProduct(int entry);

} // namespace vantor
