// The yardstick of the start-up comparison: a bare Qt Widgets program, one 380 x 624 black
// window with one label, built with the program's flags. It reports its first painted
// frame (bench/first_frame.h) and ends; with --stay it stays open until it is ended.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstdlib>
#include <cstring>

#include "bench/first_frame.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setFixedSize(380, 624);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    QLabel label(QStringLiteral(u"卡特尔16PF人格测试"), &window);
    label.setGeometry(32, 208, 336, 136);
    const bool stay = argc > 1 && std::strcmp(argv[1], "--stay") == 0;
    bench::FirstFrameWatch watch([] { return true; }, [stay] {
        if (!stay) std::_Exit(0);
    });
    window.show();
    return app.exec();
}
