// game_model.h: the game's window as a model, assembled in one place: its controls built from
// the window's table, and the game that handles their events on the given platform. The game's
// window on the screen (app/game_window.h) is this with the Qt mirror over it; the core tests
// use it as it is.
#pragma once

#include "game/vendaria.h"
#include "platform/platform.h"
#include "ui/control.h"

namespace vz {

class GameModel {
  public:
    // `watch` (none when null) hears every change of the window from the game's first one on.
    explicit GameModel(const Platform& platform, FormObserver* watch = nullptr);
    GameModel(const GameModel&) = delete;
    GameModel& operator=(const GameModel&) = delete;

    Form form;
    Vendaria game; // not started up: game.StartUp() does that
};

} // namespace vz
