#pragma once

#include <QColor>
#include <QWidget>
#include <functional>

namespace vantor {

// A top-level window of fixed client size, without owner and without layout managers:
// controls stand where the design puts them. It deletes itself when closed, whether by
// its own command or by its title bar, so both take one path.
class FormWindow : public QWidget {
    Q_OBJECT
public:
    using BackgroundPainter = std::function<void(QPainter&)>;

    // clientWidth and clientHeight in twips.
    FormWindow(const QString& caption, int clientWidthTwips, int clientHeightTwips);
    ~FormWindow() override;

    void setBackgroundColour(const QColor& colour);
    // Paints the window's background picture, in pixel coordinates of the client area.
    // A plain function draws the same picture every time: it is painted once per run, size
    // and background colour (set the colour first), on a second core from the moment it is
    // set, and shared by every opening. A painter that captures state is called at every
    // paint. A plain painter may run on another thread: it draws with fonts, pens and
    // brushes of its own and touches no widget and no pixmap.
    void setBackgroundPainter(BackgroundPainter painter);

signals:
    // Emitted once when the window closes, before it is deleted.
    void closing();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    BackgroundPainter background_;
    bool closed_ = false;
};

} // namespace vantor
