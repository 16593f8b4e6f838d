// qt_platform.h: the platform services on Qt, for the real program.
#pragma once

#include "platform/platform.h"
#include "platform/qt/sound_bell.h"
#include "platform/std_random.h"

#include <QElapsedTimer>
#include <QMap>
#include <QPointer>
#include <QWidget>
#include <memory>

class QSettings;

namespace vz::qt {

class QtClock : public Clock {
  public:
    QtClock() { timer_.start(); }
    std::int64_t counter() override { return timer_.nsecsElapsed() / 1000 + 1; }
    std::int64_t frequency() override { return 1'000'000; }

  private:
    QElapsedTimer timer_;
};

// Sleeps in the event loop until the deadline or the next event: the walk's steps never
// spin, and the window stays responsive while a token walks.
class QtEventPump : public EventPump {
  public:
    explicit QtEventPump(Clock& clock) : clock_(clock) {}
    void waitUntil(std::int64_t deadline) override;

  private:
    Clock& clock_;
};

// QSettings with organisation and application "VendariaZUR" in the user's native store
// (an ini file under the user's configuration folder on Linux). The store is opened at its
// first use, so QSettings::setPath made before that decides where it lies.
class QtSettings : public Settings {
  public:
    QtSettings();
    ~QtSettings() override;
    bool readable() override;
    std::optional<std::string> read(const std::string& section, const std::string& key) override;
    bool write(const std::string& section, const std::string& key, const std::string& value) override;

  private:
    QSettings& store();
    std::unique_ptr<QSettings> store_;
    bool readable_ = true; // whether the store could be read when it was opened
    // The keys the game has read or written, with their values: all that a write leaves in
    // the file.
    QMap<QString, QString> kept_;
};

// The user's locale as QLocale::system() gives it. Its identifier is Qt's number of the
// locale's language; the one item known is that language's English name.
class QtLocale : public Locale {
  public:
    std::uint32_t userDefaultLocale() override;
    int localeInfo(std::uint32_t locale, int item, std::span<char> room) override;
};

class QtBrowser : public Browser {
  public:
    bool open(const std::string& url) override;
};

// The desktop's bell through the sound server; the X bell where no sound can be played.
class QtBeeper : public Beeper {
  public:
    QtBeeper();
    void beep() override;

  private:
    SoundBell bell_;
};

class QtScreen : public Screen {
  public:
    double widthTwips() override;
    double heightTwips() override;
    ScreenArea availableTwips() override;
};

// The top-level widget of the game. Places are in twips, 15 to a logical pixel.
class QtWindow : public Window {
  public:
    QtWindow();
    ~QtWindow() override;
    void setWidget(QWidget* w);
    double left() override;
    double top() override;
    void move(double left, double top) override;
    void show() override;
    bool shown() override { return shown_; }
    void minimise() override;
    void activate() override;
    void setTitle(const std::string& title) override;
    bool canPlaceItself() override;
    void startSystemMove() override;
    ScreenPoint pointer() override;
    void setGameUnderWay(bool) override {} // closing the window ends the game, asking nothing

  private:
    QPointer<QWidget> widget_;
    bool shown_ = false;
    // Keeps the desktop place of each mouse event before a widget handles it.
    std::unique_ptr<QObject> pointerWatch_;
    bool watching_ = false;
    QPointF pointer_;
};

class QtProcess : public Process {
  public:
    [[noreturn]] void exitNow(int code) override;
};

// The program's services, wired into one Platform.
using QtPlatform = Services<QtClock, QtEventPump, StdRandom, QtSettings, QtLocale, QtBrowser, QtBeeper,
                            QtScreen, QtWindow, QtProcess>;

} // namespace vz::qt
