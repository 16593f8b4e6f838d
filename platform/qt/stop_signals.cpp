// stop_signals.cpp: a stop signal as a byte on a socket, read by the event loop.
#include "platform/qt/stop_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vz::qt {

namespace {

int stopSocket[2] = {-1, -1};

void onSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] ssize_t written = ::write(stopSocket[1], &byte, 1);
    errno = saved;
}

} // namespace

void catchStopSignals() {
    if (stopSocket[0] >= 0) return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, stopSocket) != 0) return;
    // A burst of signals must never block the handler on a full socket.
    ::fcntl(stopSocket[1], F_SETFL, ::fcntl(stopSocket[1], F_GETFL) | O_NONBLOCK);
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigset_t stops;
    sigemptyset(&stops);
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        ::sigaction(sig, &action, nullptr);
        sigaddset(&stops, sig);
    }
    // Before any thread exists, so that every thread Qt starts later inherits the mask.
    ::pthread_sigmask(SIG_UNBLOCK, &stops, nullptr);
}

void onStopSignal(QObject* owner, std::function<void()> stop) {
    if (stopSocket[0] < 0) return;
    auto* notifier = new QSocketNotifier(stopSocket[0], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [stop = std::move(stop)] {
        char byte;
        [[maybe_unused]] ssize_t got = ::read(stopSocket[0], &byte, 1);
        stop();
        QCoreApplication::exit(0);
    });
}

} // namespace vz::qt
