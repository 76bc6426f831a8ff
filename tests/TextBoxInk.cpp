#include "TextBoxInk.h"

#include "platform/forms/ThaiTextBox.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <gtest/gtest.h>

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

} // namespace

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
            EXPECT_EQ(ink.font, design) << what << ": " << box->objectName().toStdString() << " shows \""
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

} // namespace vantor::test
