// main.cpp: the program's front door: the command line, the Qt application and its platform
// services, the game's window on them, and the event loop.
#include "app/command_line.h"
#include "app/game_window.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/stop_signals.h"
#include "ui/qt/pictures.h"
#include "ui/trace.h"

#include "bench_hook.h"

#include <QApplication>

int main(int argc, char** argv) {
    // First of all: from here on a stop signal ends the game with status 0, also while the
    // application and the window are still being built. One that comes before this line, while
    // the system still loads the program and its libraries, ends it the system's way.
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
    // VENDARIA_TRACE=1 writes every change of the window's controls to the error stream,
    // one line each, for following a run from outside.
    vz::TraceObserver trace(stderr);
    const bool tracing = qEnvironmentVariableIntValue("VENDARIA_TRACE") == 1;
    vz::GameWindow window(services.platform(), tracing ? &trace : nullptr);
    vz::qt::onStopSignal(&app, [&window] { window.form.closeRequest(); }); // ends the program at once

    window.startUp();
    vz::reportFirstShow(window.mirror.window());
    return app.exec();
}
