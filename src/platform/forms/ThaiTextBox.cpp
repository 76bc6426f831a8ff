#include "platform/forms/ThaiTextBox.h"

#include "platform/forms/Fonts.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QMargins>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBoundaryFinder>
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

// Thai marks stack within one character cluster (a consonant with the vowels and tone mark
// above and below it), and a cluster draws the same rows wherever it stands in a line; so
// a text's ink is the union of its clusters' inks, and each cluster is drawn once per font.
// Typing then measures only the clusters a font has not met yet, however long the text.
Ink textInk(const QFont& font, const QString& fontKey, const QString& text) {
    static QHash<QString, Ink> measured;
    // Past this many, the fonts and clusters met so far are forgotten and measured afresh.
    constexpr qsizetype kMostRemembered = 20000;
    Ink ink;
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = clusters.toNextBoundary(); end > 0; start = end, end = clusters.toNextBoundary()) {
        const QString cluster = text.mid(start, end - start);
        if (cluster.trimmed().isEmpty()) continue;
        const QString key = fontKey + QChar(0) + cluster;
        auto found = measured.constFind(key);
        if (found == measured.constEnd()) {
            if (measured.size() >= kMostRemembered) measured.clear();
            found = measured.insert(key, drawnInk(font, cluster));
        }
        ink.add(*found);
    }
    return ink;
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
// A line edit centres in its clip a line as high as the font, or as the text's bounding box
// where that is higher, and puts the font's baseline at the font's ascent below the line's
// top. A line higher than the box is centred on the clip's middle, so a line is lifted or
// lowered by a margin below zero on one side: the clip then reaches into the frame (or past
// the box), where only the cursor and a selection can draw, and the frame is drawn again.
Placement placeInk(const QRect& interior, const QFontMetrics& metrics, const QString& text, const Ink& ink,
                   bool atTop) {
    const int height = interior.height();
    const int lineHeight = std::max(metrics.height(), metrics.boundingRect(text).height());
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

// Whether a line edit shows the whole text from its start in an interior this wide: it
// scrolls the text only where the line it lays out, with a pixel for the cursor and the
// overhang its font's widest bearings allow for, is wider than its room.
bool showsWhole(const QFont& font, const QString& text, int interiorWidth) {
    const QFontMetricsF metrics(font);
    const int overhang = std::max(0, -QFontMetrics(font).minLeftBearing()) + std::max(0, -QFontMetrics(font).minRightBearing());
    return qRound(metrics.horizontalAdvance(text)) + 1 + overhang <= interiorWidth - 2 * kLineEditSideMargin;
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

// The design font, or the largest smaller size that keeps the text's ink inside the frame,
// and the margins that place it. A text that fits at no size (marks piled on marks) is
// shown as designed. Every opening builds the same boxes with the same texts again, so a
// fit is remembered for its font, interior and text.
void ThaiTextBox::refit() {
    struct Fit {
        QFont font;
        Placement placement;
    };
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
    static auto& fits = *new std::unordered_map<Key, Fit, KeyHash>;
    constexpr size_t kMostRemembered = 20000;

    const QString held = text();
    // A box standing level with lower ones is fitted in their interior; what it has below
    // that is left out of its clip.
    const int below = levelHeight_ > 0 ? std::max(0, height() - levelHeight_) : 0;
    const QRect interior = frameInterior(*this).adjusted(0, 0, 0, -below);
    // A box not being edited shows its whole text; one being edited scrolls it.
    const int whole = hasFocus() ? 0 : interior.width();
    Key key{design_, interior.top(), interior.height(), held, whole};
    auto known = fits.find(key);
    if (known == fits.end()) {
        // Whether the box is higher than its design font's line: then every text, in the design's
        // size or a smaller one, stands at its top.
        const QFontMetrics designMetrics(design_, this);
        const bool atTop = interior.height() > designMetrics.height();
        auto placed = [&](const QFont& trial) {
            return placeInk(interior, QFontMetrics(trial, this), held, textInk(trial, trial.key(), held), atTop);
        };
        Fit fit{design_, designPlacement(interior, designMetrics.height(), atTop)};
        bool found = false;
        for (double points = design_.pointSizeF(); points >= kSmallestPoints - 1e-9 && !found; points -= kPointStep) {
            QFont trial = design_;
            trial.setPointSizeF(points);
            const Placement fitted = placed(trial);
            if (!fitted.found) continue;
            found = true;
            fit = {trial, fitted};
        }
        // Its height's fit is condensed, and made smaller if need be, until the whole text
        // shows; smaller, it is placed again.
        if (whole > 0 && !showsWhole(fit.font, held, whole)) {
            QFont narrow =
                condensedToFit(fit.font, [&](const QFont& trial) { return showsWhole(trial, held, whole); });
            if (narrow.pointSizeF() != fit.font.pointSizeF()) {
                const Placement fitted = placed(narrow);
                fit = {narrow, fitted.found ? fitted : designPlacement(interior, QFontMetrics(narrow, this).height(), atTop)};
            } else {
                fit.font = narrow;
            }
        }
        if (fits.size() >= kMostRemembered) fits.clear();
        known = fits.emplace(std::move(key), fit).first;
    }
    const Fit& fit = known->second;
    if (font() != fit.font) setFont(fit.font);
    const QMargins margins(0, fit.placement.top, 0, fit.placement.bottom + below);
    if (textMargins() != margins) setTextMargins(margins);
}

// The box shows its text as typed while it is edited, and whole once it is left.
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

} // namespace vantor
