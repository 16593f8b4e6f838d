// main.cpp: builds the Qt platform, the window's control model and its mirror, starts the
// game and runs the event loop.
#include "command_line.h"
#include "game/vendaria.h"
#include "platform/qt/qt_platform.h"
#include "ui/control_table.h"
#include "ui/qt/mirror.h"
#include "ui/qt/pictures.h"
#include "ui/trace.h"

#include "bench_hook.h"

#include <QApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A stop signal (the session ending, kill, Ctrl+C in a terminal) ends the game the way a close
// request of the window does: at once, with status 0, also while a token walks. A signal
// handler may do next to nothing, so it only writes a byte to a socket; the event loop, woken
// by that byte, hands the close request to the game.
int stopSocket[2] = {-1, -1};

void onStopSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] ssize_t written = ::write(stopSocket[1], &byte, 1);
    errno = saved;
}

void closeOnStopSignals(QObject* owner, vz::Form& form) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, stopSocket) != 0) return;
    // A burst of signals must never block the handler on a full socket.
    ::fcntl(stopSocket[1], F_SETFL, ::fcntl(stopSocket[1], F_GETFL) | O_NONBLOCK);
    auto* notifier = new QSocketNotifier(stopSocket[0], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [&form] {
        char byte;
        [[maybe_unused]] ssize_t got = ::read(stopSocket[0], &byte, 1);
        form.closeRequest(); // ends the program at once
        QCoreApplication::exit(0);
    });
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &action, nullptr);
}

} // namespace

int main(int argc, char** argv) {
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
    closeOnStopSignals(&app, form);

    game.StartUp();
    vz::reportFirstShow(mirror.window());
    return app.exec();
}
