// window_fixture.h: the game's window on the fakes, assembled as the program assembles it,
// started up and shown offscreen.
#pragma once

#include "app/game_window.h"
#include "platform/fake/fakes.h"
#include "ui/qt/pictures.h"

#include <gtest/gtest.h>
#include <memory>

namespace vz::test {

class WindowFixture : public ::testing::Test {
  protected:
    fake::FakePlatform fakes; // set up what the start-up reads before start()
    std::unique_ptr<GameWindow> window;

    void start() {
        qt::registerFonts(); // before the widgets take their fonts
        window = std::make_unique<GameWindow>(fakes.platform());
        window->startUp();
    }
    Form& form() const { return window->form; }
    Vendaria& game() const { return window->game; }
    qt::Mirror& mirror() const { return window->mirror; }
};

} // namespace vz::test
