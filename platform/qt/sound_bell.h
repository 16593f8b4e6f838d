// sound_bell.h: the desktop's bell played through the sound server, for the refusals of the game.
//
// Nothing is loaded or connected before the first refusal, so the start-up stays as it is:
// libcanberra (the library desktop programs play their event sounds with) is opened then, on a
// thread of its own. Before each bell that thread asks the desktop whether the player turned
// event sounds off (then nothing sounds at all) and which sound theme the player chose
// (desktop_sound.h); it connects to the sound server and plays that theme's
// "bell-window-system" (libcanberra falls back to "bell", and to the freedesktop theme, by
// itself). Where no theme has a bell, the game's own short bell plays. Where no sound can play
// at all (no library, no server, a server that went away) the fallback is called on the
// window's thread instead.
#pragma once

#include <functional>
#include <memory>

namespace vz::qt {

class SoundBell {
  public:
    // fallback runs on the thread of the Qt application whenever a ring could not be heard,
    // never when the player turned event sounds off.
    explicit SoundBell(std::function<void()> fallback);
    ~SoundBell();
    SoundBell(const SoundBell&) = delete;
    SoundBell& operator=(const SoundBell&) = delete;

    // Never waits. While a bell sounds or is being started, further rings are dropped: a burst
    // of refusals gives one bell, not seconds of them.
    void ring();

    struct Shared; // between the window's thread, the bell's thread and the sound library

  private:
    std::shared_ptr<Shared> shared_;
};

} // namespace vz::qt
