// stop_signals.h: a stop signal (the session ending, kill, Ctrl+C in a terminal) ends the game
// the way a close request of the window does: at once, with status 0, also while a token walks.
#pragma once

#include <QObject>

#include <functional>

namespace vz::qt {

// From now on SIGTERM, SIGINT and SIGHUP run `close` in the event loop, then end the event
// loop with status 0. `owner` keeps the watch alive.
void closeOnStopSignals(QObject* owner, std::function<void()> close);

} // namespace vz::qt
