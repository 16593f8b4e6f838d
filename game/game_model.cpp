// game_model.cpp: the window's controls first, then the game that handles their events.
#include "game/game_model.h"

#include "window/control_table.h"

namespace vz {

namespace {

Form& built(Form& form, FormObserver* watch) {
    BuildWindow(form);
    if (watch) form.addObserver(watch);
    return form;
}

} // namespace

GameModel::GameModel(const Platform& platform, FormObserver* watch) : game(built(form, watch), platform) {}

} // namespace vz
