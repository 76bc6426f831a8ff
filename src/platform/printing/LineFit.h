#pragma once

#include <QFont>
#include <QString>
#include <QStringView>
#include <functional>

struct UBreakIterator;

namespace vantor {

// The clusters of a text (a character with the marks it carries: a Thai consonant with the
// vowels and the tone mark above and below it), from its start, found one at a time as they
// are asked for: a text is read only as far as its user needs. The text must outlive it.
class TextClusters {
public:
    explicit TextClusters(QStringView text);
    ~TextClusters();
    TextClusters(const TextClusters&) = delete;
    TextClusters& operator=(const TextClusters&) = delete;
    // The end of the next cluster; 0 past the last.
    qsizetype next();

private:
    UBreakIterator* iterator_ = nullptr;
};

// How a line of text keeps to the room it has, on paper and on the screen alike: condensed
// as little as it takes, down to kMinimumPrintStretch, the narrowest that still reads; a
// text that even that cannot hold is cut, between characters, to end at the room's edge
// with kCutMark. A number is never cut: shortened, it would read as another number.

// What a line cut short at its room's edge ends with.
inline const QString kCutMark = QStringLiteral("\u2026");

// The width of a text in a font, in the unit of the room it is fitted into.
using LineWidth = std::function<double(const QFont& font, const QString& text)>;

// Condenses the font until the text fits the room, down to kMinimumPrintStretch; gives the
// text's width in the font as it is left, more than the room where the narrowest stretch
// cannot hold it.
double condenseToRoom(QFont& font, const QString& text, double room, const LineWidth& width);

// The text's longest start, cut between characters (a Thai consonant keeps its marks),
// that ends with kCutMark inside the room; empty when not even the mark fits. Only as much
// of the text is read as the room can hold, however long the text.
QString cutToRoom(const QFont& font, const QString& text, double room, const LineWidth& width);

} // namespace vantor
