// A bare Qt window of the main window's size that shows one Thai label, shown, then quit:
// the yardstick for startup_probe (a Thai label makes Qt load a Thai font, as every window
// of the program does).
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(632, 453);
    QLabel label(QStringLiteral("โปรแกรมถอดแบบโครงสร้าง"), &window);
    label.move(20, 20);
    window.show();
    QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
