// minimal_window.cpp: the yardstick for the game's start-up and memory: the smallest Qt
// Widgets program with one window of the game's size, built the same way as the game.
#include "../app/bench_hook.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(703, 703);
    window.show();
    vz::reportFirstShow(&window);
    return app.exec();
}
