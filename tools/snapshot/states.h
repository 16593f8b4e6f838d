// states.h: the named states of the window that the snapshot tools render. Each takes a
// fresh window in one language and puts it into its state directly through the model:
// the setup, a game under way with owned, mortgaged and built fields, each information
// panel, the business panel, the help panel, jail marks and dice.
#pragma once

#include "game/game_model.h"
#include "platform/fake/fakes.h"

#include <string_view>
#include <vector>

namespace vz::snapshot {

// The fakes with the language chosen, as the window is built on them.
Platform inLanguage(fake::FakePlatform& fakes, int language);

// One window on the fakes, started up in a language, whichever mirror shows it: the desktop's
// offscreen widgets or the web page's canvas.
class Scene {
  public:
    Scene(fake::FakePlatform& fakes, GameModel& model) : fakes(fakes), form(model.form), game_(model.game) {}

    fake::FakePlatform& fakes;
    Form& form;

    Vendaria& g() { return game_; }
    Control& c(std::string_view name, int index = -1) { return form.get(name, index); }

  private:
    Vendaria& game_;
};

struct State {
    const char* name;
    const char* what;
    void (*setUp)(Scene&);
};

const std::vector<State>& states();

} // namespace vz::snapshot
