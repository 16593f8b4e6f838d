// newgame.cpp: a new game, the setup panel's choices and the start of play.
#include "game/vendaria.h"

#include "lang/text_util.h"
#include "lang/texts.h"

namespace vz {

void Vendaria::NewGame() {
    NameEditState = 0;
    Control& timer = C("Timer1");
    timer.setEnabled(true);
    timer.setInterval(0);
    Message("");
    // During setup the help text stands beside the setup panel and cannot be closed.
    C("Picture6").setVisible(true);
    C("zatvok").setVisible(false);
    for (int p = 1; p <= 4; ++p) C("Slicica", p).setPicture(C("Igracx", p - 1).picture());
    StepTimer = PerformanceTimer(pf.clock);
    InitialLanguageChoice();
    PaintBoard();
    FillTurnAxis();
    for (int i = 0; i <= 5; ++i) {
        C("Objekti_h", i).setVisible(false);
        C("Objekti_v", i).setVisible(false);
    }
    for (int t = 0; t <= 3; ++t) {
        C("Igracx", t).setVisible(false);
        C("Picture1", t + 1).setPicture(C("Igracx", t).picture());
    }
    FillTables();
    FillSlots();
    for (int i = 0; i <= 4; ++i) C("Vlasnik_im", i).setVisible(false);
    for (int p = 1; p <= 4; ++p) C("Picture1", p).setVisible(false);
    for (int i = 0; i <= 1; ++i) C("Hipot_im", i).setVisible(false);
    ResetBoard();
}

void Vendaria::ResetBoard() {
    ResetView();
    for (int p = 1; p <= 4; ++p) MoveToken(p, SlotX[p][1], SlotY[p][1]);
    SyncButtonsVisible();
    CurrentPlayer = 1;
    pf.random->seedFromTime();
    for (int f = 1; f <= kFields; ++f) Owner[f] = 0;
    for (int f : {1, 3, 5, 8, 11, 18, 21, 23, 31, 34, 37, 39}) Owner[f] = kNotOwnable;
    for (int f = 1; f <= kFields; ++f) Mortgaged[f] = Owner[f] == kNotOwnable ? kNotOwnable : 0;
    for (int f = 1; f <= kFields; ++f) Group[f] = Owner[f] == kNotOwnable ? kNotOwnable : (f - 1) / 5 + 1;
    for (int f : {6, 16, 26, 36}) Group[f] = 9;
    for (int f : {13, 29}) Group[f] = 10;
    ShowOwnersAndMortgages();
    for (int f = 2; f <= kFields; ++f) {
        if (Owner[f] == kNotOwnable) continue;
        Buildings[f] = 0;
        ShowBuildings(f);
    }
}

void Vendaria::ChoosePlayerCount(int n) {
    if (n < 2 || n > 4) return;
    PlayerCount = n;
    C("Pocetak").setVisible(true);
    for (int p = 1; p <= 4; ++p) {
        C("Slicica", p).setVisible(p <= n);
        C("Ime_ID", p).setVisible(p <= n);
    }
}

void Vendaria::ShuffleDeck(std::array<int, 15>& deck) {
    // Each card in turn takes a random free position, moving on to the next free one
    // when the drawn position is taken: a permutation of the 14 cards whatever is drawn.
    for (int k = 1; k <= 14; ++k) {
        double r = pf.random->next();
        if (!(r >= 0.0 && r < 1.0)) r = 0.0; // a faulty source must not throw the shuffle off the deck
        int s = static_cast<int>(r * 14) + 1;
        while (deck[s] > 0) s = s % 14 + 1;
        deck[s] = k;
    }
}

void Vendaria::StartPlay() {
    C("Picture3").setVisible(false);
    C("Picture6").setVisible(false);
    C("zatvok").setVisible(true);
    for (auto& row : Debt) row.fill(0);
    Bankrupt.fill(0);
    JailLicence.fill(0);
    JailTurns.fill(0);
    DeckB.fill(0);
    DeckA.fill(0);
    Buildings.fill(0);
    ShuffleDeck(DeckA);
    ShuffleDeck(DeckB);
    GameStarted = 1;
    InfoField = 0;
    DoublesCount = 0;
    for (int p = 1; p <= PlayerCount; ++p) {
        ShowJailTurns(p);
        Control& panel = C("Picture1", p);
        panel.setVisible(true);
        std::string name = " " + lang::trimBlanks(C("Ime_ID", p).text());
        // The default name is the same in both languages.
        if (name == " ") name = lang::panelDefaultName(p);
        panel.setImee(name);
    }
    Control& dice = C("Picture2");
    dice.setVisible(true);
    SyncButtonsVisible();
    dice.setPicture(C("Picture1", 1).picture());
    dice.setImeTekucegg(C("Picture1", 1).imee());
    C("Baci_kocke").setVisible(true);
    C("Slijedeci").setVisible(false);
    Capital[1] = 4500 - 500 * PlayerCount;
    for (int p = 1; p <= PlayerCount; ++p) {
        C("Igracx", p - 1).setVisible(true);
        Capital[p] = Capital[1];
        C("Picture1", p).setKapitalLl(lang::numberText(Capital[p]));
        Cash[p] = Capital[p];
    }
    C("Poruke").setVisible(true);
}

} // namespace vz
