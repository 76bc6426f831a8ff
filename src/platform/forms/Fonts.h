#pragma once

#include <QFont>
#include <QString>

namespace vantor {

// The designs name Windows fonts; map them once, at start, to installed Thai fonts so
// that Thai text keeps its vowel and tone marks. The designs' default face at 8 points
// becomes the default of everything the program shows, its dialogs too, as on the
// system the designs were drawn for.
void installFontSubstitutions();

// Reads the list of installed fonts and loads the Thai word-break dictionary, the two
// largest costs of the first Thai text a program shows, side by side on two cores. Call
// once at start, after the application object is made and before any window or text:
// the dictionary is loaded without a lock, so nothing else may break Thai text meanwhile.
void prepareThaiText();

inline const QString kDefaultScreenFamily = QStringLiteral("MS Sans Serif");
inline constexpr double kDefaultScreenPoints = 8.25;

// A screen font by the design's family name, size in points and weight.
QFont screenFont(const QString& family, double pointSize, bool bold = false);

// The designs' default face: windows, their controls and the program's dialogs.
QFont defaultScreenFont();

} // namespace vantor
