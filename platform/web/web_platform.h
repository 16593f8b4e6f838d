// web_platform.h: the platform services in the browser, for the game in a web page: the
// clock (performance.now), the walk's wait that yields to the page, the stored language in the
// page's local storage, the user's language from the browser, the home page in a new tab, the
// bell through Web Audio, the page as the screen, and the window as the page shows it.
#pragma once

#include "platform/platform.h"
#include "platform/std_random.h"

#include <functional>
#include <string>

namespace vz::web {

class WebClock : public Clock {
  public:
    std::int64_t counter() override;
    std::int64_t frequency() override { return 1'000'000; }
};

// Between the steps of a walk the page must stay alive: the wait hands the page back to the
// browser until the step's deadline or the next event of the player, whichever comes first,
// and the game takes the events that arrived meanwhile as the desktop's event loop does.
class WebEventPump : public EventPump {
  public:
    explicit WebEventPump(Clock& clock) : clock_(clock) {}
    void waitUntil(std::int64_t deadline) override;
    // Hands the page's queued events to the game; shows the window as it stands.
    std::function<void()> dispatch, paint;

  private:
    Clock& clock_;
};

// The language is kept in the page's local storage, under the desktop's section and key
// ("Settings/LangM"), with the desktop's values.
class WebSettings : public Settings {
  public:
    bool readable() override { return true; }
    std::optional<std::string> read(const std::string& section, const std::string& key) override;
    bool write(const std::string& section, const std::string& key, const std::string& value) override;
};

// The browser's language (navigator.language), named in English as the desktop names it.
class WebLocale : public Locale {
  public:
    std::uint32_t userDefaultLocale() override;
    int localeInfo(std::uint32_t locale, int item, std::span<char> room) override;

  private:
    std::string name_;
};

class WebBrowser : public Browser {
  public:
    bool open(const std::string& url) override;
};

// The game's own bell through Web Audio, one at a time.
class WebBeeper : public Beeper {
  public:
    void beep() override;
};

// The page is the screen: its size in the window's own pixels, however the page shows it.
class WebScreen : public Screen {
  public:
    double widthTwips() override;
    double heightTwips() override;
    ScreenArea availableTwips() override;
};

// The window on the page. The title strip drags it within the page; it always stays whole on
// the page. Minimised, it waits behind a button with its title.
class WebWindow : public Window {
  public:
    double left() override;
    double top() override;
    void move(double left, double top) override;
    void show() override;
    bool shown() override { return shown_; }
    void minimise() override;
    void activate() override;
    void setTitle(const std::string& title) override;
    bool canPlaceItself() override { return true; }
    void startSystemMove() override {}
    ScreenPoint pointer() override;
    // During a game, leaving the page raises the browser's own question.
    void setGameUnderWay(bool underWay) override;

  private:
    bool shown_ = false;
};

// The end of the game: the page says so in the language of the moment and offers a new start.
class WebProcess : public Process {
  public:
    struct Farewell {
        std::string message, again;
    };
    std::function<Farewell()> farewell; // the page's words at the end, in the language of the moment
    [[noreturn]] void exitNow(int code) override;
};

// The page's services, wired into one Platform.
using WebPlatform = Services<WebClock, WebEventPump, StdRandom, WebSettings, WebLocale, WebBrowser, WebBeeper,
                             WebScreen, WebWindow, WebProcess>;

} // namespace vz::web
