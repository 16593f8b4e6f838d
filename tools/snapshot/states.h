// states.h: the named states of the window that the snapshot tool renders. Each builds a
// fresh window in one language and puts it into its state directly through the model:
// the setup, a game under way with owned, mortgaged and built fields, each information
// panel, the business panel, the help panel, jail marks and dice.
#pragma once

#include "app/game_window.h"
#include "platform/fake/fakes.h"

#include <vector>

namespace vz::snapshot {

// One window on the fakes, with its Qt mirror, started up in the given language.
class Scene {
  public:
    explicit Scene(int language);

    fake::FakePlatform fakes;
    GameWindow window;
    Form& form = window.form;

    Vendaria& g() { return window.game; }
    Control& c(std::string_view name, int index = -1) { return form.get(name, index); }
};

struct State {
    const char* name;
    const char* what;
    void (*setUp)(Scene&);
};

const std::vector<State>& states();

} // namespace vz::snapshot
