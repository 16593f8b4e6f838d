// game_window.h: the game's window, assembled in one place: the window's model (its controls
// and the game, game/game_model.h) with the Qt mirror that shows it. The program, the snapshot
// tool, the walk benchmark and the Qt tests all build it so.
#pragma once

#include "game/game_model.h"
#include "platform/platform.h"
#include "ui/qt/mirror.h"

namespace vz::qt {
class QtWindow;
}

namespace vz {

class GameWindow : public GameModel {
  public:
    // `watch` (none when null) hears every change of the window from the game's first one on.
    explicit GameWindow(const Platform& platform, FormObserver* watch = nullptr);

    // Starts the game up, which shows the window through the platform; on a platform whose
    // window is a stand-in (the tests, the snapshot tool) the mirror's window is shown here.
    void startUp();

    qt::Mirror mirror;

  private:
    qt::QtWindow* qtWindow_ = nullptr; // the platform's window when it is Qt's own
};

} // namespace vz
