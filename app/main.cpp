// main.cpp: builds the Qt platform, the window's control model and its mirror, starts the
// game and runs the event loop.
#include "game/vendaria.h"
#include "platform/qt/qt_platform.h"
#include "ui/control_table.h"
#include "ui/trace.h"
#include "ui/qt/mirror.h"
#include "ui/qt/pictures.h"

#include "bench_hook.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("VendariaZUR");
    QApplication::setOrganizationName("VendariaZUR");
    // The desktop entry's name lets a Wayland desktop match the window to its icon.
    QGuiApplication::setDesktopFileName("vendaria");
    QIcon icon;
    // The window's own icon in the two sizes a title bar or task bar uses; the desktop
    // entry's icon comes from the installed theme.
    for (const char* file : {":/assets/img/icon.png", ":/assets/img/icon@2x.png"})
        icon.addFile(file);
    QApplication::setWindowIcon(icon);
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

    game.StartUp();
    vz::reportFirstShow(mirror.window());
    return app.exec();
}
