#pragma once

#include <QFont>
#include <QString>

namespace vantor {

// The printouts name their font by its logical name; on paper it is drawn in an
// installed face. The logical Thai print face is a small and narrow one: the layouts put
// their lines 300 twips apart at 14 pt and place their columns for its widths. Its
// stand-in is therefore drawn a little smaller than the named size, so that a line with
// its Thai marks above and below keeps to the height the logical face has, and condensed
// to the logical face's widths.
struct PrintFace {
    QString family;      // the installed face
    double sizeScale;    // the stand-in's point size for one point of the logical face
    int stretch;         // QFont::setStretch percentage that brings it to the logical widths
    // Titles (sizes above kTitlePoints) are drawn this much smaller again, at the same
    // widths: the layouts leave a 20 pt title one em above the line below it, where the
    // body's lines are more than an em apart, and the stand-in's lower vowels and tails
    // reach further below the baseline than the logical face's.
    double titleScale = 1.0;
};

inline constexpr double kTitlePoints = 16;

// The face a logical font name is drawn in. Names without a mapping are drawn as named.
PrintFace printFace(const QString& logicalName);

// The font a page's font setting is drawn in, at the given stretch (0: the face's own,
// which keeps the logical widths at every size).
// Unhinted, so that widths scale with the resolution and measure alike on every device.
QFont printFont(const QString& logicalName, double pointSize, int stretch = 0);

// Stretch below which a line is not condensed further to fit its room: narrower Thai is
// hard to read, and a line that still runs on is allowed to.
inline constexpr int kMinimumPrintStretch = 40;

} // namespace vantor
