// stop_signals.cpp: a signal handler may do next to nothing, so it only writes a byte to a
// socket; the event loop, woken by that byte, hands the close request to the game.
#include "platform/qt/stop_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vz::qt {

namespace {

int stopSocket[2] = {-1, -1};

void onStopSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] ssize_t written = ::write(stopSocket[1], &byte, 1);
    errno = saved;
}

} // namespace

void closeOnStopSignals(QObject* owner, std::function<void()> close) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, stopSocket) != 0) return;
    // A burst of signals must never block the handler on a full socket.
    ::fcntl(stopSocket[1], F_SETFL, ::fcntl(stopSocket[1], F_GETFL) | O_NONBLOCK);
    auto* notifier = new QSocketNotifier(stopSocket[0], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [close = std::move(close)] {
        char byte;
        [[maybe_unused]] ssize_t got = ::read(stopSocket[0], &byte, 1);
        close();
        QCoreApplication::exit(0);
    });
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &action, nullptr);
}

} // namespace vz::qt
