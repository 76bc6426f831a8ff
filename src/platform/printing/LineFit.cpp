#include "platform/printing/LineFit.h"

#include "platform/printing/PrintFont.h"

#include <unicode/ubrk.h>
#include <algorithm>
#include <cmath>
#include <vector>

namespace vantor {

// Unicode's own clusters, as ICU finds them. Qt's boundary finder would do, but it breaks a
// Thai text into words with a dictionary even where only its clusters are asked for, which
// cost more than everything else a key typed into a long text asks of a box.
TextClusters::TextClusters(QStringView text) {
    UErrorCode status = U_ZERO_ERROR;
    iterator_ = ubrk_open(UBRK_CHARACTER, "", reinterpret_cast<const UChar*>(text.utf16()),
                          static_cast<int32_t>(text.size()), &status);
    if (U_FAILURE(status)) iterator_ = nullptr;
}

TextClusters::~TextClusters() {
    if (iterator_) ubrk_close(iterator_);
}

qsizetype TextClusters::next() {
    if (!iterator_) return 0;
    const int32_t end = ubrk_next(iterator_);
    return end == UBRK_DONE ? 0 : end;
}

double condenseToRoom(QFont& font, const QString& text, double room, const LineWidth& width) {
    double wide = width(font, text);
    if (wide > room && room > 0) {
        // Widths scale with the stretch; start from the proportional guess and step
        // down while rounding leaves the line a little too long.
        int stretch = font.stretch() > 0 ? font.stretch() : 100;  // 0: the face as it is
        stretch = std::max(kMinimumPrintStretch, static_cast<int>(std::floor(stretch * room / wide)));
        for (;;) {
            font.setStretch(stretch);
            wide = width(font, text);
            if (wide <= room || stretch <= kMinimumPrintStretch) break;
            --stretch;
        }
    }
    return wide;
}

QString cutToRoom(const QFont& font, const QString& text, double room, const LineWidth& width) {
    // The ends of the clusters found so far.
    std::vector<qsizetype> ends;
    TextClusters clusters(text);
    auto has = [&](std::size_t count) {
        for (qsizetype end; ends.size() < count && (end = clusters.next()) > 0;) ends.push_back(end);
        return ends.size() >= count;
    };
    auto cut = [&](std::size_t count) { return text.left(count ? ends[count - 1] : 0).trimmed() + kCutMark; };
    auto fits = [&](std::size_t count) { return width(font, cut(count)) <= room; };
    // The most clusters that fit: doubled while they do, then halved between the last
    // count that fits and the first that does not (or the whole text).
    std::size_t low = 0, high = 1;
    while (has(high) && fits(high)) {
        low = high;
        high *= 2;
    }
    high = std::min(high - 1, ends.size());
    while (low < high) {
        const std::size_t middle = (low + high + 1) / 2;
        if (fits(middle)) low = middle;
        else high = middle - 1;
    }
    const QString kept = cut(low);
    return width(font, kept) <= room ? kept : QString();
}

} // namespace vantor
