// sound_choice.h: what the desktop says of event sounds, from its two places for it, made
// into the one choice the bell follows: whether to sound at all, and in which sound theme.
//
// GNOME-like desktops keep the setting in GSettings (org.gnome.desktop.sound), X11 sessions
// also publish it through their XSettings manager, and an Xfce or MATE session may speak only
// through XSettings while GNOME's keys stay at their defaults. The bell asks both; this part
// only reads the answers, so it holds no window system and is the same for every platform.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace vz {

// One place's answer; a setting the place does not hold stays empty.
struct SoundSettings {
    std::optional<bool> eventSounds;
    std::optional<std::string> themeName;
};

struct SoundChoice {
    bool quiet = false; // the player turned event sounds off: no bell of any kind
    std::string theme;  // the sound theme to play from; empty for the sound library's own
};

// Either place saying off means quiet. The theme is the XSettings manager's where it names
// one, else GSettings'. A place that could not be asked is given as nothing.
SoundChoice ChooseSound(const std::optional<SoundSettings>& gsettings,
                        const std::optional<SoundSettings>& xsettings);

// Reads the XSettings manager's property (_XSETTINGS_SETTINGS) for Net/EnableEventSounds (an
// integer, 0 is off) and Net/SoundThemeName (a string). Nothing when the property is
// malformed anywhere: a cut-off or inconsistent property says nothing at all, not half of it.
std::optional<SoundSettings> ReadXSettings(std::span<const std::uint8_t> property);

} // namespace vz
