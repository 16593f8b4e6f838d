// platform.h: the few services the game needs from the world outside the process.
// Each sits behind a small interface so that the rules run the same on Qt and in the
// tests, where a virtual clock, scripted dice and an in-memory settings store stand in.
#pragma once

#include "platform/twips.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace vz {

// Monotonic counter with its frequency (counts per second); paces the token's walk.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::int64_t counter() = 0;
    virtual std::int64_t frequency() = 0; // 0 when the counter cannot be had
};

// Lets the window process what is pending while a long handler (the walk) waits.
class EventPump {
  public:
    virtual ~EventPump() = default;
    // Processes pending events and sleeps until `deadline` (a Clock counter value) or the
    // next event, whichever comes first. Never spins.
    virtual void waitUntil(std::int64_t deadline) = 0;
};

// Uniform draws in [0, 1), reseeded from the time of day at every new game.
class Random {
  public:
    virtual ~Random() = default;
    virtual void seedFromTime() = 0;
    virtual double next() = 0;
};

// Per-user settings store: application, section, key.
class Settings {
  public:
    virtual ~Settings() = default;
    // False when the store exists but cannot be read; a store not yet written is readable.
    virtual bool readable() = 0;
    // The text under the key, or nothing when the key is absent (or the store unreadable).
    virtual std::optional<std::string> read(const std::string& section, const std::string& key) = 0;
    virtual bool write(const std::string& section, const std::string& key, const std::string& value) = 0;
};

// The user's locale, asked the way the window system answers: an identifier of the user's
// default locale, and text items of a locale copied into room the caller makes. The game
// reads one item, the English name of the language (lang/locale.h).
class Locale {
  public:
    static constexpr int kEnglishLanguageName = 4097;

    virtual ~Locale() = default;
    // 0 when the user's locale cannot be had.
    virtual std::uint32_t userDefaultLocale() = 0;
    // Copies the item into room, closing zero included, and answers the characters written,
    // closing zero included. Given an empty room it answers the room needed. 0 when the
    // locale or the item is unknown or the room is too small.
    virtual int localeInfo(std::uint32_t locale, int item, std::span<char> room) = 0;
};

class Browser {
  public:
    virtual ~Browser() = default;
    virtual bool open(const std::string& url) = 0;
};

class Beeper {
  public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

// A rectangle on the desktop, in twips.
struct ScreenArea {
    double left = 0, top = 0, width = 0, height = 0;
};

// A place on the desktop, in twips.
struct ScreenPoint {
    double x = 0, y = 0;
};

// The screen's size in twips (platform/twips.h: 15 to a logical pixel on every screen).
class Screen {
  public:
    virtual ~Screen() = default;
    virtual double widthTwips() = 0;
    virtual double heightTwips() = 0;
    // The part of the screen that windows may use (the screen less its task bar and panels),
    // in the coordinates the window is placed in.
    virtual ScreenArea availableTwips() = 0;
};

// The main window as the window system sees it. Places are in twips.
class Window {
  public:
    virtual ~Window() = default;
    virtual double left() = 0;
    virtual double top() = 0;
    virtual void move(double left, double top) = 0;
    virtual void show() = 0;
    virtual bool shown() = 0; // false until first shown
    virtual void minimise() = 0;
    virtual void activate() = 0; // take the input focus
    virtual void setTitle(const std::string& title) = 0;
    // False where the window system does not let a program place its own window
    // (Wayland); the drag then hands the move to the window system.
    virtual bool canPlaceItself() = 0;
    virtual void startSystemMove() = 0;
    // Where the mouse pointer was on the desktop when the mouse event being handled was made.
    // Unlike the event's place on a control, it does not depend on where the window stood
    // then, which may no longer be where it stands when the event is handled.
    virtual ScreenPoint pointer() = 0;
    // Whether a game is under way: from its start until it ends or a new game is chosen. A web
    // page then asks before the player leaves it, so that a stray reload loses no game; closing
    // the desktop's window ends the game at once, as it always has.
    virtual void setGameUnderWay(bool underWay) = 0;
};

class Process {
  public:
    virtual ~Process() = default;
    [[noreturn]] virtual void exitNow(int code) = 0;
};

// Everything the game is given from outside. All pointers are set.
struct Platform {
    Clock* clock = nullptr;
    EventPump* pump = nullptr;
    Random* random = nullptr;
    Settings* settings = nullptr;
    Locale* locale = nullptr;
    Browser* browser = nullptr;
    Beeper* beeper = nullptr;
    Screen* screen = nullptr;
    Window* window = nullptr;
    Process* process = nullptr;
};

// One set of the services, of the given types, wired into one Platform: the program's, the
// tests' fakes and any other front end's are each such a set. The pump waits on the clock of
// its own set.
template <class ClockT, class PumpT, class RandomT, class SettingsT, class LocaleT, class BrowserT,
          class BeeperT, class ScreenT, class WindowT, class ProcessT>
struct Services {
    ClockT clock;
    PumpT pump{clock};
    RandomT random;
    SettingsT settings;
    LocaleT locale;
    BrowserT browser;
    BeeperT beeper;
    ScreenT screen;
    WindowT window;
    ProcessT process;

    Platform platform() {
        return Platform{&clock,   &pump,   &random, &settings, &locale,
                        &browser, &beeper, &screen, &window,   &process};
    }
};

} // namespace vz
