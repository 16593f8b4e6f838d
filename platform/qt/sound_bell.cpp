// sound_bell.cpp: libcanberra opened with dlopen at the first ring and driven from one thread,
// which asks the desktop first. The program does not link to it: without the library (or its
// sound server) the game runs as before, with the X bell.
#include "platform/qt/sound_bell.h"
#include "platform/qt/desktop_sound.h"

#include <QFile>
#include <QGuiApplication>
#include <QMetaObject>

#include <canberra.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <dlfcn.h>
#include <memory>
#include <mutex>
#include <string>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>

namespace vz::qt {

namespace {

// A bell that never reports its end (a server that stops answering) holds the next ones back
// for this long at most.
constexpr std::chrono::milliseconds kLongestBell{2000};

// The few functions of libcanberra the bell uses, looked up in the library opened at run time.
struct Canberra {
    void* library = nullptr;
    decltype(&ca_context_create) contextCreate = nullptr;
    decltype(&ca_context_destroy) contextDestroy = nullptr;
    decltype(&ca_context_change_props) changeProps = nullptr;
    decltype(&ca_context_open) open = nullptr;
    decltype(&ca_context_play_full) playFull = nullptr;
    decltype(&ca_proplist_create) proplistCreate = nullptr;
    decltype(&ca_proplist_destroy) proplistDestroy = nullptr;
    decltype(&ca_proplist_sets) proplistSets = nullptr;

    bool load() {
        library = ::dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library) return false;
        const auto find = [this](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(::dlsym(library, name));
            return function != nullptr;
        };
        return find(contextCreate, "ca_context_create") && find(contextDestroy, "ca_context_destroy") &&
               find(changeProps, "ca_context_change_props") && find(open, "ca_context_open") &&
               find(playFull, "ca_context_play_full") && find(proplistCreate, "ca_proplist_create") &&
               find(proplistDestroy, "ca_proplist_destroy") && find(proplistSets, "ca_proplist_sets");
    }
};

std::int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The X connection the window lives on, or null where the game runs on another platform.
xcb_connection_t* applicationX11Connection() {
    auto* app = qGuiApp;
    auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

} // namespace

struct SoundBell::Shared {
    std::function<void()> fallback;
    std::mutex mutex;
    std::condition_variable wake;
    bool requested = false; // a ring waits for the thread or is being started
    std::int64_t requestedAt = 0;
    bool stop = false;
    bool threadRunning = false;
    bool threadDone = false;
    // Since when a bell sounds, or 0: set on the bell's thread, cleared by libcanberra's
    // callback when the sound has ended.
    std::atomic<std::int64_t> soundingSince{0};
    // Whether the desktop said, at the last bell, that the player turned event sounds off.
    std::atomic<bool> quiet{false};
    xcb_connection_t* x11 = nullptr; // set before the thread starts

    // Only ever touched on the bell's thread.
    std::unique_ptr<DesktopSound> desktop;
    Canberra canberra;
    bool libraryTried = false;
    ca_context* context = nullptr;
    int ownBellFile = -1; // the game's own bell, in memory, played by its /proc path

    void run();
    bool play();
    int playEvent(const char* key, const std::string& value, const std::string& theme);
    std::string ownBellPath();
    void closeContext();
    void callFallback();
};

namespace {

void onBellEnded(ca_context*, std::uint32_t, int, void* userdata) {
    static_cast<SoundBell::Shared*>(userdata)->soundingSince = 0;
}

} // namespace

void SoundBell::Shared::run() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return requested || stop; });
        if (stop) break;
        lock.unlock();
        const bool heard = play();
        if (!heard) callFallback();
        lock.lock();
        requested = false;
    }
    lock.unlock();
    closeContext();
    desktop.reset();
    lock.lock();
    threadDone = true;
    wake.notify_all();
}

bool SoundBell::Shared::play() {
    // The desktop is asked before every bell, so a change of the setting counts from the next.
    if (!desktop) desktop = std::make_unique<DesktopSound>(x11);
    const SoundChoice choice = desktop->ask();
    quiet = choice.quiet;
    if (choice.quiet) return true; // the player's choice: no bell of any kind, not even the X bell
    if (!libraryTried) {
        libraryTried = true;
        if (!canberra.load()) canberra.library = nullptr;
    }
    if (!canberra.library) return false;
    if (!context) {
        if (canberra.contextCreate(&context) != CA_SUCCESS) {
            context = nullptr;
            return false;
        }
        canberra.changeProps(context, CA_PROP_APPLICATION_NAME, "Vendaria ZUR", CA_PROP_APPLICATION_ID,
                             "org.example.vendaria_zur", CA_PROP_APPLICATION_ICON_NAME,
                             "org.example.vendaria_zur", nullptr);
        // Fails at once where no sound server runs; the next ring tries again, so a server
        // started (or restarted) later is heard.
        if (canberra.open(context) != CA_SUCCESS) {
            closeContext();
            return false;
        }
    }
    // libcanberra looks in the chosen theme, then in the freedesktop theme it falls back to.
    int result = playEvent(CA_PROP_EVENT_ID, "bell-window-system", choice.theme);
    if (result == CA_ERROR_NOTFOUND) {
        const std::string own = ownBellPath();
        if (!own.empty()) result = playEvent(CA_PROP_MEDIA_FILENAME, own, {});
    }
    if (result == CA_SUCCESS || result == CA_ERROR_DISABLED) return true; // disabled: the user's choice
    // The server went away or refused: start afresh at the next ring.
    closeContext();
    return false;
}

int SoundBell::Shared::playEvent(const char* key, const std::string& value, const std::string& theme) {
    ca_proplist* props = nullptr;
    if (canberra.proplistCreate(&props) != CA_SUCCESS) return CA_ERROR_OOM;
    canberra.proplistSets(props, key, value.c_str());
    if (!theme.empty()) canberra.proplistSets(props, CA_PROP_CANBERRA_XDG_THEME_NAME, theme.c_str());
    canberra.proplistSets(props, CA_PROP_EVENT_DESCRIPTION, "Refused");
    canberra.proplistSets(props, CA_PROP_MEDIA_ROLE, "event");
    soundingSince = nowMs();
    const int result = canberra.playFull(context, 0, props, &onBellEnded, this);
    if (result != CA_SUCCESS) soundingSince = 0;
    canberra.proplistDestroy(props);
    return result;
}

// The game's own bell lives in the program's resources; libcanberra reads sounds from files, so
// it is copied once into a file in memory that vanishes with the program.
std::string SoundBell::Shared::ownBellPath() {
    if (ownBellFile < 0) {
        QFile resource(QStringLiteral(":/assets/sounds/bell.wav"));
        if (!resource.open(QIODevice::ReadOnly)) return {};
        const QByteArray bytes = resource.readAll();
        const int fd = ::memfd_create("vendaria-bell.wav", MFD_CLOEXEC);
        if (fd < 0) return {};
        if (::write(fd, bytes.constData(), bytes.size()) != bytes.size()) {
            ::close(fd);
            return {};
        }
        ownBellFile = fd;
    }
    return "/proc/self/fd/" + std::to_string(ownBellFile);
}

void SoundBell::Shared::closeContext() {
    if (context) canberra.contextDestroy(context);
    context = nullptr;
    soundingSince = 0;
}

void SoundBell::Shared::callFallback() {
    QCoreApplication* app = QCoreApplication::instance();
    if (app && fallback) QMetaObject::invokeMethod(app, fallback, Qt::QueuedConnection);
}

SoundBell::SoundBell(std::function<void()> fallback) : shared_(std::make_shared<Shared>()) {
    shared_->fallback = std::move(fallback);
}

SoundBell::~SoundBell() {
    std::unique_lock lock(shared_->mutex);
    if (!shared_->threadRunning) return;
    shared_->stop = true;
    shared_->wake.notify_all();
    // A sound server that hangs must not hold the program's end: the thread is waited for a
    // moment and otherwise left to end with the process.
    shared_->wake.wait_for(lock, std::chrono::seconds(1), [this] { return shared_->threadDone; });
}

void SoundBell::ring() {
    const std::int64_t since = shared_->soundingSince;
    if (since != 0 && nowMs() - since < kLongestBell.count()) return;
    std::unique_lock lock(shared_->mutex);
    if (shared_->stop) return;
    if (shared_->requested) {
        // A thread stuck on a server that accepts but never answers: the X bell at least,
        // unless the player turned event sounds off.
        if (nowMs() - shared_->requestedAt >= kLongestBell.count()) {
            shared_->requestedAt = nowMs();
            lock.unlock();
            if (shared_->fallback && !shared_->quiet) shared_->fallback();
        }
        return;
    }
    shared_->requested = true;
    shared_->requestedAt = nowMs();
    if (!shared_->threadRunning) {
        shared_->threadRunning = true;
        shared_->x11 = applicationX11Connection();
        // The thread holds the shared state itself, so it may outlive this object.
        std::thread([shared = shared_] { shared->run(); }).detach();
    }
    shared_->wake.notify_all();
}

} // namespace vz::qt
