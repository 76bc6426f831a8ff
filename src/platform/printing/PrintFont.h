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
};

// The face a logical font name is drawn in. Names without a mapping are drawn as named.
PrintFace printFace(const QString& logicalName);

// The font a page's font setting is drawn in, at the given stretch (0: the face's own).
// Unhinted, so that widths scale with the resolution and measure alike on every device.
QFont printFont(const QString& logicalName, double pointSize, int stretch = 0);

// Stretch below which a line is not condensed further to fit its room: narrower Thai is
// hard to read, and a line that still runs on is allowed to.
inline constexpr int kMinimumPrintStretch = 40;

} // namespace vantor
