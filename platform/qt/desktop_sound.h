// desktop_sound.h: asks the desktop, before each bell, whether the player wants event sounds
// and in which sound theme: GSettings through GIO where the schema org.gnome.desktop.sound is
// installed, and the X session's XSettings manager where one runs.
//
// Lives on the bell's thread and is only ever used there, so that nothing of it costs the
// start or waits on the window's thread: GIO is opened with dlopen at the first bell, and its
// change notices arrive on a main context of the bell's own, taken in before each answer.
// Any failure to ask (no GIO, no schema, no manager, a damaged property) answers nothing, in
// silence, and the bell rings as it would without the desktop's word.
#pragma once

#include "platform/sound_choice.h"

#include <cstdint>
#include <memory>

struct xcb_connection_t;

namespace vz::qt {

class DesktopSound {
  public:
    // x11: the window's X connection, or null where the game does not run on X11. libxcb
    // allows a connection to be used from more than one thread.
    explicit DesktopSound(xcb_connection_t* x11);
    ~DesktopSound();
    DesktopSound(const DesktopSound&) = delete;
    DesktopSound& operator=(const DesktopSound&) = delete;

    SoundChoice ask();

  private:
    std::optional<SoundSettings> askGSettings();
    std::optional<SoundSettings> askXSettings();

    struct Gio;
    std::unique_ptr<Gio> gio_;
    bool gioTried_ = false;

    xcb_connection_t* x11_;
    std::uint32_t selection_ = 0; // _XSETTINGS_S<screen>, owned by the manager
    std::uint32_t property_ = 0;  // _XSETTINGS_SETTINGS, on the manager's window
};

} // namespace vz::qt
