#include "platform/forms/FormWindow.h"

#include "platform/forms/Fonts.h"
#include "platform/forms/Twips.h"

#include <QCloseEvent>
#include <QPainter>

namespace vantor {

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
    if (background_) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        background_(painter);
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
