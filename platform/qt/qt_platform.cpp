// qt_platform.cpp: the platform services on Qt.
#include "platform/qt/qt_platform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace vz::qt {

void QtEventPump::waitUntil(std::int64_t deadline) {
    std::int64_t now = clock_.counter();
    if (now >= deadline) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    // A precise one-shot timer wakes the loop at the deadline; any other event wakes it
    // earlier, is handled, and the walk checks its stopwatch again.
    int ms = static_cast<int>((deadline - now + 999) / 1000);
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    wake.start(ms);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

QtSettings::QtSettings() = default;
QtSettings::~QtSettings() = default;

QSettings& QtSettings::store() {
    if (!store_) {
        store_ = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, "VendariaZUR",
                                             "VendariaZUR");
        // A file is written through a new one beside it and renamed, so that it is never found
        // half written; where the folder is read-only but the file is not (a folder the player
        // locked, a file linked from elsewhere), the file is written in place instead.
        store_->setAtomicSyncRequired(false);
        // A damaged file is reported only when it is first parsed; later failures are the
        // writes' own.
        readable_ = store_->status() == QSettings::NoError;
    }
    return *store_;
}

bool QtSettings::readable() {
    store();
    return readable_;
}

std::optional<std::string> QtSettings::read(const std::string& section, const std::string& key) {
    QSettings& s = store();
    QString k = QString::fromStdString(section + "/" + key);
    if (!readable_ || !s.contains(k)) return std::nullopt;
    const QString value = s.value(k).toString();
    kept_[k] = value;
    return value.toStdString();
}

bool QtSettings::write(const std::string& section, const std::string& key, const std::string& value) {
    kept_[QString::fromStdString(section + "/" + key)] = QString::fromStdString(value);
    if (!readable()) {
        // The file was damaged when it was opened, and QSettings does not write over a file
        // it cannot parse. It is emptied where it lies, so that a settings file the player
        // made a symbolic link stays one and the link's target gets the clean file.
        const QString damaged = store_->fileName();
        store_.reset();
        QFile emptied(damaged);
        if (emptied.exists()) emptied.open(QIODevice::WriteOnly | QIODevice::Truncate);
    }
    // The file is the game's own and holds its keys and nothing else: whatever QSettings made
    // of other lines in it (junk it read without complaint, a stray group) would otherwise be
    // carried into every later write, for ever.
    QSettings& s = store();
    s.clear();
    for (auto it = kept_.cbegin(); it != kept_.cend(); ++it)
        s.setValue(it.key(), it.value());
    s.sync();
    return s.status() == QSettings::NoError;
}

std::uint32_t QtLocale::userDefaultLocale() {
    QLocale::Language l = QLocale::system().language();
    // The "C" locale names no language of a user.
    if (l == QLocale::AnyLanguage || l == QLocale::C) return 0;
    return static_cast<std::uint32_t>(l);
}

int QtLocale::localeInfo(std::uint32_t locale, int item, std::span<char> room) {
    if (item != kEnglishLanguageName || locale <= QLocale::C || locale > QLocale::LastLanguage) return 0;
    const QByteArray name = QLocale::languageToString(static_cast<QLocale::Language>(locale)).toUtf8();
    if (name.isEmpty()) return 0;
    const auto needed = static_cast<int>(name.size()) + 1;
    if (room.empty()) return needed;
    if (static_cast<int>(room.size()) < needed) return 0;
    std::copy(name.begin(), name.end(), room.begin());
    room[static_cast<std::size_t>(name.size())] = '\0';
    return needed;
}

bool QtBrowser::open(const std::string& url) {
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

QtBeeper::QtBeeper() : bell_([] { QApplication::beep(); }) {}

void QtBeeper::beep() {
    bell_.ring();
}

double QtScreen::widthTwips() {
    QScreen* s = QGuiApplication::primaryScreen();
    return toTwips(s ? s->geometry().width() : 1024);
}

double QtScreen::heightTwips() {
    QScreen* s = QGuiApplication::primaryScreen();
    return toTwips(s ? s->geometry().height() : 768);
}

ScreenArea QtScreen::availableTwips() {
    // Qt gives the area in logical pixels, the same pixels the window is placed in, whatever
    // the screen's scaling: no device pixel ratio to apply.
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return {0, 0, widthTwips(), heightTwips()};
    const QRect a = s->availableGeometry();
    return {toTwips(a.x()), toTwips(a.y()), toTwips(a.width()), toTwips(a.height())};
}

namespace {

// Sees every mouse event of the application before the widget it is for, and notes where on
// the desktop the pointer was when the window system made it.
class PointerWatch : public QObject {
  public:
    explicit PointerWatch(QPointF& at) : at_(at) {}
    bool eventFilter(QObject* watched, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            at_ = static_cast<QMouseEvent*>(e)->globalPosition();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, e);
    }

  private:
    QPointF& at_;
};

} // namespace

QtWindow::QtWindow() : pointerWatch_(std::make_unique<PointerWatch>(pointer_)) {}

QtWindow::~QtWindow() = default;

void QtWindow::setWidget(QWidget* w) {
    widget_ = w;
    // Once the window exists, so does the application whose events are watched.
    if (!watching_) QCoreApplication::instance()->installEventFilter(pointerWatch_.get());
    watching_ = true;
}

ScreenPoint QtWindow::pointer() {
    return {toTwips(pointer_.x()), toTwips(pointer_.y())};
}

double QtWindow::left() {
    return widget_ ? toTwips(widget_->x()) : 0;
}
double QtWindow::top() {
    return widget_ ? toTwips(widget_->y()) : 0;
}

void QtWindow::move(double left, double top) {
    if (widget_) widget_->move(static_cast<int>(toPixels(left)), static_cast<int>(toPixels(top)));
}

void QtWindow::show() {
    if (!widget_) return;
    widget_->show();
    shown_ = true;
}

void QtWindow::minimise() {
    if (widget_) widget_->showMinimized();
}

void QtWindow::activate() {
    if (!widget_) return;
    widget_->activateWindow();
    widget_->setFocus();
}

void QtWindow::setTitle(const std::string& title) {
    if (widget_) widget_->setWindowTitle(QString::fromStdString(title));
}

bool QtWindow::canPlaceItself() {
    return !QGuiApplication::platformName().startsWith("wayland");
}

void QtWindow::startSystemMove() {
    if (widget_ && widget_->windowHandle()) widget_->windowHandle()->startSystemMove();
}

void QtProcess::exitNow(int code) {
    // Nothing is saved or asked: the only setting was stored when it was chosen.
    std::fflush(nullptr);
    std::_Exit(code);
}

} // namespace vz::qt
