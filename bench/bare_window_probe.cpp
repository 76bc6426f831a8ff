// A bare Qt window of the main window's size, shown, then quit: the yardstick for
// startup_probe.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(632, 453);
    window.show();
    QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
