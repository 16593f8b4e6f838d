// game_fixture.h: a whole game on the fakes: the window's control model, the rules and
// a virtual clock, scripted dice and an in-memory settings store. Tests drive it as a
// player would, by raising events on the controls.
#pragma once

#include "board_text.h"
#include "game/game_model.h"
#include "game/vendaria.h"
#include "platform/fake/fakes.h"
#include "window/control_table.h"

#include <gtest/gtest.h>

namespace vz::test {

// The window's model as the program assembles it, on the fakes.
class GameFixture : public ::testing::Test {
  protected:
    fake::FakePlatform fakes;
    GameModel model{fakes.platform()};
    Form& form = model.form;

    Vendaria& g() { return model.game; }
    Control& c(std::string_view name, int index = -1) { return form.get(name, index); }
    void click(std::string_view name, int index = -1) { form.click(c(name, index)); }

    // Starts the program as the window does, in setup state.
    void startUp() { g().StartUp(); }

    // Starts the program and a game of `players` players.
    void startGame(int players = 2) {
        startUp();
        click("Odabir", players);
        click("Pocetak");
    }

    // Lets the walk timer tick until no walk is pending (each tick walks on the virtual clock).
    void finishWalks(int maxWalks = 20) {
        Control& timer = c("Timer1");
        for (int i = 0; i < maxWalks && timer.interval() != 0; ++i)
            form.tick(timer);
    }

    // Sets up the board from a short text (see board_text.h).
    void board(std::string_view text) { setBoard(g(), text); }

    int beeps() const { return fakes.beeper.beeps; }
    const std::string& message() { return c("Tekst_poruke").caption(); }
};

} // namespace vz::test
