// newgame.cpp: a new game, the setup panel's choices and the start of play.
#include "game/vendaria.h"

#include "lang/text_util.h"
#include "lang/texts.h"

namespace vz {

void Vendaria::NewGame() {
    NameEditState = 0;
    ui.walkTimer.setEnabled(true);
    ui.walkTimer.setInterval(0);
    Message("");
    // During setup the help text stands beside the setup panel and cannot be closed.
    ui.helpPanel.setVisible(true);
    ui.helpCloseButton.setVisible(false);
    for (int p = 1; p <= 4; ++p)
        ui.setupToken(p).setPicture(ui.token(p).picture());
    StepTimer = PerformanceTimer(pf.clock);
    InitialLanguageChoice();
    PaintBoard();
    for (int i = 0; i <= 5; ++i) {
        ui.rowBuildingPictures(i).setVisible(false);
        ui.columnBuildingPictures(i).setVisible(false);
    }
    for (int p = 1; p <= 4; ++p) {
        ui.token(p).setVisible(false);
        ui.playerPanel(p).setPicture(ui.token(p).picture());
    }
    for (int i = 0; i <= 4; ++i)
        ui.ownerPictures(i).setVisible(false);
    for (int p = 1; p <= 4; ++p)
        ui.playerPanel(p).setVisible(false);
    for (int i = 0; i <= 1; ++i)
        ui.mortgagePictures(i).setVisible(false);
    ResetBoard();
}

void Vendaria::ResetBoard() {
    ResetView();
    for (int p = 1; p <= 4; ++p)
        MoveToken(p, SlotX[p][1], SlotY[p][1]);
    SyncButtonsVisible();
    CurrentPlayer = 1;
    pf.random->seedFromTime();
    for (int f = 1; f <= kFields; ++f) {
        Owner[f] = board::isOwnable(f) ? 0 : kNotOwnable;
        Mortgaged[f] = board::isOwnable(f) ? 0 : kNotOwnable;
    }
    ShowOwnersAndMortgages();
    for (int f = 2; f <= kFields; ++f) {
        if (!board::isOwnable(f)) continue;
        Buildings[f] = 0;
        ShowBuildings(f);
    }
}

void Vendaria::ChoosePlayerCount(int n) {
    if (n < 2 || n > 4) return;
    PlayerCount = n;
    ui.startButton.setVisible(true);
    for (int p = 1; p <= 4; ++p) {
        ui.setupToken(p).setVisible(p <= n);
        ui.nameBox(p).setVisible(p <= n);
    }
}

void Vendaria::ShuffleDeck(std::array<int, 15>& deck) {
    // Each card in turn takes a random free position, moving on to the next free one
    // when the drawn position is taken: a permutation of the 14 cards whatever is drawn.
    for (int k = 1; k <= 14; ++k) {
        double r = pf.random->next();
        if (!(r >= 0.0 && r < 1.0)) r = 0.0; // a faulty source must not throw the shuffle off the deck
        int s = static_cast<int>(r * 14) + 1;
        while (deck[s] > 0)
            s = s % 14 + 1;
        deck[s] = k;
    }
}

void Vendaria::StartPlay() {
    ui.setupPanel.setVisible(false);
    ui.helpPanel.setVisible(false);
    ui.helpCloseButton.setVisible(true);
    for (auto& row : Debt)
        row.fill(0);
    Bankrupt.fill(0);
    JailLicence.fill(0);
    JailTurns.fill(0);
    DeckB.fill(0);
    DeckA.fill(0);
    Buildings.fill(0);
    ShuffleDeck(DeckA);
    ShuffleDeck(DeckB);
    GameStarted = 1;
    pf.window->setGameUnderWay(true);
    InfoField = 0;
    DoublesCount = 0;
    for (int p = 1; p <= PlayerCount; ++p) {
        ShowJailTurns(p);
        Control& panel = ui.playerPanel(p);
        panel.setVisible(true);
        std::string name = " " + lang::trimBlanks(ui.nameBox(p).text());
        // The default name is the same in both languages.
        if (name == " ") name = lang::panelDefaultName(p);
        panel.set(player_panel::kPlayerName, name);
    }
    ui.dicePanel.setVisible(true);
    SyncButtonsVisible();
    ShowTurn(1);
    for (int p = 1; p <= PlayerCount; ++p) {
        ui.token(p).setVisible(true);
        Cash[p] = startCapital(PlayerCount); // nobody owns a field yet: all of it is cash
        RecountCapital(p);
        ShowCapital(p);
    }
    ui.messagePanel.setVisible(true);
}

} // namespace vz
