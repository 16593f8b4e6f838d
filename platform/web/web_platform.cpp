// web_platform.cpp: the platform services in the browser.
#include "platform/web/web_platform.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <emscripten/emscripten.h>

extern "C" {
// platform_library.js
void vzp_sleep(int ms);
char* vzp_storage_read(const char* key); // malloc'd, or null when absent
int vzp_storage_write(const char* key, const char* value);
char* vzp_language_name(); // malloc'd English name, empty when unknown
int vzp_open(const char* url);
void vzp_bell();
double vzp_page_width(); // the page in the window's own pixels
double vzp_page_height();
double vzp_window_left();
double vzp_window_top();
void vzp_window_move(double left, double top);
void vzp_window_show();
void vzp_window_minimise();
double vzp_pointer_x(); // where the event being handled found the pointer on the page
double vzp_pointer_y();
void vzp_window_activate();
void vzp_set_title(const char* title);
void vzp_game_under_way(int underWay);
void vzp_end(const char* message, const char* again);
}

namespace vz::web {

namespace {

// Takes a malloc'd string from the page library, copies it and frees it; null becomes "".
std::string taken(char* s) {
    std::string out = s ? s : "";
    std::free(s);
    return out;
}

} // namespace

// emscripten_get_now gives milliseconds; times 1000 gives microseconds, matching frequency().
std::int64_t WebClock::counter() {
    return static_cast<std::int64_t>(emscripten_get_now() * 1000.0) + 1;
}

// Pending events are dispatched even when the deadline has passed. Only a real wait paints first.
// The wait is rounded up to whole milliseconds, so 1500 µs left sleeps 2 ms. A second dispatch
// then takes the events that came in during the sleep.
void WebEventPump::waitUntil(std::int64_t deadline) {
    if (dispatch) dispatch();
    const std::int64_t now = clock_.counter();
    if (now >= deadline) return;
    if (paint) paint();
    vzp_sleep(static_cast<int>((deadline - now + 999) / 1000));
    if (dispatch) dispatch();
}

// The storage key joins section and key with a slash; an absent key is nothing, a stored empty
// text is "".
std::optional<std::string> WebSettings::read(const std::string& section, const std::string& key) {
    char* v = vzp_storage_read((section + "/" + key).c_str());
    if (!v) return std::nullopt;
    return taken(v);
}

bool WebSettings::write(const std::string& section, const std::string& key, const std::string& value) {
    return vzp_storage_write((section + "/" + key).c_str(), value.c_str()) != 0;
}

// Keeps the browser's language name for localeInfo, and returns locale 1 when there is a name, 0
// when there is none.
std::uint32_t WebLocale::userDefaultLocale() {
    name_ = taken(vzp_language_name());
    return name_.empty() ? 0 : 1;
}

// Two calls: empty room returns the size needed with its terminator, then a large enough room
// receives the name. "English" needs 8; a room of 7 gets 0.
int WebLocale::localeInfo(std::uint32_t locale, int item, std::span<char> room) {
    if (locale != 1 || item != kEnglishLanguageName || name_.empty()) return 0;
    const int needed = static_cast<int>(name_.size()) + 1;
    if (room.empty()) return needed;
    if (static_cast<int>(room.size()) < needed) return 0;
    std::memcpy(room.data(), name_.c_str(), name_.size() + 1);
    return needed;
}

bool WebBrowser::open(const std::string& url) {
    return vzp_open(url.c_str()) != 0;
}

void WebBeeper::beep() {
    vzp_bell();
}

double WebScreen::widthTwips() {
    return toTwips(vzp_page_width());
}

double WebScreen::heightTwips() {
    return toTwips(vzp_page_height());
}

// The whole page, from its top left corner, counts as available.
ScreenArea WebScreen::availableTwips() {
    return {0, 0, widthTwips(), heightTwips()};
}

double WebWindow::left() {
    return toTwips(vzp_window_left());
}

double WebWindow::top() {
    return toTwips(vzp_window_top());
}

// Twips go back to page pixels: 1500 twips is 100 pixels.
void WebWindow::move(double left, double top) {
    vzp_window_move(toPixels(left), toPixels(top));
}

ScreenPoint WebWindow::pointer() {
    return {toTwips(vzp_pointer_x()), toTwips(vzp_pointer_y())};
}

void WebWindow::show() {
    shown_ = true;
    vzp_window_show();
}

void WebWindow::minimise() {
    vzp_window_minimise();
}

void WebWindow::activate() {
    vzp_window_activate();
}

void WebWindow::setTitle(const std::string& title) {
    vzp_set_title(title.c_str());
}

void WebWindow::setGameUnderWay(bool underWay) {
    vzp_game_under_way(underWay ? 1 : 0);
}

// The exit code is not passed on; without farewell the page gets empty texts. abort is reached
// only if vzp_end returns.
void WebProcess::exitNow(int) {
    const Farewell words = farewell ? farewell() : Farewell{};
    vzp_end(words.message.c_str(), words.again.c_str()); // does not come back
    std::abort();
}

} // namespace vz::web
