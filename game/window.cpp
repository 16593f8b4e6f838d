// window.cpp: start-up, the return to the setup state, painting the board artwork,
// moving the window by its title strip, the home-page link and the end of the program.
#include "game/vendaria.h"

#include "ui/control_table.h"

namespace vz {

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
    ui.dicePanel.setPrvaKockaa({});
    ui.dicePanel.setDrugaKockaa({});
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
        form.paint(PaintOp{{Store::Dio, n}, x, y, w, h, false, false});
    };
    auto overlay = [&](int n, double x, double y, double w, double h) {
        form.paint(PaintOp{{Store::Dio, n}, x, y, w, h, true, true});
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

void Vendaria::TitleMouseUp(MouseButton b) {
    if (b != MouseButton::Left) return;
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
