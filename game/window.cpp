// window.cpp: start-up, the return to the setup state, painting the board artwork, the
// home-page link and the end of the program.
#include "game/vendaria.h"

#include "platform/twips.h"
#include "window/board_art.h"
#include "window/control_table.h"

namespace vz {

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
    titleStrip.KeepOnScreen(left, top, pf.screen->availableTwips());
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
    pf.window->setGameUnderWay(false);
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
        // The labels are copied in the surface's pixels, the rest in twips.
        const double scale = a.keyed ? 1 : kTwipsPerPixel;
        form.paint(PaintOp{{Store::BoardArt, a.store},
                           a.left * scale,
                           a.top * scale,
                           a.width * scale,
                           a.height * scale,
                           a.keyed,
                           a.keyed});
    }
}

void Vendaria::OpenHomePage() {
    ui.homePageLink.setForeColor(kVisitedLink);
    pf.browser->open(kHomePage); // nothing to tell the players if no browser opens
}

void Vendaria::EndProgram() {
    pf.process->exitNow(0);
}

} // namespace vz
