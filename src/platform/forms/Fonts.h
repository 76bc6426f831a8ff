#pragma once

#include <QFont>
#include <QString>
#include <functional>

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

// The narrowest a text on the screen is condensed to, as narrow as a printed line may be,
// and the smallest size it is then brought down to: below them digits run together.
inline constexpr int kNarrowestScreenStretch = 40;
inline constexpr double kSmallestScreenPoints = 5.0;

// The font a text that is too wide for its room is shown in: the design font condensed as
// little as it takes for `fits` to hold, down to kNarrowestScreenStretch, and where that is
// not enough, that narrowest face made smaller, a quarter point at a time, down to
// kSmallestScreenPoints. The design font itself when it fits; the narrowest and smallest
// when nothing does. `fits` is to hold the more, the narrower and smaller the face.
QFont condensedToFit(const QFont& design, const std::function<bool(const QFont&)>& fits);

// The stretch, from the font's own down to kNarrowestScreenStretch, at which `fits` holds
// for the font at its size; 0 when it holds at none.
int widestFittingStretch(QFont font, const std::function<bool(const QFont&)>& fits);

} // namespace vantor
