#include "TextBoxInk.h"

#include "platform/forms/ThaiTextBox.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <gtest/gtest.h>
#include <optional>

namespace vantor::test {

namespace {

// A pixel this much darker than the white behind it is ink.
constexpr int kInkThreshold = 40;

QRect frameInterior(const QLineEdit& box) {
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.rect();
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.state |= QStyle::State_Sunken;
    return box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
}

// The first and last rows on which two pictures differ (or on which the first has ink when
// the second is null); -1, -1 when none.
std::pair<int, int> inkRows(const QImage& drawn, const QImage& blank) {
    int first = -1, last = -1;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb a = drawn.pixel(x, y);
            const QRgb b = blank.isNull() ? qRgb(255, 255, 255) : blank.pixel(x, y);
            const int difference = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                             std::abs(qBlue(a) - qBlue(b))});
            if (difference >= kInkThreshold) {
                if (first < 0) first = y;
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

// The pixels on which two pictures of one size differ.
QRect inkBounds(const QImage& drawn, const QImage& blank) {
    QRect bounds;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb a = drawn.pixel(x, y), b = blank.pixel(x, y);
            if (std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))}) >=
                kInkThreshold)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// A box drawn with its text and without it: the ink of the text as it shows it.
QRect inkOfText(QLineEdit& box) {
    const QImage drawn = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString text = box.text();
    const QFont font = box.font();
    const QMargins margins = box.textMargins();
    {
        const QSignalBlocker quiet(box);  // no refit: the blank box keeps the text's font
        box.setText(QString());
    }
    const QImage blank = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    {
        const QSignalBlocker quiet(box);
        box.setText(text);
        box.setCursorPosition(0);
    }
    EXPECT_EQ(box.font(), font);
    EXPECT_EQ(box.textMargins(), margins);
    return inkBounds(drawn, blank);
}

// Whether a text in a box's design font is wider than the box leaves it: the box then
// shows it condensed, and maybe smaller.
bool widerThan(const QLineEdit& box, const QString& text) {
    const auto* fitted = qobject_cast<const ThaiTextBox*>(&box);
    const QFont font = fitted ? fitted->designFont() : box.font();
    return QFontMetrics(font).horizontalAdvance(text) + 8 > box.width();
}

} // namespace

TextBoxLine measureTextBoxLine(QLineEdit& box) {
    TextBoxLine line;
    line.ink = inkOfText(box);
    line.interior = frameInterior(box);
    // The same box, wide enough for the whole text.
    ThaiTextBox copy;
    copy.setFont(box.font());
    copy.setFrame(box.hasFrame());
    copy.setTextMargins(box.textMargins());
    copy.setAlignment(box.alignment());
    copy.setPalette(box.palette());
    copy.setEnabled(box.isEnabled());  // a disabled box draws its text lighter
    if (const auto* fitted = qobject_cast<const ThaiTextBox*>(&box)) copy.setFillsBackground(fitted->fillsBackground());
    copy.resize(QFontMetrics(box.font()).horizontalAdvance(box.text()) + 40, box.height());
    copy.setText(box.text());
    copy.setCursorPosition(0);
    line.wholeWidth = inkOfText(copy).width();
    return line;
}

TextBoxInk measureTextBoxInk(QLineEdit& box, const QString& text) {
    const QString held = box.text();
    box.setText(text);
    const QFontMetrics metrics(box.font());
    const int width = metrics.horizontalAdvance(text) + 40;

    // A copy of the box, wide enough for the whole text, in the default colours.
    QLineEdit copy;
    copy.setFont(box.font());
    copy.setFrame(box.hasFrame());
    copy.setTextMargins(box.textMargins());
    copy.setAlignment(box.alignment());
    copy.resize(width, box.height());
    const QImage blank = copy.grab().toImage().convertToFormat(QImage::Format_RGB32);
    copy.setText(text);
    copy.setCursorPosition(0);
    const QImage drawn = copy.grab().toImage().convertToFormat(QImage::Format_RGB32);

    // The text alone, with room all round.
    QImage free(width, 4 * box.height() + 4 * metrics.height(), QImage::Format_RGB32);
    free.fill(Qt::white);
    {
        QPainter painter(&free);
        painter.setFont(box.font());
        painter.setPen(Qt::black);
        painter.drawText(QPointF(10, free.height() / 2), text);
    }

    TextBoxInk result;
    std::tie(result.inkTop, result.inkBottom) = inkRows(drawn, blank);
    const auto [freeTop, freeBottom] = inkRows(free, QImage());
    result.inkRows = freeBottom - freeTop + 1;
    const QRect interior = frameInterior(copy);
    result.interiorTop = interior.top();
    result.interiorBottom = interior.bottom();
    result.font = box.font();
    box.setText(held);
    return result;
}

void expectTextFitsEveryTextBox(const QWidget* form, const std::string& what, const QString& text, InFont font) {
    ASSERT_NE(form, nullptr) << what;
    for (QLineEdit* box : form->findChildren<QLineEdit*>()) {
        // The editors inside Qt's own compound widgets are not the design's text boxes.
        if (box->objectName().isEmpty() || box->objectName().startsWith(QLatin1String("qt_"))) continue;
        const TextBoxInk ink = measureTextBoxInk(*box, text);
        if (font == InFont::Design) {
            const auto* fitted = qobject_cast<const ThaiTextBox*>(box);
            ASSERT_NE(fitted, nullptr) << what << ": " << box->objectName().toStdString() << " is not the kit's box";
            const QFont& design = fitted->designFont();
            // A text wider than the box is condensed, and may be made smaller, to show whole.
            if (!widerThan(*box, text)) EXPECT_EQ(ink.font, design) << what << ": " << box->objectName().toStdString() << " shows \""
                                        << text.toStdString() << "\" at " << ink.font.pointSizeF() << " pt, not at "
                                        << design.pointSizeF() << " pt";
        }
        EXPECT_TRUE(ink.fits()) << what << ": " << box->objectName().toStdString() << " (" << box->height()
                                << " px high, " << ink.font.pointSizeF() << " pt) draws ink on rows "
                                << ink.inkTop << " to " << ink.inkBottom << " of the " << ink.inkRows
                                << " the text needs; inside its frame are rows " << ink.interiorTop << " to "
                                << ink.interiorBottom;
    }
}

bool isHigherThanItsLine(const QLineEdit& box) {
    const auto* fitted = qobject_cast<const ThaiTextBox*>(&box);
    const QFont font = fitted ? fitted->designFont() : box.font();
    return frameInterior(box).height() > QFontMetrics(font, &box).height();
}

QStringList expectHigherBoxesStartLevelWithTheirRows(const QWidget* form, const std::string& what,
                                                     const QStringList& texts) {
    QStringList checked;
    if (!form) {
        ADD_FAILURE() << what << ": no window";
        return checked;
    }
    QList<QLineEdit*> boxes;
    for (QLineEdit* box : form->findChildren<QLineEdit*>())
        if (!box->objectName().isEmpty() && !box->objectName().startsWith(QLatin1String("qt_"))) boxes << box;
    // The first row of ink of a text in a box, in the coordinates of the box's container,
    // in whatever font and on whatever line the box shows it.
    auto inkStart = [](QLineEdit& box, const QString& text) { return box.y() + measureTextBoxInk(box, text).inkTop; };
    auto designPoints = [](const QLineEdit& box) {
        const auto* fitted = qobject_cast<const ThaiTextBox*>(&box);
        return (fitted ? fitted->designFont() : box.font()).pointSizeF();
    };
    for (QLineEdit* higher : boxes) {
        if (!isHigherThanItsLine(*higher)) continue;
        // Of the same size: in a larger one the marks above a line rise higher above it.
        QList<QLineEdit*> row;
        for (QLineEdit* other : boxes)
            if (other->parentWidget() == higher->parentWidget() && other->y() == higher->y() &&
                !isHigherThanItsLine(*other) && designPoints(*other) == designPoints(*higher))
                row << other;
        if (row.isEmpty()) continue;
        checked << higher->objectName();
        // A text wider than a box is shown condensed there, and may be smaller: its line
        // then differs.
        for (const QString& text : texts) {
            if (widerThan(*higher, text)) continue;
            const int start = inkStart(*higher, text);
            for (QLineEdit* other : row) {
                if (widerThan(*other, text)) continue;
                const int level = inkStart(*other, text);
                EXPECT_LE(std::abs(start - level), 1)
                    << what << ": \"" << text.toStdString() << "\" starts on row " << start << " in "
                    << higher->objectName().toStdString() << " (" << higher->height() << " px high) and on row "
                    << level << " in " << other->objectName().toStdString() << " (" << other->height()
                    << " px high) beside it";
            }
        }
    }
    return checked;
}

} // namespace vantor::test
