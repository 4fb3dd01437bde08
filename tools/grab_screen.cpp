// Developer tool: saves a picture of the whole X screen, for looking at the program
// running under xvfb-run. Usage: kv-grab-screen <file.png> [delay-ms]
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) return 2;
    if (argc > 2) QThread::msleep(static_cast<unsigned long>(QString::fromLocal8Bit(argv[2]).toULong()));
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return 1;
    return screen->grabWindow(0).save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
