#include "platform/forms/FormWindow.h"

#include "platform/forms/Fonts.h"
#include "platform/forms/Twips.h"

#include <QCloseEvent>
#include <QHash>
#include <QPainter>
#include <QPixmap>

#include <tuple>
#include <utility>
#include <vector>

namespace vantor {

namespace {

using PlainPainter = void (*)(QPainter&);

void paintBackground(QPainter& painter, const FormWindow::BackgroundPainter& background) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    background(painter);
}

// The picture of a plain background painter over the window's colour, painted once per run.
QPixmap backgroundPicture(PlainPainter background, QSize size, qreal ratio, QRgb colour) {
    struct Key {
        quintptr painter;
        int width, height;
        qreal ratio;
        QRgb colour;
        bool operator==(const Key& other) const {
            return std::tie(painter, width, height, ratio, colour) ==
                   std::tie(other.painter, other.width, other.height, other.ratio, other.colour);
        }
    };
    // Kept to the end of the process: pixmaps may not outlive the application object.
    static auto& cache = *new QHash<quintptr, std::vector<std::pair<Key, QPixmap>>>;
    const Key key{reinterpret_cast<quintptr>(background), size.width(), size.height(), ratio, colour};
    auto& pictures = cache[key.painter];
    for (const auto& [known, picture] : pictures)
        if (known == key) return picture;
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(QColor::fromRgba(colour));
    QPainter painter(&picture);
    paintBackground(painter, background);
    painter.end();
    pictures.emplace_back(key, picture);
    return picture;
}

} // namespace

FormWindow::FormWindow(const QString& caption, int clientWidthTwips, int clientHeightTwips)
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    setFixedSize(twipsSize(clientWidthTwips, clientHeightTwips));
    setFont(screenFont(kDefaultScreenFamily, 8.25));
}

void FormWindow::setBackgroundColour(const QColor& colour) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colour);
    setPalette(palette);
    setAutoFillBackground(true);
}

void FormWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (!background_) return;
    QPainter painter(this);
    const QColor colour = palette().color(QPalette::Window);
    if (const PlainPainter* plain = background_.target<PlainPainter>(); plain && colour.alpha() == 255) {
        painter.drawPixmap(0, 0, backgroundPicture(*plain, size(), devicePixelRatioF(), colour.rgba()));
    } else {
        paintBackground(painter, background_);
    }
}

void FormWindow::closeEvent(QCloseEvent* event) {
    if (!closed_) {
        closed_ = true;
        emit closing();
    }
    event->accept();
}

} // namespace vantor
