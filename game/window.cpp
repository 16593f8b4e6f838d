// window.cpp: start-up, the return to the setup state, painting the board artwork,
// moving the window by its title strip, the home-page link and the end of the program.
#include "game/vendaria.h"

#include "window/control_table.h"

#include <algorithm>

namespace vz {

namespace {

// Where the title strip lies in the window along one axis, in twips: the strip itself (its
// end pieces and its middle) and the part that holds the minimise and close buttons.
struct Span {
    double from, to;               // the whole strip
    double buttonsFrom, buttonsTo; // the minimise and close buttons
};

double OnForm(const Control& c, double (Control::*at)() const) {
    double p = 0;
    for (const Control* k = &c; k && k->parent(); k = k->parent())
        p += (k->*at)();
    return p;
}

Span TitleStripSpan(const WindowControls& ui, double (Control::*at)() const,
                    double (Control::*size)() const) {
    auto from = [&](const Control& c) { return OnForm(c, at); };
    auto to = [&](const Control& c) { return from(c) + (c.*size)(); };
    return {std::min({from(ui.titleLeft), from(ui.titleMiddle), from(ui.titleRight)}),
            std::max({to(ui.titleLeft), to(ui.titleMiddle), to(ui.titleRight)}),
            std::min(from(ui.minimiseButton), from(ui.closeButton)),
            std::max(to(ui.minimiseButton), to(ui.closeButton))};
}

// The least move along one axis that puts the strip of a window placed at `at` inside the
// available stretch [start, start + length]. Where the whole strip cannot fit, the buttons
// come first; where not even they fit, they start at the start.
double LeastShift(const Span& s, double at, double start, double length) {
    auto into = [&](double from, double to) {
        from += at;
        to += at;
        if (to - from > length || from < start) return start - from;
        if (to > start + length) return start + length - to;
        return 0.0;
    };
    return s.to - s.from <= length ? into(s.from, s.to) : into(s.buttonsFrom, s.buttonsTo);
}

} // namespace

void Vendaria::StartUp() {
    ResetView();
    ui.title.setCaption(kTitle);
    ui.titleShadow.setCaption(kTitle);
    pf.window->setTitle(kTitle);
    for (int n = 0; n <= 7; ++n)
        ui.boardArt(n).setVisible(false);
    ui.dicePanel.setVisible(false);
    SyncButtonsVisible();
    PlayerCount = 2;
    NewGame();
    ChoosePlayerCount(PlayerCount);
    // Centred, and 390 twips above the centre, for the task bar's sake.
    double left = (pf.screen->widthTwips() - kWindowSize) / 2;
    double top = (pf.screen->heightTwips() - kWindowSize) / 2 - 390;
    // On a screen too small for that (a laptop at 150 %, 640 x 480) the title strip would
    // start above it, out of reach, and with it the only way to move or close the window.
    const ScreenArea area = pf.screen->availableTwips();
    const Span across = TitleStripSpan(ui, &Control::left, &Control::width);
    const Span down = TitleStripSpan(ui, &Control::top, &Control::height);
    left += LeastShift(across, left, area.left, area.width);
    top += LeastShift(down, top, area.top, area.height);
    pf.window->move(left, top);
    pf.window->show();
}

void Vendaria::ResetView() {
    ui.businessPanel.setVisible(false);
    WalkDirection = 0;
    ui.walkTimer.setInterval(0);
    ui.messagePanel.setVisible(false);
    ui.startButton.setVisible(false);
    GameStarted = 0;
    ui.dicePanel.set(dice_panel::kFirstDiePicture, {});
    ui.dicePanel.set(dice_panel::kSecondDiePicture, {});
    bool startingUp = !pf.window->shown();
    for (int i = 1; i <= 4; ++i) {
        Control& panel = ui.playerPanel(i);
        panel.setVisible(false);
        panel.setEnabled(false);
        ui.setupToken(i).setVisible(false);
        ui.nameBox(i).setVisible(false);
        Position[i] = board::kStartField;
        // Only the first start-up chooses two players; later resets keep the choice.
        if (i >= 3 && startingUp) ui.playerCountOption(i).setValue(false);
    }
    ui.dicePanel.setVisible(false);
    ui.setupPanel.setVisible(true);
    ui.countryInfo.setVisible(false);
    ui.transportInfo.setVisible(false);
    ui.utilityInfo.setVisible(false);
}

void Vendaria::PaintBoard() {
    auto blit = [&](int n, double x, double y, double w, double h) {
        form.paint(PaintOp{{Store::BoardArt, n}, x, y, w, h, false, false});
    };
    auto overlay = [&](int n, double x, double y, double w, double h) {
        form.paint(PaintOp{{Store::BoardArt, n}, x, y, w, h, true, true});
    };
    blit(0, 15, 15, 10530, 1125);
    blit(2, 15, 9405, 10530, 1125);
    blit(1, 15, 1155, 1125, 8220);
    blit(3, 9405, 1155, 1125, 8220);
    // The English strips cover every place the Croatian labels go, so going back to
    // English needs no clearing.
    if (LanguageIndex() != 1) return;
    blit(7, 10335, 1155, 195, 8220);
    overlay(6, 1, 672, 702, 29);
    overlay(5, 1, 77, 24, 488);
    overlay(4, 1, 1, 702, 75);
}

void Vendaria::TitleMouseDown(MouseButton b) {
    if (b != MouseButton::Left) return;
    if (!Dragging) pf.window->activate();
    if (!pf.window->canPlaceItself()) {
        // Where the window system places windows itself, it also moves them.
        pf.window->startSystemMove();
        return;
    }
    Dragging = true;
    const ScreenPoint grab = pf.window->pointer();
    DragX = grab.x - pf.window->left();
    DragY = grab.y - pf.window->top();
}

// The window goes wherever keeps the grabbed point under the pointer, so it moves by exactly
// the distance the mouse moved. That is reckoned from the pointer's place on the desktop, not
// from its place on the strip: a movement's place on the strip was taken where the window
// stood when the movement was made, and when movements come quickly, one after another, the
// window has been moved on since.
void Vendaria::TitleMouseMove() {
    if (!Dragging) return;
    const ScreenPoint at = pf.window->pointer();
    pf.window->move(at.x - DragX, at.y - DragY);
}

void Vendaria::TitleMouseUp(MouseButton) {
    // Only the left button starts a drag, but any release ends it: a right click in the
    // middle of a drag must not leave the window stuck to the pointer.
    Dragging = false;
}

void Vendaria::OpenHomePage() {
    ui.homePageLink.setForeColor(kVisitedLink);
    pf.browser->open(kHomePage); // nothing to tell the players if no browser opens
}

void Vendaria::EndProgram() {
    pf.process->exitNow(0);
}

} // namespace vz
