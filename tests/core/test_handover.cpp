// Handing the turn on, its two refusals, paying debts in creditor order, and a bankrupt
// player who holds the turn only as long as something else blocks it.
#include "business_fixture.h"

namespace vz::test {
namespace {

using Handover = BusinessGame;

TEST_F(Handover, TheTurnPassesToTheNextPlayerNotBankrupt) {
    play(3);
    business(2, 0, 5); // player 2 goes bankrupt
    turnOf(1);
    g().DoublesCount = 2;
    c("Picture2").set(dice_panel::kFirstDiePicture, {Store::DieFace, 3});
    c("Picture2").set(dice_panel::kSecondDiePicture, {Store::DieFace, 4});
    g().Message(" something");
    openMenu(3);
    for (int expected : {3, 1, 3}) {
        next();
        EXPECT_EQ(g().CurrentPlayer, expected);
        EXPECT_EQ(c("Picture2").picture(), (Picture{Store::Token, expected}));
        EXPECT_EQ(c("Picture2").get(dice_panel::kCurrentName), " Player " + std::to_string(expected));
        EXPECT_TRUE(c("Picture2").get(dice_panel::kFirstDiePicture).empty());
        EXPECT_TRUE(c("Picture2").get(dice_panel::kSecondDiePicture).empty());
        EXPECT_EQ(g().DoublesCount, 0);
        EXPECT_TRUE(c("Baci_kocke").visible());
        EXPECT_FALSE(c("Slijedeci").visible());
        EXPECT_FALSE(c("Posao_podloga").visible());
        EXPECT_EQ(message(), "");
        c("Baci_kocke").setVisible(false); // as the next roll would
        c("Slijedeci").setVisible(true);
    }
}

TEST_F(Handover, RefusedWhileAnybodyOwesOrTheCurrentPlayerMustLeaveJail) {
    struct Case {
        bool debt; // else the jail counter at 1
        int language;
        const char* message;
    };
    const Case cases[] = {
        {true, 0, " Pay debts!"},
        {true, 1, " Prethodno netko od igrača mora vratiti dug!"},
        {false, 0, " Player Player 1 has to go out from the jail!"},
        {false, 1, " Igrač Player 1 prvo mora izaći iz zatvora!"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.message);
        play(3);
        turnOf(1);
        c("Combo1").setListIndex(t.language); // the message follows the language at the moment it is shown
        if (t.debt)
            g().Debt[0][3] = 10; // somebody else's debt blocks the current player too
        else
            g().JailTurns[1] = 1;
        int before = beeps();
        next();
        EXPECT_EQ(message(), t.message);
        EXPECT_EQ(beeps(), before + 1);
        EXPECT_EQ(g().CurrentPlayer, 1);
        EXPECT_TRUE(c("Slijedeci").visible());
        EXPECT_FALSE(c("Baci_kocke").visible());
    }
}

TEST_F(Handover, DebtsArePaidInCreditorOrderAsFarAsCashCovers) {
    play(3);
    cash(2, 150);
    g().Debt[0][2] = 200;
    g().Debt[1][2] = 100;
    g().Message(" something");
    g().SettleDebts(2);
    check();
    EXPECT_EQ(g().Cash[2], 50);
    EXPECT_EQ(g().Capital[2], 50);
    EXPECT_EQ(g().Debt[0][2], 200); // too big for the cash: skipped, the smaller one paid
    EXPECT_EQ(g().Debt[1][2], 0);
    EXPECT_EQ(g().Cash[1], 3100);
    EXPECT_EQ(c("Picture1", 1).get(player_panel::kCapitalText), " 3100");
    EXPECT_EQ(c("Picture1", 2).get(player_panel::kCapitalText), " 50");
    EXPECT_EQ(message(), "");
    // Paying opened the debtor's menu, showing what is left to pay.
    EXPECT_TRUE(c("Posao_podloga").visible());
    EXPECT_EQ(g().MenuPlayer, 2);
    EXPECT_EQ(c("Dug_l").caption(), " 200");
}

TEST_F(Handover, ADebtToABankruptCreditorLeavesTheGame) {
    play(3);
    business(1, 0, 5);
    g().Debt[1][2] = 100;
    g().SettleDebts(2);
    check();
    EXPECT_EQ(g().Cash[2], 2900);
    EXPECT_EQ(g().Capital[2], 2900);
    EXPECT_EQ(g().Cash[1], 0);
    EXPECT_EQ(g().Capital[1], 0);
    EXPECT_EQ(c("Picture1", 1).get(player_panel::kCapitalText), " 0");
}

TEST_F(Handover, NoMenuOpensWhenADebtIsPaidWhileAWalkIsPending) {
    play(2);
    g().Debt[0][1] = 10;
    c("Timer1").setInterval(kWalkInterval);
    g().SettleDebts(1);
    EXPECT_EQ(g().Debt[0][1], 0);
    EXPECT_FALSE(c("Posao_podloga").visible());
}

// A bankrupt current player whose hand-over was refused keeps the turn only until the
// refusal's cause is gone; he never rolls.
TEST_F(Handover, ABankruptPlayerPassesTheTurnOnceTheDebtsArePaid) {
    play(3);
    board("38:3 40:3");
    cash(3, 0);
    g().Debt[1][3] = 300;
    turnOf(1);
    int before = beeps();
    business(1, 0, 5);
    EXPECT_EQ(message(), " Pay debts!"); // the hand-over of the bankruptcy is refused
    EXPECT_EQ(beeps(), before + 1);
    EXPECT_EQ(g().CurrentPlayer, 1);

    business(3, 40, 4); // player 3 mortgages for 200: not enough yet
    EXPECT_EQ(g().CurrentPlayer, 1);
    business(3, 38, 4); // and 38 for 175: now the 300 is paid
    EXPECT_EQ(g().Debt[1][3], 0);
    EXPECT_EQ(g().Cash[3], 75);
    EXPECT_EQ(g().Cash[1], 0); // a bankrupt creditor receives nothing
    EXPECT_EQ(g().CurrentPlayer, 2);
    EXPECT_TRUE(c("Baci_kocke").visible());
    EXPECT_FALSE(c("Slijedeci").visible());
    EXPECT_EQ(c("Picture2").get(dice_panel::kCurrentName), " Player 2");
}

TEST_F(Handover, ABankruptPlayerPassesTheTurnWhenTheLastDebtorGoesBankruptToo) {
    play(4);
    g().Debt[0][3] = 5000;
    turnOf(1);
    business(1, 0, 5);
    EXPECT_EQ(g().CurrentPlayer, 1);
    business(3, 0, 5); // the debt goes with player 3
    EXPECT_EQ(g().CurrentPlayer, 2);
    EXPECT_TRUE(c("Baci_kocke").visible());
}

TEST_F(Handover, TheLastJailTurnDoesNotHoldABankruptPlayer) {
    play(3);
    turnOf(1);
    g().JailTurns[1] = 1;
    business(1, 0, 5);
    EXPECT_EQ(g().CurrentPlayer, 2);
    EXPECT_TRUE(c("Baci_kocke").visible());
    // A player in the last jail turn who is not bankrupt is still held.
    g().JailTurns[2] = 1;
    turnOf(2);
    next();
    EXPECT_EQ(g().CurrentPlayer, 2);
}

TEST_F(Handover, WhenEverybodyIsBankruptNobodyPlaysOn) {
    play(2);
    board("2:2m");
    cash(2, 0); // player 2 has no capital, so player 1's bankruptcy does not end the game
    turnOf(1);
    business(1, 0, 5);
    EXPECT_EQ(g().CurrentPlayer, 2);
    EXPECT_TRUE(c("Baci_kocke").visible());
    business(2, 0, 5); // the search for a next player ends, and so does the game
    for (int p = 1; p <= 2; ++p)
        EXPECT_FALSE(c("Picture1", p).enabled());
    EXPECT_FALSE(c("Baci_kocke").visible());
    EXPECT_FALSE(c("Slijedeci").visible());
}

} // namespace
} // namespace vz::test
