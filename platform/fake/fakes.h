// fakes.h: deterministic stand-ins for the platform, for the tests: a virtual clock, an
// event pump that jumps the clock to the deadline, scripted dice, an in-memory settings
// store, a fixed locale, and recorders for the browser, the beep and the window.
#pragma once

#include "platform/platform.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

namespace vz::fake {

class FakeClock : public Clock {
  public:
    std::int64_t now = 1'000'000; // microseconds
    std::int64_t counter() override { return now; }
    std::int64_t frequency() override { return 1'000'000; }
};

// Waiting jumps the virtual clock to the deadline. `onWait` lets a test act "while the
// walk waits" (a click, a close request), as a player would between two steps.
class FakePump : public EventPump {
  public:
    explicit FakePump(FakeClock& c) : clock(c) {}
    FakeClock& clock;
    int waits = 0;
    std::function<void()> onWait;
    void waitUntil(std::int64_t deadline) override {
        ++waits;
        if (onWait) onWait();
        if (clock.now < deadline) clock.now = deadline;
    }
};

// Draws come from the script first, then from a fixed generator.
class ScriptedRandom : public Random {
  public:
    std::deque<double> script;
    int seeds = 0;
    std::uint64_t state = 12345;
    void seedFromTime() override { ++seeds; }
    double next() override {
        if (!script.empty()) {
            double r = script.front();
            script.pop_front();
            return r;
        }
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state >> 11) / 9007199254740992.0;
    }
    // The draw that throws a die showing `face`.
    void pushDie(int face) { script.push_back((face - 0.5) / 6.0); }
    void pushDice(int a, int b) {
        pushDie(a);
        pushDie(b);
    }
};

class MemorySettings : public Settings {
  public:
    std::map<std::string, std::string> values; // "section/key"
    bool failReads = false, failWrites = false;
    int writes = 0;
    bool readable() override { return !failReads; }
    std::optional<std::string> read(const std::string& s, const std::string& k) override {
        if (failReads) return std::nullopt;
        auto it = values.find(s + "/" + k);
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
    bool write(const std::string& s, const std::string& k, const std::string& v) override {
        if (failWrites) return false;
        ++writes;
        values[s + "/" + k] = v;
        return true;
    }
};

// A user's locale whose language has the English name `language`; an empty name is a
// language the service knows nothing about.
class FakeLocale : public Locale {
  public:
    std::string language = "English";
    std::uint32_t id = 1033;   // the user's locale; 0: it cannot be had
    bool failWithRoom = false; // the question with room fails after the one without
    int asked = 0;             // times the user's locale was asked for
    std::uint32_t userDefaultLocale() override {
        ++asked;
        return id;
    }
    int localeInfo(std::uint32_t locale, int item, std::span<char> room) override {
        if (locale == 0 || locale != id || item != kEnglishLanguageName || language.empty()) return 0;
        const auto needed = static_cast<int>(language.size()) + 1;
        if (room.empty()) return needed;
        if (failWithRoom || static_cast<int>(room.size()) < needed) return 0;
        std::copy(language.begin(), language.end(), room.begin());
        room[language.size()] = '\0';
        return needed;
    }
};

class FakeBrowser : public Browser {
  public:
    std::vector<std::string> opened;
    bool fail = false;
    bool open(const std::string& url) override {
        if (fail) return false;
        opened.push_back(url);
        return true;
    }
};

class CountingBeeper : public Beeper {
  public:
    int beeps = 0;
    void beep() override { ++beeps; }
};

// A screen of w x h twips; its available area is the whole screen unless a test gives one.
class FakeScreen : public Screen {
  public:
    double w = toTwips(1024), h = toTwips(768);
    std::optional<ScreenArea> available;
    double widthTwips() override { return w; }
    double heightTwips() override { return h; }
    ScreenArea availableTwips() override { return available.value_or(ScreenArea{0, 0, w, h}); }
};

class FakeWindow : public Window {
  public:
    double l = 0, t = 0;
    bool isShown = false, minimised = false, placesItself = true;
    int activations = 0, systemMoves = 0;
    std::string title;
    double left() override { return l; }
    double top() override { return t; }
    void move(double left, double top) override {
        l = left;
        t = top;
    }
    void show() override { isShown = true; }
    bool shown() override { return isShown; }
    void minimise() override { minimised = true; }
    void activate() override { ++activations; }
    void setTitle(const std::string& s) override { title = s; }
    bool canPlaceItself() override { return placesItself; }
    void startSystemMove() override { ++systemMoves; }
    ScreenPoint mouse; // where the test puts the pointer
    ScreenPoint pointer() override { return mouse; }
    bool gameUnderWay = false;
    void setGameUnderWay(bool underWay) override { gameUnderWay = underWay; }
};

// The end of the program, as an exception the test catches.
struct ProgramEnded {
    int code;
};

class FakeProcess : public Process {
  public:
    [[noreturn]] void exitNow(int code) override { throw ProgramEnded{code}; }
};

// All fakes together, wired into one Platform.
using FakePlatform = Services<FakeClock, FakePump, ScriptedRandom, MemorySettings, FakeLocale, FakeBrowser,
                              CountingBeeper, FakeScreen, FakeWindow, FakeProcess>;

} // namespace vz::fake
