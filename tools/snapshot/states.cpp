// states.cpp: how each named state is reached: the board's state is written into the
// game's tables and shown by the game's own procedures; panels and menus open by the
// players' clicks.
#include "tools/snapshot/states.h"

#include "window/field_places.h"

namespace vz::snapshot {

Platform inLanguage(fake::FakePlatform& fakes, int language) {
    fakes.settings.values["Settings/LangM"] = std::to_string(language);
    return fakes.platform();
}

namespace {

// Names with every Croatian letter, the longest at the eight-letter limit.
const char* const kNames[] = {"", "Đurđica", "Željko", "Čedomir", "Šćepan"};

void startGame(Scene& s, int players, const char* const* names = kNames) {
    s.form.click(s.c("Odabir", players));
    for (int p = 1; p <= players; ++p) {
        s.form.gotFocus(s.c("Ime_ID", p));
        s.form.typeText(s.c("Ime_ID", p), names[p]);
    }
    s.form.click(s.c("Pocetak"));
}

// The widest names the boxes take.
const char* const kWideNames[] = {"", "WWWWWWWW", "MMMMMMMM", "ŠŠŠŠŠŠŠŠ", "Wolfgang"};

void own(Scene& s, int f, int player, int buildings = 0, int mortgaged = 0) {
    Vendaria& g = s.g();
    g.Owner[f] = player;
    g.Buildings[f] = buildings;
    g.Mortgaged[f] = mortgaged;
    g.ShowOwnersAndMortgages();
    g.ShowBuildings(f);
}

void placeToken(Scene& s, int p, int f) {
    Vendaria& g = s.g();
    g.Position[p] = f;
    g.MoveToken(p, g.SlotX[p][f], g.SlotY[p][f]);
}

void showDice(Scene& s, int a, int b) {
    Control& dice = s.c("Picture2");
    dice.set(dice_panel::kFirstDiePicture, s.c("Zuta_kocka", a).picture());
    dice.set(dice_panel::kSecondDiePicture, s.c("Zuta_kocka", b).picture());
}

// Player p's capital becomes `capital`, paid out in cash as the game pays, the capital recounted
// and shown by the game. A capital below zero, which play itself never reaches, shows how the
// panels write a negative amount.
void setCapital(Scene& s, int p, long long capital) {
    Vendaria& g = s.g();
    g.Credit(p, capital - Worth(g, p));
}

// A game of four players some rounds in: fields of every kind owned, some mortgaged,
// houses and hotels on the top row, the bottom row and both side columns, a player in
// jail, the dice of the last roll.
void gameUnderWay(Scene& s, const char* const* names = kNames) {
    startGame(s, 4, names);
    Vendaria& g = s.g();
    own(s, 2, 1, 3);
    own(s, 4, 1, 5); // a hotel on the top row
    own(s, 6, 1);
    own(s, 7, 2, 0, 1);
    own(s, 9, 4, 1);
    own(s, 12, 2, 2);
    own(s, 14, 2, 5); // a hotel on the right column
    own(s, 15, 2, 4);
    own(s, 13, 3, 0, 1);
    own(s, 16, 2);
    own(s, 19, 3);
    own(s, 22, 3, 0, 1);
    own(s, 24, 3, 4);
    own(s, 25, 3, 5);
    own(s, 26, 4, 0, 1);
    own(s, 29, 1);
    own(s, 32, 4, 1);
    own(s, 33, 4, 5); // a hotel on the left column
    own(s, 35, 4, 3);
    own(s, 38, 1, 0, 1);
    own(s, 36, 3);
    own(s, 40, 7); // the bank's field the current player stands on
    setCapital(s, 1, 3185);
    setCapital(s, 2, 12450);
    setCapital(s, 3, -375);
    setCapital(s, 4, 905);
    g.JailTurns[3] = 3;
    g.ShowJailTurns(3);
    placeToken(s, 1, 40);
    placeToken(s, 2, 14);
    placeToken(s, 3, 11);
    placeToken(s, 4, 40);
    g.GameStarted = 1;
    showDice(s, 4, 6);
    s.c("Picture2").setEnabled(true);
    g.SyncButtonsEnabled();
    for (int p = 1; p <= 4; ++p)
        s.c("Picture1", p).setEnabled(true);
}

// The information panel of field f, as a click on its owner mark shows it.
void showFieldInfo(Scene& s, int f) {
    s.form.click(s.c("Vlasnik", f));
}

// Player p's menu with field f chosen, as the player's clicks open it.
void openMenu(Scene& s, int p, int f) {
    s.form.click(s.c("Picture1", p));
    s.form.click(s.c(layout::fieldControlName(layout::FieldControl::Area, f), f));
}

const std::vector<State> kStates = {
    {"setup_2", "the setup panel at start-up: two players", [](Scene&) {}},
    {"setup_4", "the setup panel with four players chosen", [](Scene& s) { s.form.click(s.c("Odabir", 4)); }},
    {"play_start", "a game of two players just started", [](Scene& s) { startGame(s, 2); }},
    {"play_board",
     "four players some rounds in: owners, mortgages, houses and hotels, a player in jail, dice",
     [](Scene& s) { gameUnderWay(s); }},
    {"info_country", "the information panel of a built country field on the right column",
     [](Scene& s) {
         gameUnderWay(s);
         showFieldInfo(s, 14);
     }},
    {"info_transport", "the information panel of a transport field",
     [](Scene& s) {
         gameUnderWay(s);
         showFieldInfo(s, 16);
     }},
    {"info_utility", "the information panel of a mortgaged utility field",
     [](Scene& s) {
         gameUnderWay(s);
         showFieldInfo(s, 13);
     }},
    {"business", "player 2's menu with a built field chosen",
     [](Scene& s) {
         gameUnderWay(s);
         openMenu(s, 2, 15);
     }},
    {"business_buy", "player 1 buying the bank's field that player 1 stands on: the amount box",
     [](Scene& s) {
         gameUnderWay(s);
         openMenu(s, 1, 40);
         s.form.click(s.c("Posao_op", 1)); // buying it: the price stands in the amount box
     }},
    {"wide_names", "the widest names and a long capital on the panels, the menu open",
     [](Scene& s) {
         gameUnderWay(s, kWideNames);
         setCapital(s, 3, -123456);
         openMenu(s, 3, 24);
     }},
    {"capital_marks",
     "Croatian capitals with their marks in the framed labels: a name of carons, Spain chosen",
     [](Scene& s) {
         gameUnderWay(s, kWideNames);
         own(s, 28, 3);
         openMenu(s, 3, 28);
     }},
    {"help", "the help panel during a game",
     [](Scene& s) {
         gameUnderWay(s);
         s.form.click(s.c("pomocic"));
     }},
    {"walking", "a walk under way: the main buttons and the panels disabled",
     [](Scene& s) {
         gameUnderWay(s);
         s.c("Picture2").setEnabled(false);
         s.g().SyncButtonsEnabled();
         for (int p = 1; p <= 4; ++p)
             s.c("Picture1", p).setEnabled(false);
     }},
    {"button_pressed", "the roll button held down",
     [](Scene& s) {
         gameUnderWay(s);
         s.form.mouseDown(s.c("Baci_kocke"), MouseButton::Left, 300, 150);
     }},
    {"next_player", "doubles used up: the next button in place of the roll button",
     [](Scene& s) {
         gameUnderWay(s);
         s.c("Baci_kocke").setVisible(false);
         s.c("Slijedeci").setVisible(true);
     }},
    {"language_switched", "the board after a switch to the other language and back",
     [](Scene& s) {
         int li = s.g().LanguageIndex();
         s.form.selectListItem(s.c("Combo1"), 1 - li);
         s.form.selectListItem(s.c("Combo1"), li);
     }},
};

} // namespace

const std::vector<State>& states() {
    return kStates;
}

} // namespace vz::snapshot
