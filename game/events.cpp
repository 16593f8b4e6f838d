// events.cpp: what each control's events do. The mirror and the tests raise the events
// on the form; this is the one place that ties them to the rules.
#include "game/vendaria.h"

#include "game/invariants.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace vz {

namespace {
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

// The title and the middle of the title strip move the window.
bool isTitleGrip(const WindowControls& ui, const Control& c) {
    return &c == &ui.title || &c == &ui.titleShadow || &c == &ui.titleMiddle;
}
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
    // The families' indices are the numbers the rules use: the player count, the player,
    // the field, the business.
    if (&c == &ui.rollButton)
        RollDice();
    else if (&c == &ui.nextButton)
        NextPlayer();
    else if (&c == &ui.newGameButton) {
        NewGame();
        ChoosePlayerCount(PlayerCount);
    } else if (&c == &ui.helpButton)
        ui.helpPanel.setVisible(true);
    else if (&c == &ui.helpCloseButton)
        ui.helpPanel.setVisible(false);
    else if (&c == &ui.startButton)
        StartPlay();
    else if (&c == &ui.acceptButton)
        CarryOutBusiness();
    else if (ui.playerCountOption.contains(c))
        ChoosePlayerCount(c.index());
    else if (&c == &ui.languageList)
        LanguageSwitch();
    else if (ui.playerPanel.contains(c))
        OpenPlayerMenu(c.index());
    else if (ui.fieldArea.contains(c))
        ChooseField(c.index());
    else if (ui.ownerMark.contains(c))
        ShowFieldInfo(c.index());
    else if (ui.businessOption.contains(c))
        ChooseBusiness(static_cast<Business>(c.index()));
    else if (&c == &ui.homePageLink)
        OpenHomePage();
    else if (&c == &ui.closeButton)
        EndProgram();
    else if (&c == &ui.minimiseButton)
        pf.window->minimise();
}

void Vendaria::onMouseDown(Control& c, MouseButton b, double, double) {
    const EventScope scope(*this, c);
    if (isTitleGrip(ui, c)) TitleMouseDown(b);
}

void Vendaria::onMouseMove(Control& c, MouseButton, double, double) {
    const EventScope scope(*this, c);
    if (isTitleGrip(ui, c)) TitleMouseMove();
}

void Vendaria::onMouseUp(Control& c, MouseButton b, double, double) {
    const EventScope scope(*this, c);
    if (isTitleGrip(ui, c)) TitleMouseUp(b);
}

bool Vendaria::onKeyPress(Control& c, char32_t ch) {
    const EventScope scope(*this, c);
    if (&c == &ui.amountBox) return AmountKeyFilter(ch);
    return true;
}

void Vendaria::onChange(Control& c) {
    const EventScope scope(*this, c);
    if (ui.nameBox.contains(c)) {
        if (NameEditState == 1) NameEditState = 2;
    } else if (&c == &ui.amountBox) {
        AmountChanged();
    }
}

void Vendaria::onGotFocus(Control& c) {
    const EventScope scope(*this, c);
    if (ui.nameBox.contains(c) && NameEditState == 0) NameEditState = 1;
}

void Vendaria::onTimer(Control& c) {
    const EventScope scope(*this, c);
    if (&c == &ui.walkTimer) WalkToken();
}

void Vendaria::onCloseRequest() {
    const EventScope scope(*this, form.root());
    EndProgram();
}

} // namespace vz
