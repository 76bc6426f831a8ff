/*
 * Test helpers that find where a label's caption really puts ink. Each label is rendered twice,
 * once with its text and once without, and the differing pixels give an InkPixels mask and its
 * bounds. The checks compare that ink with the caption's unclipped size taken from a laid-out
 * copy, with the parent's inside, with sibling controls' places and captions' ink, and with the
 * form's bare painted sheet. Measuring blanks a label's text only for a moment and then restores
 * it. Failures are reported through gtest with the label's name and caption.
 */
#include "LabelInk.h"

#include <QFrame>
#include <QHash>
#include <QImage>
#include <QRegion>
#include <gtest/gtest.h>

namespace vantor::test {

namespace {

// A pixel that differs this much in any channel from the label drawn without its caption
// is ink.
constexpr int kInkThreshold = 40;

// Renders only the label and its children onto a transparent image of the label's size. The empty
// QRegion means the whole widget, and the origin is the label's own top left.
QImage drawn(QLabel& label) {
    QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The pixels of a caption's ink, placed in its label's parent.
struct InkPixels {
    // In label coordinates as inkWithin returns it, and in parent coordinates after inkInParent.
    // The mask is always local to bounds.
    QRect bounds;
    QImage mask;  // over bounds: non-zero where there is ink

    // Shifts the point into mask coordinates. The mask is one-bit, so its index is 0 or 1.
    bool covers(QPoint at) const {
        return bounds.contains(at) && mask.pixelIndex(at.x() - bounds.x(), at.y() - bounds.y()) != 0;
    }
    // Whether any of the ink lies within a place, or on another caption's ink.
    bool meets(const QRect& place) const {
        // Only the intersection can hold ink inside the place. An empty intersection runs no
        // iterations and returns false.
        const QRect common = bounds & place;
        for (int y = common.top(); y <= common.bottom(); ++y)
            for (int x = common.left(); x <= common.right(); ++x)
                if (covers({x, y})) return true;
        return false;
    }
    // Checks pixel by pixel, so two captions whose boxes overlap but whose glyphs never touch do
    // not meet.
    bool meets(const InkPixels& other) const {
        const QRect common = bounds & other.bounds;
        for (int y = common.top(); y <= common.bottom(); ++y)
            for (int x = common.left(); x <= common.right(); ++x)
                if (covers({x, y}) && other.covers({x, y})) return true;
        return false;
    }
};

// The caption's ink within the label: the label drawn with its caption against the label
// drawn without it. The label gets its caption back.
InkPixels inkWithin(QLabel& label) {
    // Saved so the caption can be put back, leaving the label as it was found.
    const QString caption = label.text();
    const QImage with = drawn(label);
    label.setText(QString());
    const QImage without = drawn(label);
    label.setText(caption);
    QImage mask(with.size(), QImage::Format_Mono);
    mask.fill(0);
    QRect bounds;
    for (int y = 0; y < with.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(with.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(without.constScanLine(y));
        for (int x = 0; x < with.width(); ++x) {
            // Takes the largest difference over the four channels. Alpha is included, so ink drawn
            // over a transparent background still counts.
            const int difference = std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                             std::abs(qBlue(a[x]) - qBlue(b[x])), std::abs(qAlpha(a[x]) - qAlpha(b[x]))});
            if (difference >= kInkThreshold) {
                // A default QRect is null, so the first ink pixel becomes the bounds and each
                // later one widens them.
                bounds |= QRect(x, y, 1, 1);
                mask.setPixel(x, y, 1);
            }
        }
    }
    // With no ink the mask is a null image. covers never reads it then, because empty bounds
    // contain no point.
    return {bounds, bounds.isEmpty() ? QImage() : mask.copy(bounds)};
}

// Moves only the bounds. The mask stays relative to them, so covers still indexes it correctly.
InkPixels inkInParent(QLabel& label) {
    InkPixels ink = inkWithin(label);
    ink.bounds.translate(label.pos());
    return ink;
}

// A label counts as captioned only when it has text and no pixmap.
bool hasCaption(const QLabel* label) { return !label->text().isEmpty() && label->pixmap().isNull(); }

// What captions stand on by design: the designs' background pictures, and labels without a
// caption (a picture, or a click area).
bool isGround(const QWidget* widget) {
    // Widgets whose names start with "Image" are taken as background pictures.
    if (widget->objectName().startsWith(QLatin1String("Image"))) return true;
    const auto* label = qobject_cast<const QLabel*>(widget);
    return label && !hasCaption(label);
}

// The labels of a design: Qt's own compound widgets have unnamed or "qt_" labels inside.
bool isDesignLabel(const QLabel* label) {
    // Skips labels with no object name and those named with the "qt_" prefix.
    return !label->objectName().isEmpty() && !label->objectName().startsWith(QLatin1String("qt_"));
}

std::string nameOf(const QWidget* widget) { return widget->objectName().toStdString(); }

} // namespace

QRect inkOf(QLabel* label) { return inkInParent(*label).bounds; }

QSize wholeInkSize(const QLabel* label) {
    // The same caption laid out from the top left, with a margin all round for the marks
    // and bearings that reach outside the text's line.
    const int room = 2 * label->fontMetrics().height();
    // The buddy is set only when the original label has one, so the copy treats "&" the same way
    // the original does.
    QWidget buddy;  // with one, "&" marks a mnemonic instead of showing
    QLabel copy;
    if (label->buddy()) copy.setBuddy(&buddy);
    copy.setAttribute(Qt::WA_TranslucentBackground, label->testAttribute(Qt::WA_TranslucentBackground));
    copy.setAutoFillBackground(label->autoFillBackground());
    copy.setFont(label->font());
    copy.setPalette(label->palette());
    copy.setTextFormat(label->textFormat());
    copy.setWordWrap(label->wordWrap());
    copy.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    copy.setContentsMargins(room, room, room, room);
    copy.setText(label->text());
    const QSize hint = copy.sizeHint();
    // A wrapped caption keeps the label's width; any other gets all the width it asks for.
    copy.resize(label->wordWrap() ? QSize(label->width() + 2 * room, 2 * hint.height()) : hint);
    return inkWithin(copy).bounds.size();
}

void expectCaptionsShowWhole(const QList<QLabel*>& labels, const std::string& what) {
    // Each parent's captions measured once: a caption meets its siblings' captions.
    QHash<const QWidget*, QHash<const QWidget*, InkPixels>> inkByParent;
    // Caches, per parent, the ink of each visible captioned direct child. Each parent is measured
    // once and reused both for its own labels and for comparisons between siblings.
    auto siblingsInk = [&](QWidget* parent) -> const QHash<const QWidget*, InkPixels>& {
        auto found = inkByParent.find(parent);
        if (found != inkByParent.end()) return *found;
        QHash<const QWidget*, InkPixels> ink;
        for (QLabel* sibling : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (!sibling->isHidden() && hasCaption(sibling)) ink.insert(sibling, inkInParent(*sibling));
        return *inkByParent.insert(parent, ink);
    };

    for (QLabel* label : labels) {
        if (label->isHidden() || !hasCaption(label)) continue;
        QWidget* parent = label->parentWidget();
        // The label is a visible captioned direct child of this parent, so it is in the cache. A
        // missing entry would give empty bounds.
        const InkPixels ink = siblingsInk(parent).value(label);
        const QRect& bounds = ink.bounds;
        const std::string name = what + ": " + nameOf(label) + " \"" + label->text().toStdString() + "\"";
        // Drawing no ink is allowed only for a caption that is blank after trimming.
        if (bounds.isEmpty()) {
            EXPECT_TRUE(label->text().trimmed().isEmpty()) << name << " draws nothing";
            continue;
        }
        const QSize whole = wholeInkSize(label);
        // Compares sizes only, so ink that is shifted but complete passes this check. The position
        // is checked against the parent next.
        EXPECT_EQ(bounds.size(), whole) << name << " is cut: it draws " << bounds.width() << " x " << bounds.height()
                                        << " px of ink in its " << label->width() << " x " << label->height()
                                        << " px, of the " << whole.width() << " x " << whole.height()
                                        << " its caption has";
        const auto* frame = qobject_cast<const QFrame*>(parent);
        // For a QFrame, the contents rectangle leaves out the frame's border.
        const QRect inside = frame ? frame->contentsRect() : parent->rect();
        EXPECT_TRUE(inside.contains(bounds)) << name << " leaves " << nameOf(parent) << ": ink at " << bounds.x()
                                             << "," << bounds.y() << " " << bounds.width() << " x "
                                             << bounds.height();
        for (QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Background pictures and uncaptioned labels are where captions may stand, so they are
            // skipped.
            if (sibling == label || sibling->isHidden() || isGround(sibling)) continue;
            const auto* other = qobject_cast<const QLabel*>(sibling);
            // Captioned labels are compared pixel against pixel of their ink. Any other control
            // counts with its whole geometry.
            const bool meets = other ? ink.meets(siblingsInk(parent).value(other)) : ink.meets(sibling->geometry());
            const QRect place = other ? siblingsInk(parent).value(other).bounds : sibling->geometry();
            EXPECT_FALSE(meets) << name << " meets " << nameOf(sibling) << ": ink within " << bounds.x() << ","
                                << bounds.y() << " " << bounds.width() << " x " << bounds.height()
                                << ", the other at " << place.x() << "," << place.y() << " " << place.width()
                                << " x " << place.height();
        }
    }
}

// The room is in the parent's coordinates, the same as inkOf's result. An inkless caption fails
// both checks.
void expectCaptionInside(QLabel* label, const QRectF& room, const std::string& what) {
    const QRect ink = inkOf(label);
    EXPECT_FALSE(ink.isEmpty()) << what << ": " << nameOf(label) << " draws nothing";
    EXPECT_TRUE(room.contains(QRectF(ink)))
        << what << ": " << nameOf(label) << " \"" << label->text().toStdString() << "\" inks " << ink.x() << ","
        << ink.y() << " " << ink.width() << " x " << ink.height() << " beyond its room " << room.x() << ","
        << room.y() << " " << room.width() << " x " << room.height();
}

void expectSheetShowsAroundCaptions(QWidget* form, const QImage& sheet, const QRect& region,
                                    const QList<QLabel*>& labels, const std::string& what) {
    // Starts from the whole region and removes each given label's ink and every visible non-ground
    // child's place. What remains must show the sheet unchanged.
    QRegion uncovered(region);
    for (QLabel* label : labels) uncovered -= inkOf(label);
    for (QWidget* other : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        auto* label = qobject_cast<QLabel*>(other);
        // Ground widgets are not removed, so the pixels under them stay in the checked area.
        if (other->isHidden() || isGround(other) || (label && labels.contains(label))) continue;
        uncovered -= label ? inkOf(label) : other->geometry();
    }
    // Both images are converted to RGB32, so their pixels compare by colour alone.
    const QImage shown = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage bare = sheet.convertToFormat(QImage::Format_RGB32);
    int hidden = 0;
    QPoint first;
    for (const QRect& part : uncovered)
        for (int y = part.top(); y <= part.bottom(); ++y)
            for (int x = part.left(); x <= part.right(); ++x)
                if (shown.pixel(x, y) != bare.pixel(x, y) && hidden++ == 0) first = {x, y};
    EXPECT_EQ(hidden, 0) << what << ": " << hidden << " pixels of the sheet hidden, the first at " << first.x() << ","
                         << first.y();
}

// Gathers design labels from all descendants, not just direct children. expectCaptionsShowWhole
// then checks each label against its own parent and siblings.
void expectEveryCaptionShowsWhole(QWidget* form, const std::string& what) {
    ASSERT_NE(form, nullptr) << what;
    QList<QLabel*> labels;
    for (QLabel* label : form->findChildren<QLabel*>())
        if (isDesignLabel(label)) labels << label;
    ASSERT_FALSE(labels.isEmpty()) << what;
    expectCaptionsShowWhole(labels, what);
}

} // namespace vantor::test
