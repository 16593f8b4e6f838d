// events.cpp: what each control's events do. The mirror and the tests raise the events
// on the form; this is the one place that ties them to the rules.
#include "game/vendaria.h"

#include "game/invariants.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace vz {

namespace {
bool is(const Control& c, std::string_view name) { return c.name() == name; }
bool isTitleGrip(const Control& c) { return is(c, "Heading") || is(c, "um"); }

// One event on its way through a handler. Its end is the one place where the game learns
// that a player's event is over, whatever the handler did inside it.
class EventScope {
  public:
    EventScope(Vendaria& v, const Control& c) : v_(v), c_(c) { ++v_.eventDepth; }
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;
    ~EventScope() {
        // An event left by an exception (the program ending in the middle of a walk) is
        // not over: the program is.
        if (--v_.eventDepth == 0 && std::uncaught_exceptions() == 0) v_.EventEnded(c_);
    }

  private:
    Vendaria& v_;
    const Control& c_;
};
} // namespace

void Vendaria::EventEnded([[maybe_unused]] const Control& c) {
#ifndef NDEBUG
    if (!assertInvariants) return;
    if (auto broken = CheckInvariants(*this)) {
        std::fprintf(stderr, "The game's invariants are broken after an event on %s: %s\n",
                     c.fullName().c_str(), broken->c_str());
        std::abort();
    }
#endif
}

void Vendaria::onClick(Control& c) {
    const EventScope scope(*this, c);
    const std::string& n = c.name();
    if (n == "Baci_kocke") RollDice();
    else if (n == "Slijedeci") NextPlayer();
    else if (n == "novaigra") {
        NewGame();
        ChoosePlayerCount(PlayerCount);
    } else if (n == "pomocic") C("Picture6").setVisible(true);
    else if (n == "zatvok") C("Picture6").setVisible(false);
    else if (n == "Pocetak") StartPlay();
    else if (n == "Prihvati_p") CarryOutBusiness();
    else if (n == "Odabir") ChoosePlayerCount(c.index());
    else if (n == "Combo1") LanguageSwitch();
    else if (n == "Picture1") OpenPlayerMenu(c.index());
    else if (n == "Zastava" || n == "Nezastava") ChooseField(c.index());
    else if (n == "Vlasnik") ShowFieldInfo(c.index());
    else if (n == "Posao_op") ChooseBusiness(c.index());
    else if (n == "Label1") OpenHomePage();
    else if (n == "clos") EndProgram();
    else if (n == "min") pf.window->minimise();
}

void Vendaria::onMouseDown(Control& c, MouseButton b, double x, double y) {
    const EventScope scope(*this, c);
    if (isTitleGrip(c)) TitleMouseDown(b, x, y);
}

void Vendaria::onMouseMove(Control& c, MouseButton, double x, double y) {
    const EventScope scope(*this, c);
    if (isTitleGrip(c)) TitleMouseMove(x, y);
}

void Vendaria::onMouseUp(Control& c, MouseButton b, double, double) {
    const EventScope scope(*this, c);
    if (isTitleGrip(c)) TitleMouseUp(b);
}

bool Vendaria::onKeyPress(Control& c, char32_t ch) {
    const EventScope scope(*this, c);
    if (is(c, "Cifra")) return CifraKeyFilter(ch);
    return true;
}

void Vendaria::onChange(Control& c) {
    const EventScope scope(*this, c);
    if (is(c, "Ime_ID")) {
        if (NameEditState == 1) NameEditState = 2;
    } else if (is(c, "Cifra")) {
        CifraChanged();
    }
}

void Vendaria::onGotFocus(Control& c) {
    const EventScope scope(*this, c);
    if (is(c, "Ime_ID") && NameEditState == 0) NameEditState = 1;
}

void Vendaria::onTimer(Control& c) {
    const EventScope scope(*this, c);
    if (is(c, "Timer1")) WalkToken();
}

void Vendaria::onCloseRequest() {
    const EventScope scope(*this, form.root());
    EndProgram();
}

} // namespace vz
