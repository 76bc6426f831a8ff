#include "platform/printing/PrintFont.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>
#include <cmath>

namespace vantor {

namespace {

const QString kLogicalThaiFace = QStringLiteral("CordiaUPC");

// The height of a line of the logical face, ascent and descent, in ems of its size: the
// layouts' body pitch, 300 twips for 14 pt. The stand-ins keep every mark inside their
// line, so a line's lower vowels and tails keep clear of the stacked marks of the line
// below it, and a 20 pt title's keep clear of those of the line 400 twips under its top.
constexpr double kLogicalLineHeight = 300.0 / (14 * 20);

// The installed faces that can stand in for the logical one, best first, each with the
// width of the logical face as a share of its own. The bill's column heading is a single
// string spaced by blanks; at this share both languages' headings put their captions on
// the body's columns and clear of the two vertical rules (the middle of the range that
// does so, for whole-percent stretches to stay inside it).
struct StandIn {
    const char* family;
    double widthShare;
};
constexpr StandIn kStandIns[] = {
    {"Laksaman", 0.623},  // full Latin beside the Thai, marks kept inside the line
    {"Norasi", 0.603},
    {"Garuda", 0.601},
    {"Loma", 0.594},
};

PrintFace thaiStandIn() {
    const QStringList installed = QFontDatabase::families(QFontDatabase::Thai);
    StandIn chosen = kStandIns[0];
    for (const StandIn& candidate : kStandIns)
        if (installed.contains(QString::fromLatin1(candidate.family), Qt::CaseInsensitive)) {
            chosen = candidate;
            break;
        }
    const QString family = QString::fromLatin1(chosen.family);

    // Sized so that its line is as high as the logical face's.
    QFont probe(family);
    probe.setPixelSize(1000);
    const QFontMetricsF metrics(probe);
    const double lineHeight = (metrics.ascent() + metrics.descent()) / 1000.0;
    const double scale = lineHeight > kLogicalLineHeight ? kLogicalLineHeight / lineHeight : 1.0;
    const int stretch = static_cast<int>(std::lround(100.0 * chosen.widthShare / scale));
    return {family, scale, stretch};
}

} // namespace

PrintFace printFace(const QString& logicalName) {
    if (logicalName.compare(kLogicalThaiFace, Qt::CaseInsensitive) == 0) {
        static const PrintFace standIn = thaiStandIn();
        return standIn;
    }
    return {logicalName, 1.0, 100};
}

QFont printFont(const QString& logicalName, double pointSize, int stretch) {
    const PrintFace face = printFace(logicalName);
    QFont font(face.family);
    font.setPointSizeF((pointSize > 0 ? pointSize : 12) * face.sizeScale);
    font.setStretch(stretch > 0 ? stretch : face.stretch);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

} // namespace vantor
