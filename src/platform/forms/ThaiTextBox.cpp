#include "platform/forms/ThaiTextBox.h"

#include "platform/forms/Fonts.h"
#include "platform/printing/LineFit.h"
#include "platform/printing/PrintFont.h"

#include <QFontMetrics>
#include <QImage>
#include <QMargins>
#include <QPainter>
#include <QSet>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <unordered_map>

namespace vantor {

namespace {

// The smallest size a box's font is brought down to: below it Thai is no longer readable,
// and a text that would need less is shown in the design's font.
constexpr double kSmallestPoints = kSmallestScreenPoints;
constexpr double kPointStep = 0.25;

// The pixel rows a text inks in a font, above (negative) and below its baseline row, as
// the screen draws it: its hinting moves the marks by a row from where the outlines alone
// would put them. Empty when the text draws nothing (blanks).
struct Ink {
    int top = 0, bottom = -1;
    bool empty() const { return bottom < top; }
    void add(const Ink& other) {
        if (other.empty()) return;
        if (empty()) {
            *this = other;
            return;
        }
        top = std::min(top, other.top);
        bottom = std::max(bottom, other.bottom);
    }
};

// A pixel this much darker than the white behind it is ink.
constexpr int kInkThreshold = 40;

Ink drawnInk(const QFont& font, const QString& piece) {
    const QFontMetrics metrics(font);
    const int baseline = 2 * metrics.height();
    QImage image(metrics.horizontalAdvance(piece) + 2 * metrics.height() + 20, 4 * metrics.height(),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(10 + metrics.height(), baseline), piece);
    }
    Ink ink;
    const int width = image.width(), height = image.height();
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            // Most of the picture is the white behind the text.
            if (row[x] == white || 255 - qGray(row[x]) < kInkThreshold) continue;
            if (ink.empty()) ink.top = y - baseline;
            ink.bottom = y - baseline;
            break;
        }
    }
    return ink;
}

// A map that forgets all it holds once what it holds passes a number of bytes: each entry
// is counted at its key's and value's own size and the text they hold, so a long text
// cannot make it grow without bound.
template <typename Key, typename Value, typename Hash = std::hash<Key>>
class ByteBoundedMap {
public:
    explicit ByteBoundedMap(std::size_t mostBytes) : mostBytes_(mostBytes) {}
    const Value* find(const Key& key) const {
        const auto found = map_.find(key);
        return found == map_.end() ? nullptr : &found->second;
    }
    // `textBytes`: what the key and the value hold of texts beyond their own size.
    const Value& insert(Key key, Value value, std::size_t textBytes) {
        const std::size_t bytes = sizeof(Key) + sizeof(Value) + kEntryOverhead + textBytes;
        if (held_ + bytes > mostBytes_) {
            map_.clear();
            held_ = 0;
        }
        held_ += bytes;
        return map_.insert_or_assign(std::move(key), std::move(value)).first->second;
    }

private:
    // A node of the map, its bucket and a font's own data.
    static constexpr std::size_t kEntryOverhead = 256;
    std::unordered_map<Key, Value, Hash> map_;
    std::size_t mostBytes_;
    std::size_t held_ = 0;
};

struct QStringHash {
    size_t operator()(const QString& text) const { return qHash(text); }
};

// Thai marks stack within one character cluster (a consonant with the vowels and tone mark
// above and below it), and a cluster draws the same rows wherever it stands in a line; so
// a text's ink is the union of its clusters' inks, and each cluster is drawn once per font.
// Typing then measures only the clusters a font has not met yet, however long the text.
Ink clustersInk(const QFont& font, const QList<QStringView>& clusters) {
    // Kept to the end of the process: it is filled only while the application object lives.
    static auto& measured = *new ByteBoundedMap<QString, Ink, QStringHash>(1 << 20);
    const QString fontKey = font.key() + QChar(0);
    Ink ink;
    for (QStringView cluster : clusters) {
        if (cluster.trimmed().isEmpty()) continue;
        QString key = fontKey;
        key += cluster;
        const Ink* found = measured.find(key);
        if (!found) {
            const std::size_t bytes = static_cast<std::size_t>(key.size()) * sizeof(QChar);
            found = &measured.insert(std::move(key), drawnInk(font, cluster.toString()), bytes);
        }
        ink.add(*found);
    }
    return ink;
}

// What a text's ink and line are measured on: each of its clusters once, in the order they
// first come, and the text they make up (the text itself when it repeats none). A key
// typed into a long text then measures a few dozen clusters, not the whole text again.
struct LineSample {
    QList<QStringView> clusters;  // views into the text
    QString line;
};

// Texts up to this long are measured as they are; a longer one on its distinct clusters.
// Its line's height (the height of its glyphs' bounding box where that passes the font's
// line, which the line edit centres) may then come out a pixel off where the text mixes
// scripts; its ink does not.
constexpr qsizetype kLongestMeasuredWhole = 1000;

LineSample sampleOf(const QString& text) {
    LineSample sample;
    QSet<QStringView> seen;
    TextClusters clusters(text);
    qsizetype start = 0;
    for (qsizetype end = clusters.next(); end > 0; start = end, end = clusters.next()) {
        const QStringView cluster = QStringView(text).mid(start, end - start);
        if (!seen.contains(cluster)) {
            seen.insert(cluster);
            sample.clusters.append(cluster);
        }
    }
    if (text.size() <= kLongestMeasuredWhole) {
        sample.line = text;
    } else {
        for (QStringView cluster : sample.clusters) sample.line += cluster;
    }
    return sample;
}

// The height of the line a line edit lays a text out on: the font's, or the text's bounding
// box where that is higher.
int lineHeightOf(const QFontMetrics& metrics, const QString& line) {
    return std::max(metrics.height(), metrics.boundingRect(line).height());
}

// The box's text rectangle inside its frame, as the style gives it.
QRect frameInterior(const QLineEdit& box) {
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.rect();
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    return box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
}

struct Placement {
    bool found = false;
    int top = 0, bottom = 0;  // text margins
};

// Where a box's line stands as designed. A box no higher inside its frame than its font's
// line centres the line in it, as a line edit does. A higher one shows the line at its
// top, where a box exactly as high as the line shows it (the room below the line left out
// of its clip): its text then stands level with that of the lower boxes of its row rather
// than sinking towards its middle, whatever the text.
Placement designPlacement(const QRect& interior, int lineHeight, bool atTop) {
    return {true, 0, atTop ? std::max(0, interior.height() - lineHeight) : 0};
}

// The text margins that keep the ink a pixel clear of the interior's top and bottom and
// inside the box's clip (the interior less the margins): the design's where they do,
// otherwise those that move the line least from the design's place (so that a text typed
// on keeps its place as far as it can), the ink as near the middle as whole pixels allow
// among them.
//
// A line edit centres in its clip the text's line (lineHeightOf) and puts the font's
// baseline at the font's ascent below the line's top. A line higher than the box is centred on the clip's middle, so a line is lifted or
// lowered by a margin below zero on one side: the clip then reaches into the frame (or past
// the box), where only the cursor and a selection can draw, and the frame is drawn again.
Placement placeInk(const QRect& interior, const QFontMetrics& metrics, int lineHeight, const Ink& ink, bool atTop) {
    const int height = interior.height();
    const Placement design = designPlacement(interior, lineHeight, atTop);
    if (ink.empty()) return design;
    // Ink as high as the interior less its clear rows fits nowhere.
    if (ink.bottom - ink.top + 1 > height - 2) return {};
    auto baselineFor = [&](int top, int bottom) {
        const int clipTop = interior.y() + top;
        const int clipBottom = interior.y() + height - bottom;  // exclusive
        // Qt divides as C++ does, towards zero.
        return clipTop + (clipBottom - clipTop - lineHeight + 1) / 2 + metrics.ascent();
    };
    auto fits = [&](int top, int bottom) {
        const int baseline = baselineFor(top, bottom);
        const int inkTop = baseline + ink.top;        // first row with ink
        const int inkBottom = baseline + ink.bottom;  // last row with ink
        if (inkTop <= interior.top() || inkBottom >= interior.bottom()) return false;
        return inkTop >= interior.y() + top && inkBottom < interior.y() + height - bottom;
    };
    if (fits(design.top, design.bottom)) return design;
    const int designBaseline = baselineFor(design.top, design.bottom);
    Placement best;
    std::tuple<int, int, int> bestCost;  // line moved, ink off the middle, margins changed
    for (int top = -height / 2; top <= height / 2; ++top) {
        for (int bottom = -height / 2; bottom < height; ++bottom) {
            if (top + bottom >= height || !fits(top, bottom)) continue;
            const int baseline = baselineFor(top, bottom);
            const int room = (baseline + ink.top - interior.top()) - (interior.bottom() - baseline - ink.bottom);
            const std::tuple<int, int, int> cost{std::abs(baseline - designBaseline), std::abs(room),
                                                 std::abs(top - design.top) + std::abs(bottom - design.bottom)};
            if (!best.found || cost < bestCost) {
                best = {true, top, bottom};
                bestCost = cost;
            }
        }
    }
    return best;
}

// The pixels a line edit leaves between its text and its interior's sides.
constexpr int kLineEditSideMargin = 2;

// The width a line edit needs to show a text whole from its start: it scrolls the text
// only where the line it lays out, with a pixel for the cursor and the overhang its font's
// widest bearings allow for, is wider than its room.
double lineEditWidth(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    const int overhang = std::max(0, -metrics.minLeftBearing()) + std::max(0, -metrics.minRightBearing());
    return qRound(QFontMetricsF(font).horizontalAdvance(text)) + 1 + overhang;
}

// The room a line edit has for its text in an interior this wide.
int lineRoom(int interiorWidth) { return interiorWidth - 2 * kLineEditSideMargin; }

bool showsWhole(const QFont& font, const QString& text, int interiorWidth) {
    return lineEditWidth(font, text) <= lineRoom(interiorWidth);
}

// Whether a text is a number as the windows write one: digits, with a sign, a decimal point,
// grouping commas or an exponent ("1,234.50", "-1.23456789012346E-300").
bool isNumber(const QString& text) {
    bool digit = false;
    for (const QChar c : text) {
        if (c.isDigit()) digit = true;
        else if (!QStringView(u"+-.,Ee ").contains(c)) return false;
    }
    return digit;
}

} // namespace

ThaiTextBox::ThaiTextBox(QWidget* parent) : QLineEdit(parent) {}

void ThaiTextBox::makeNew() {
    // What windows and tests listen to, and its own fitting. What watches for its going (the
    // accessibility cache, a style's animations) keeps watching: it may still go.
    disconnect(this, &QLineEdit::textChanged, nullptr, nullptr);
    disconnect(this, &QLineEdit::textEdited, nullptr, nullptr);
    disconnect(this, &QLineEdit::cursorPositionChanged, nullptr, nullptr);
    disconnect(this, &QLineEdit::returnPressed, nullptr, nullptr);
    disconnect(this, &QLineEdit::editingFinished, nullptr, nullptr);
    disconnect(this, &QLineEdit::selectionChanged, nullptr, nullptr);
    disconnect(this, &QLineEdit::inputRejected, nullptr, nullptr);
    disconnect(this, &QWidget::customContextMenuRequested, nullptr, nullptr);
    fitted_ = false;
    levelHeight_ = 0;
    shown_.clear();
    shownFor_.clear();
    design_ = QFont();
    // Setting the text, rather than clearing it, leaves nothing to undo.
    setText(QString());
    setModified(false);
    setTextMargins(QMargins());
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setReadOnly(false);
    setMaxLength(32767);
    setEchoMode(Normal);
    setValidator(nullptr);
    setInputMask(QString());
    setPlaceholderText(QString());
    setFrame(true);
    // Back to the font and colours of whatever window holds it.
    setFont(QFont());
    setPalette(QPalette());
    setAutoFillBackground(false);
    fillsBackground_ = false;
    setToolTip(QString());
    setEnabled(true);
    setObjectName(QString());
}

void ThaiTextBox::fitThaiMarks() {
    design_ = font();
    if (!fitted_) connect(this, &QLineEdit::textChanged, this, &ThaiTextBox::refit);
    fitted_ = true;
    refit();
}

namespace {

// The font, margins and line a box shows a text with. A text cut short is drawn by the box
// itself, in a font of its own: the line edit keeps the whole text in its height's fit, so
// that the focus coming and going lays out a long text no more than once.
struct Fit {
    QFont font;
    Placement placement;
    QString shown;    // the text cut short, empty where the whole text shows
    QFont shownFont;  // the font, margins and line height it is drawn with
    Placement shownPlacement;
    int shownLineHeight = 0;
};

// The most characters a cut at the narrowest can leave off a text that would fit whole
// without the cut mark: more than that are wider than the mark at any size.
constexpr qsizetype kMostCutOfAWholeFit = 16;

// The fit of a text in a box's interior, this wide when the box is not being edited (0: it
// is, and the text scrolls).
Fit fitFor(const QWidget* box, const QFont& design, const QString& held, const QRect& interior, int whole) {
    // Whether the box is higher than its design font's line: then every text, in the design's
    // size or a smaller one, stands at its top.
    const QFontMetrics designMetrics(design, box);
    const bool atTop = interior.height() > designMetrics.height();
    const LineSample sample = sampleOf(held);
    // The text placed in a font.
    auto placed = [&](const QFont& trial) {
        const QFontMetrics metrics(trial, box);
        return placeInk(interior, metrics, lineHeightOf(metrics, sample.line), clustersInk(trial, sample.clusters), atTop);
    };
    Fit fit{design, designPlacement(interior, designMetrics.height(), atTop), {}, {}, {}, 0};
    for (double points = design.pointSizeF(); points >= kSmallestPoints - 1e-9; points -= kPointStep) {
        QFont trial = design;
        trial.setPointSizeF(points);
        const Placement placement = placed(trial);
        if (!placement.found) continue;
        fit.font = trial;
        fit.placement = placement;
        break;
    }
    if (whole == 0) return fit;
    if (isNumber(held)) {
        // A number shows whole: its height's fit condensed, and made smaller if need be;
        // smaller, it is placed again.
        if (showsWhole(fit.font, held, whole)) return fit;
        const QFont narrow =
            condensedToFit(fit.font, [&](const QFont& trial) { return showsWhole(trial, held, whole); });
        if (narrow.pointSizeF() != fit.font.pointSizeF()) {
            const Placement placement = placed(narrow);
            fit.placement = placement.found ? placement : designPlacement(interior, QFontMetrics(narrow, box).height(), atTop);
        }
        fit.font = narrow;
        return fit;
    }
    // Any other text is shown as a printed line is: condensed down to the narrowest that
    // reads, and past that cut at the box's edge; in the largest size, down from the
    // design's, at which what it shows keeps its ink inside the frame. Cut, it shows only its
    // start: marks stacked further on, out of sight, do not make it smaller. The line edit
    // keeps the whole text's fit, for the moment it is edited again.
    const double room = lineRoom(whole);
    const double smallest = fit.font.pointSizeF();  // where the whole text's ink fits
    for (double points = design.pointSizeF(); points >= smallest - 1e-9; points -= kPointStep) {
        const bool last = points < smallest + 1e-9;
        QFont trial = design;
        trial.setPointSizeF(points);
        QFont narrowest = trial;
        narrowest.setStretch(kMinimumPrintStretch);
        const QString shown = cutToRoom(narrowest, held, room, lineEditWidth);
        // Only a text the cut keeps nearly all of may fit whole: a long one is not measured
        // to its end at every size.
        if (held.size() <= shown.size() + kMostCutOfAWholeFit) {
            QFont narrow = trial;
            if (condenseToRoom(narrow, held, room, lineEditWidth) <= room) {
                // Whole, its ink fits no larger than its own fit.
                if (!last) continue;
                fit.font = narrow;
                return fit;
            }
        }
        const LineSample visible = sampleOf(shown);
        const QFontMetrics metrics(narrowest, box);
        const int lineHeight = lineHeightOf(metrics, visible.line);
        const Placement placement = placeInk(interior, metrics, lineHeight, clustersInk(narrowest, visible.clusters), atTop);
        if (!placement.found && !last) continue;
        fit.shown = shown;
        fit.shownFont = narrowest;
        fit.shownPlacement = placement.found ? placement : fit.placement;
        fit.shownLineHeight = lineHeight;
        break;
    }
    return fit;
}

} // namespace

// The design font, or the largest smaller size that keeps the text's ink inside the frame,
// and the margins that place it. A text that fits at no size (marks piled on marks) is
// shown as designed. Every opening builds the same boxes with the same texts again, so a
// fit is remembered for its font, interior and text; a long text (a pasted page) is fitted
// afresh at every change rather than held.
void ThaiTextBox::refit() {
    // Keyed by the font itself: its key() text is built afresh at every call, which cost
    // more than the look-up it served.
    struct Key {
        QFont font;
        int top, height;
        QString text;
        int width;  // 0 while the box is edited: the text then scrolls
        bool operator==(const Key& other) const {
            return top == other.top && height == other.height && width == other.width && text == other.text &&
                   font == other.font;
        }
    };
    struct KeyHash {
        size_t operator()(const Key& key, size_t seed = 0) const {
            return qHashMulti(seed, key.font, key.top, key.height, key.text, key.width);
        }
    };
    // Kept to the end of the process: fonts may not outlive the application object.
    static auto& fits = *new ByteBoundedMap<Key, Fit, KeyHash>(2 << 20);
    constexpr qsizetype kLongestRemembered = 1000;

    const QString held = text();
    // A box standing level with lower ones is fitted in their interior; what it has below
    // that is left out of its clip.
    const int below = levelHeight_ > 0 ? std::max(0, height() - levelHeight_) : 0;
    const QRect interior = frameInterior(*this).adjusted(0, 0, 0, -below);
    // A box not being edited shows its text as it is read; one being edited scrolls it.
    const int whole = hasFocus() ? 0 : interior.width();
    Key key{design_, interior.top(), interior.height(), held, whole};
    const Fit* known = fits.find(key);
    Fit fitted;
    if (!known) {
        fitted = fitFor(this, design_, held, interior, whole);
        if (held.size() <= kLongestRemembered) {
            const auto bytes = static_cast<std::size_t>(held.size() + fitted.shown.size()) * sizeof(QChar);
            known = &fits.insert(std::move(key), fitted, bytes);
        } else {
            known = &fitted;
        }
    }
    const Fit& fit = *known;
    shown_ = fit.shown;
    shownFont_ = fit.shownFont;
    shownFor_ = fit.shown.isEmpty() ? QString() : held;
    shownMargins_ = QMargins(0, fit.shownPlacement.top, 0, fit.shownPlacement.bottom + below);
    shownLineHeight_ = fit.shownLineHeight;
    if (font() != fit.font) setFont(fit.font);
    const QMargins margins(0, fit.placement.top, 0, fit.placement.bottom + below);
    if (textMargins() != margins) setTextMargins(margins);
}

// The box shows its text as typed while it is edited, and as it is read once it is left.
void ThaiTextBox::focusInEvent(QFocusEvent* event) {
    if (fitted_) refit();
    QLineEdit::focusInEvent(event);
}

void ThaiTextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (fitted_) refit();
}

void ThaiTextBox::paintEvent(QPaintEvent* event) {
    if (fillsBackground_) QPainter(this).fillRect(rect(), palette().brush(backgroundRole()));
    if (showsCut()) {
        paintCut();
        return;
    }
    QLineEdit::paintEvent(event);
    // A margin below zero lets the cursor and a selection draw on the frame: draw the frame
    // again where they can reach, when they are there.
    const QMargins margins = textMargins();
    if (!hasFrame() || (margins.top() >= 0 && margins.bottom() >= 0)) return;
    if (!hasFocus() && !hasSelectedText()) return;
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect interior = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QRect clip = interior.adjusted(0, margins.top(), 0, -margins.bottom());
    QPainter painter(this);
    painter.setClipRegion(QRegion(clip).subtracted(QRegion(interior)));
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
}

// The text cut short, as the line edit would draw a text that fits: in its condensed font,
// on the line its own fit placed, from the start of the room.
void ThaiTextBox::paintCut() {
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    const QRect clip = style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(shownMargins_);
    painter.setClipRect(clip);
    const int baseline = clip.y() + (clip.height() - shownLineHeight_ + 1) / 2 + QFontMetrics(shownFont_, this).ascent();
    painter.setFont(shownFont_);
    painter.setPen(palette().text().color());
    painter.drawText(QPoint(clip.x() + kLineEditSideMargin, baseline), shown_);
}

} // namespace vantor
