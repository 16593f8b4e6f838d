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
    EXPECT_EQ(c("Picture1", 1).kapitalLl(), " 0");
    EXPECT_FALSE(c("Picture1", 1).enabled());
    EXPECT_FALSE(c("Igracx", 0).visible());
    EXPECT_EQ(g().Cash[2], 2500 + 120);
    EXPECT_EQ(c("Picture1", 2).kapitalLl(), " 2620");
    EXPECT_EQ(g().Cash[4], 0); // no capital: receives nothing
    for (int k = 0; k <= 4; ++k) EXPECT_EQ(debt[k][1], 0) << k;
    EXPECT_EQ(debt[1][3], 25);
    for (int f : {7, 9, 10, 12, 16}) {
        SCOPED_TRACE(f);
        EXPECT_EQ(g().Owner[f], 0);
        EXPECT_EQ(g().Mortgaged[f], 0);
        EXPECT_EQ(g().Buildings[f], 0);
        EXPECT_EQ(c("Vlasnik", f).picture(), (Picture{Store::VlasnikIm, 0}));
        EXPECT_EQ(c("Hipoteka", f).picture(), (Picture{Store::HipotIm, 0}));
    }
    EXPECT_EQ(c("Objekti", 9).picture(), (Picture{Store::ObjektiH, 0}));
    EXPECT_EQ(c("Vlasnik_ID").picture(), (Picture{Store::VlasnikIm, 0}));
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
    business(1, 0, 5);
    EXPECT_EQ(g().CurrentPlayer, 2);
    for (int p = 1; p <= 2; ++p) EXPECT_FALSE(c("Picture1", p).enabled()) << p;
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
    for (int p = 1; p <= 4; ++p) EXPECT_FALSE(c("Picture1", p).enabled()) << p;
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
