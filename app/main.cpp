// main.cpp: builds the Qt platform, the window's control model and its mirror, starts the
// game and runs the event loop.
#include "command_line.h"
#include "game/vendaria.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/stop_signals.h"
#include "ui/control_table.h"
#include "ui/qt/mirror.h"
#include "ui/qt/pictures.h"
#include "ui/trace.h"

#include "bench_hook.h"

#include <QApplication>

int main(int argc, char** argv) {
    // First of all, so that a stop signal at any instant ends the game with status 0.
    vz::qt::catchStopSignals();
    // --help, --version and a wrong option are answered before Qt looks for a display.
    if (const std::optional<int> status = vz::answerCommandLine(argc, argv)) return *status;
    QApplication app(argc, argv);
    QApplication::setApplicationName("VendariaZUR");
    QApplication::setOrganizationName("VendariaZUR");
    // The desktop entry's name (without ".desktop") lets a Wayland desktop match the window
    // to its entry and icon; it is also the software-centre id.
    QGuiApplication::setDesktopFileName("org.example.vendaria_zur");
    QApplication::setWindowIcon(vz::qt::windowIcon());
    vz::qt::registerFonts();

    vz::qt::QtPlatform services;
    vz::Form form;
    vz::BuildWindow(form);
    // VENDARIA_TRACE=1 writes every change of the window's controls to the error stream,
    // one line each, for following a run from outside.
    vz::TraceObserver trace(stderr);
    if (qEnvironmentVariableIntValue("VENDARIA_TRACE") == 1) form.addObserver(&trace);
    vz::Vendaria game(form, services.platform());
    vz::qt::Mirror mirror(form);
    services.window.setWidget(mirror.window());
    vz::qt::onStopSignal(&app, [&form] { form.closeRequest(); }); // ends the program at once

    game.StartUp();
    vz::reportFirstShow(mirror.window());
    return app.exec();
}
