// window.cpp: start-up, the return to the setup state, painting the board artwork,
// moving the window by its title strip, the home-page link and the end of the program.
#include "game/vendaria.h"

#include "platform/twips.h"
#include "window/board_art.h"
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
    for (int n = 0; n < layout::kArtStores; ++n)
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
    for (const layout::ArtPiece& a : layout::kBoardArt) {
        if (a.croatian && LanguageIndex() != 1) return;
        const Picture art{Store::BoardArt, a.store};
        // The labels are copied in the surface's pixels, the rest in twips.
        if (a.keyed)
            form.paint(
                PaintOp{art, double(a.left), double(a.top), double(a.width), double(a.height), true, true});
        else
            form.paint(PaintOp{art, toTwips(a.left), toTwips(a.top), toTwips(a.width), toTwips(a.height),
                               false, false});
    }
}

void Vendaria::TitleMouseDown(MouseButton b, double x, double y) {
    if (b != MouseButton::Left) return;
    if (!Dragging) pf.window->activate();
    if (!pf.window->canPlaceItself()) {
        // Where the window system places windows itself, it also moves them.
        pf.window->startSystemMove();
        return;
    }
    Dragging = true;
    DragX = x;
    DragY = y;
}

void Vendaria::TitleMouseMove(double x, double y) {
    if (!Dragging) return;
    pf.window->move(pf.window->left() + x - DragX, pf.window->top() + y - DragY);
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
