// stop_signals.h: the stop signals (the session ending, kill, Ctrl+C in a terminal) end the game
// the way a close request of its window does, with status 0, from the first thing main() does.
#pragma once

#include <functional>

class QObject;

namespace vz::qt {

// Takes SIGTERM, SIGINT and SIGHUP from now on; called first thing in main(), before anything
// else is built. A signal handler may do next to nothing, so it only writes a byte to a socket,
// where the byte waits until the event loop reads it: a signal that comes while the window and
// the game are still being built ends the game as soon as they are. The signals are also
// unblocked, in case whatever started the program left them blocked.
void catchStopSignals();

// Once the application object exists: when a stop signal's byte arrives, stop() hands the close
// request to the game, and the event loop ends with status 0. owner keeps the socket's watcher.
void onStopSignal(QObject* owner, std::function<void()> stop);

} // namespace vz::qt
