// main.cpp: the page's program, for now a stand-in for it: the game's window as a model on
// stand-in services, started up so that the page's build carries the whole core, and a pump
// that hands the browser its turn while a walk waits, as the page's own will.
#include "game/game_model.h"
#include "platform/fake/fakes.h"

#include <emscripten.h>

#include <cstdio>

namespace {

// The browser's clock, in microseconds.
class PageClock : public vz::Clock {
  public:
    std::int64_t counter() override { return static_cast<std::int64_t>(emscripten_get_now() * 1000.0); }
    std::int64_t frequency() override { return 1'000'000; }
};

// Waiting gives the browser the rest of the time up to the deadline.
class PagePump : public vz::EventPump {
  public:
    explicit PagePump(vz::Clock& clock) : clock_(clock) {}
    void waitUntil(std::int64_t deadline) override {
        const std::int64_t left = (deadline - clock_.counter()) / 1000;
        emscripten_sleep(left > 0 ? static_cast<unsigned>(left) : 0);
    }

  private:
    vz::Clock& clock_;
};

} // namespace

int main() {
    // The model outlives main: the page goes on running after it returns.
    static vz::fake::FakePlatform services;
    static PageClock clock;
    static PagePump pump(clock);
    vz::Platform platform = services.platform();
    platform.clock = &clock;
    platform.pump = &pump;
    static vz::GameModel model(platform);
    model.game.StartUp();
    std::printf("%s\n", services.window.title.c_str());
}
