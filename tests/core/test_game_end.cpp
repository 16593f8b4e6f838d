// Bankruptcy and the end of play: creditors, fields going back to the bank, and the last
// player with capital left alone on the board.
#include "business_fixture.h"

namespace vz::test {
namespace {

using GameEnd = BusinessGame;

TEST_F(GameEnd, ABankruptPaysPlayerCreditorsWithCapitalAndReturnsHisFields) {
    play(4);
    board("7:1b2 9:1b2 10:1b2 12:1m 16:1");
    cash(1, 10);
    cash(4, 0); // player 4 has no capital at all
    auto& debt = g().Debt;
    debt[2][1] = 120;
    debt[0][1] = 30;
    debt[4][1] = 40;
    debt[1][3] = 25; // what others owe the bankrupt stays
    turnOf(2);
    click("Vlasnik", 9); // the information panel shown is refreshed
    business(1, 0, 5);

    EXPECT_EQ(g().Bankrupt[1], 1);
    EXPECT_EQ(g().Cash[1], 0);
    EXPECT_EQ(g().Capital[1], 0);
    EXPECT_EQ(c("Picture1", 1).get(player_panel::kCapitalText), " 0");
    EXPECT_FALSE(c("Picture1", 1).enabled());
    EXPECT_FALSE(c("Igracx", 0).visible());
    EXPECT_EQ(g().Cash[2], 2500 + 120);
    EXPECT_EQ(c("Picture1", 2).get(player_panel::kCapitalText), " 2620");
    EXPECT_EQ(g().Cash[4], 0); // no capital: receives nothing
    for (int k = 0; k <= 4; ++k)
        EXPECT_EQ(debt[k][1], 0) << k;
    EXPECT_EQ(debt[1][3], 25);
    for (int f : {7, 9, 10, 12, 16}) {
        SCOPED_TRACE(f);
        EXPECT_EQ(g().Owner[f], 0);
        EXPECT_EQ(g().Mortgaged[f], 0);
        EXPECT_EQ(g().Buildings[f], 0);
        EXPECT_EQ(c("Vlasnik", f).picture(), (Picture{Store::OwnerMark, 0}));
        EXPECT_EQ(c("Hipoteka", f).picture(), (Picture{Store::MortgageMark, 0}));
    }
    EXPECT_EQ(c("Objekti", 9).picture(), (Picture{Store::RowBuildings, 0}));
    EXPECT_EQ(c("Vlasnik_ID").picture(), (Picture{Store::OwnerMark, 0}));
    EXPECT_FALSE(c("Posao_podloga").visible());
    EXPECT_EQ(g().CurrentPlayer, 2); // not his turn: nothing moves
    click("Picture1", 1);            // his panel opens no menu any more
    EXPECT_FALSE(c("Posao_podloga").visible());

    // The 25 that player 3 owed him still blocks the game; paid, it leaves the game.
    next();
    EXPECT_EQ(message(), " Pay debts!");
    business(3, 0, 0);
    EXPECT_EQ(g().Cash[3], 2500 - 25);
    EXPECT_EQ(g().Capital[1], 0);
    next();
    EXPECT_EQ(g().CurrentPlayer, 3);
}

TEST_F(GameEnd, TwoPlayersOneBankruptcyEndsTheGame) {
    play(2);
    board("2:1 4:2");
    turnOf(1);
    g().Message(" Something");
    EXPECT_TRUE(fakes.window.gameUnderWay);
    business(1, 0, 5);
    EXPECT_FALSE(fakes.window.gameUnderWay); // a page no longer asks before it is left
    EXPECT_EQ(g().CurrentPlayer, 2);
    for (int p = 1; p <= 2; ++p)
        EXPECT_FALSE(c("Picture1", p).enabled()) << p;
    EXPECT_FALSE(c("Baci_kocke").visible());
    EXPECT_FALSE(c("Slijedeci").visible());
    EXPECT_EQ(message(), ""); // no word of the end: the only one with capital has won
    EXPECT_TRUE(c("novaigra").visible());
    click("Picture1", 2);
    EXPECT_FALSE(c("Posao_podloga").visible());
}

TEST_F(GameEnd, FourPlayersPlayOnUntilOneIsLeftWithCapital) {
    play(4);
    board("2:1 4:1 6:2 13:3 40:4");
    turnOf(2);
    business(2, 0, 5); // the current player: the turn passes on
    EXPECT_EQ(g().CurrentPlayer, 3);
    EXPECT_TRUE(c("Baci_kocke").visible());
    EXPECT_EQ(g().Owner[6], 0);
    c("Baci_kocke").setVisible(false);
    c("Slijedeci").setVisible(true);
    next();
    EXPECT_EQ(g().CurrentPlayer, 4);
    business(1, 0, 5); // not the current player: the turn stays
    EXPECT_EQ(g().CurrentPlayer, 4);
    EXPECT_TRUE(c("Picture1", 3).enabled());
    EXPECT_TRUE(c("Picture1", 4).enabled());
    c("Baci_kocke").setVisible(false);
    c("Slijedeci").setVisible(true);
    next(); // skips 1 and 2
    EXPECT_EQ(g().CurrentPlayer, 3);
    business(4, 0, 5);
    for (int p = 1; p <= 4; ++p)
        EXPECT_FALSE(c("Picture1", p).enabled()) << p;
    EXPECT_FALSE(c("Baci_kocke").visible());
    EXPECT_FALSE(c("Slijedeci").visible());
    EXPECT_EQ(g().Owner[13], 3);
    EXPECT_EQ(g().Owner[40], 0);
}

TEST_F(GameEnd, ANewGameAfterTheEndDealsAfresh) {
    play(2);
    turnOf(1);
    business(1, 0, 5);
    click("novaigra");
    click("Pocetak");
    check();
    EXPECT_EQ(g().Bankrupt[1], 0);
    EXPECT_EQ(g().Cash[1], 3500);
    EXPECT_TRUE(c("Baci_kocke").visible());
    EXPECT_TRUE(c("Igracx", 0).visible());
}

} // namespace
} // namespace vz::test

namespace vz::test {
namespace {

// Games played with the dice and the real walks, checked after every step.
using PlayedGame = BusinessGame;

TEST_F(PlayedGame, TwoPlayersPlayToTheEndUnderClassicRules) {
    startUp();
    click("pravila");
    click("Pocetak");
    roll(1, 2); // player 1 to Brazil (4)
    business(1, 4, 1);
    next();
    roll(2, 3); // player 2 to the Highway (6)
    business(2, 6, 1);
    next();
    EXPECT_EQ(g().Cash[1], 3440);
    EXPECT_EQ(g().Cash[2], 3300);

    // Player 1 holds the second group and builds three houses on each field, evenly.
    board("7:1 9:1 10:1");
    for (int round = 0; round < 3; ++round)
        for (int f : {7, 9, 10})
            business(1, f, 2);
    EXPECT_EQ(g().Buildings[10], 3);
    EXPECT_EQ(g().Cash[1], 3440 - 9 * 50);
    roll(3, 3); // doubles onto his own Japan (10), then on to the Current (13)
    roll(1, 2);
    EXPECT_EQ(g().Owner[13], kLanded);
    next();

    cash(2, 100);
    roll(1, 3); // player 2 onto Japan with three houses: 300 he cannot pay
    EXPECT_EQ(g().Debt[1][2], 300);
    EXPECT_EQ(message(), " Pay a rent of 300 to the player Player 1.");
    next();
    EXPECT_EQ(message(), " Pay debts!");
    EXPECT_EQ(g().CurrentPlayer, 2);
    business(2, 6, 4); // the mortgage brings 100: still short
    EXPECT_EQ(g().Debt[1][2], 300);
    EXPECT_EQ(c("Dug_l").caption(), " 300");
    const Money before = g().Cash[1];
    business(2, 0, 5);
    EXPECT_EQ(g().Cash[1], before + 300);
    for (int p = 1; p <= 2; ++p)
        EXPECT_FALSE(c("Picture1", p).enabled());
    EXPECT_FALSE(c("Baci_kocke").visible());
    EXPECT_FALSE(c("Slijedeci").visible());
}

TEST_F(PlayedGame, ThreePlayersTheLastJailTurnOfABankruptDoesNotHoldTheGame) {
    startGame(3);
    roll(1, 4); // player 1 to the Highway (6)
    business(1, 6, 1);
    next();
    roll(2, 3); // player 2 onto it: 25 rent
    EXPECT_EQ(g().Cash[1], 3000 - 200 + 25);
    EXPECT_EQ(g().Cash[2], 3000 - 25);
    next();

    // Player 3 sits in jail and fails his last roll: he must buy his way out first.
    Vendaria& v = g();
    v.Position[3] = 11;
    v.JailTurns[3] = 2;
    roll(1, 2);
    EXPECT_EQ(v.JailTurns[3], 1);
    EXPECT_EQ(c("Picture1", 3).get(player_panel::kJailText), "# 0");
    next();
    EXPECT_EQ(message(), " Player Player 3 has to go out from the jail!");
    business(3, 0, 5); // he gives up instead, and the turn passes at once
    EXPECT_EQ(v.CurrentPlayer, 1);
    EXPECT_TRUE(c("Baci_kocke").visible());

    // A press of the next button before the armed walk begins is refused; the walk then
    // takes the roller's token where his dice sent it.
    fakes.random.pushDice(2, 3);
    click("Baci_kocke");
    int beepsBefore = beeps();
    next();
    EXPECT_EQ(beeps(), beepsBefore + 1);
    EXPECT_EQ(v.CurrentPlayer, 1);
    finishWalks();
    check();
    EXPECT_EQ(v.Position[1], 11);
    EXPECT_EQ(c("Igracx", 0).left(), v.SlotX[1][11]);
    EXPECT_EQ(v.Position[2], 6);

    for (int expected : {2, 1, 2}) { // player 3 never has the turn again
        next();
        EXPECT_EQ(v.CurrentPlayer, expected);
        roll(1, 2);
    }
}

} // namespace
} // namespace vz::test
