#pragma once

#include <QFont>
#include <QString>

namespace vantor {

// The designs name Windows fonts; map them once, at start, to installed Thai fonts so
// that Thai text keeps its vowel and tone marks.
void installFontSubstitutions();

inline const QString kDefaultScreenFamily = QStringLiteral("MS Sans Serif");

// A screen font by the design's family name, size in points and weight.
QFont screenFont(const QString& family, double pointSize, bool bold = false);

} // namespace vantor
