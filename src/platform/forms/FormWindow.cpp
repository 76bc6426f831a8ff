/*
 * Builds a fixed-size top-level window in twips and paints its background. A background painter
 * that holds a plain function pointer, over an opaque window colour, gets a StaticPictureKey, so
 * the same key names the picture whether setBackgroundPainter prepares it or paintEvent draws it
 * as a pixmap. Any other painter is called afresh at every paint.
 */
#include "platform/forms/FormWindow.h"

#include "platform/forms/Fonts.h"
#include "platform/forms/StaticPictures.h"
#include "platform/forms/TextBoxPool.h"
#include "platform/forms/Twips.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPixmap>

#include <optional>
#include <utility>

namespace vantor {

namespace {

using PlainPainter = void (*)(QPainter&);

void paintBackground(QPainter& painter, const FormWindow::BackgroundPainter& background) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    background(painter);
}

// A plain background painter over an opaque colour draws the same picture at every opening:
// it names the picture, which is made once per run.
std::optional<StaticPictureKey> plainPictureKey(const QWidget& window, const FormWindow::BackgroundPainter& background) {
    // target<PlainPainter>() is non-null only when the std::function holds exactly a function
    // pointer; a lambda, even one that captures nothing, has its own type and so always takes the
    // per-paint path.
    const PlainPainter* plain = background.target<PlainPainter>();
    const QColor colour = window.palette().color(QPalette::Window);
    if (!plain || colour.alpha() != 255) return std::nullopt;
    // The key holds the function's address, the window's size, its device pixel ratio and its
    // colour, so a resize, another screen's ratio or another colour names another picture.
    return StaticPictureKey{reinterpret_cast<quintptr>(*plain), window.size(), window.devicePixelRatioF(), colour.rgba()};
}

StaticPicturePainter pictureOf(PlainPainter background) {
    return [background](QPainter& painter) { paintBackground(painter, background); };
}

} // namespace

FormWindow::FormWindow(const QString& caption, int clientWidthTwips, int clientHeightTwips)
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    setFixedSize(twipsSize(clientWidthTwips, clientHeightTwips));
    setFont(defaultScreenFont());
}

FormWindow::~FormWindow() {
    finishStaticPictures();
    keepTextBoxes(this);
}

void FormWindow::setBackgroundPainter(BackgroundPainter painter) {
    background_ = std::move(painter);
    // Its picture is painted on a second core while the window's controls are built.
    if (const auto key = plainPictureKey(*this, background_))
        prepareStaticPicture(*key, pictureOf(*background_.target<PlainPainter>()));
    update();
}

void FormWindow::setBackgroundColour(const QColor& colour) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colour);
    setPalette(palette);
    // Changing the colour after setBackgroundPainter changes the key, so the picture prepared
    // there is not the one paintEvent asks for.
    setAutoFillBackground(true);
}

void FormWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (!background_) return;
    QPainter painter(this);
    if (const auto key = plainPictureKey(*this, background_)) {
        painter.drawPixmap(0, 0, staticPicture(*key, pictureOf(*background_.target<PlainPainter>())));
    } else {
        paintBackground(painter, background_);
    }
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The flag keeps closing to one emission even when a close event arrives twice. The event is
    // always accepted, so no handler can refuse the close.
    if (!closed_) {
        closed_ = true;
        emit closing();
    }
    event->accept();
}

} // namespace vantor
