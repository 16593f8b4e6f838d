// The businesses of the player's menu: what each costs and brings, purchases at any agreed
// amount, exchanges, sales to a player in debt, leaving jail, and OK with nothing chosen.
#include "business_fixture.h"

namespace vz::test {
namespace {

using Business = BusinessGame;

// Each case lays a board from a string of field:owner pairs, with 'm' for mortgaged and 'b' plus a
// building count, runs one menu option on one field and checks the change in cash and capital. The
// figures show capital counting an owned field and each building at half their cost and a
// mortgaged field at nothing. Mortgaging field 38 (price 350) brings 175 and leaves capital
// unchanged. Unmortgaging field 13 (price 150) costs 75 plus a tenth, 82.5 paid as 82, so capital
// falls by 82 - 75 = 7.
TEST_F(Business, FiguresOfEachBusiness) {
    struct Case {
        const char* name;
        const char* board;
        int field, option;
        Money cash, capital; // change for player 1
        const char* after;   // the field after: owner, 'm' mortgaged, 'b' buildings
    };
    const Case cases[] = {
        {"unmortgage 150", "13:1m", 13, 1, -82, -7, "1"},
        {"unmortgage 400", "40:1m", 40, 1, -220, -20, "1"},
        {"mortgage 350", "38:1", 38, 4, +175, 0, "1m"},
        {"mortgage 60", "2:1", 2, 4, +30, 0, "1m"},
        {"fourth house, cost 200", "38:1b3 40:1b4", 38, 2, -200, -100, "1b4"},
        {"hotel, cost 200", "38:1b4 40:1b4", 40, 2, -200, -100, "1b5"},
        {"sell the hotel", "38:1b4 40:1b5", 40, 3, +100, 0, "1b4"},
        {"sell a house, cost 50", "2:1b1 4:1b1", 4, 3, +25, 0, "1"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        play(2, true);
        board(t.board);
        const Money cash0 = g().Cash[1], capital0 = g().Capital[1];
        business(1, t.field, t.option);
        EXPECT_EQ(g().Cash[1] - cash0, t.cash);
        EXPECT_EQ(g().Capital[1] - capital0, t.capital);
        // The field's state is rebuilt in the case's notation: owner, then 'm' if mortgaged, then
        // 'b' and the count if it has buildings, so "1b4" is owner 1 with four buildings and "1"
        // has none.
        std::string after = std::to_string(g().Owner[t.field]);
        if (g().Mortgaged[t.field]) after += "m";
        if (g().Buildings[t.field]) after += "b" + std::to_string(g().Buildings[t.field]);
        EXPECT_EQ(after, t.after);
        // The player's panel must show the new capital in the language module's number format.
        EXPECT_EQ(c("Picture1", 1).get(player_panel::kCapitalText), lang::numberText(g().Capital[1]));
        // The menu opens again, refreshed, with no field chosen.
        EXPECT_TRUE(c("Posao_podloga").visible());
        EXPECT_EQ(c("Odabir_terena").caption(), "");
        EXPECT_EQ(c("Gotovina_l").caption(), lang::numberText(g().Cash[1]));
    }
}

// The strip picture follows the building count. A hotel on 38 shows image 5 of the column store,
// and building then selling on 22 takes its row strip from 1 back to 0.
TEST_F(Business, BuildingsShowOnTheBoardStrips) {
    play(2, false);
    board("38:1b4 40:1 22:1 24:2 25:7");
    business(1, 38, 2);
    EXPECT_EQ(c("Objekti", 38).picture(), (Picture{Store::ColumnBuildings, 5}));
    business(1, 22, 2);
    EXPECT_EQ(c("Objekti", 22).picture(), (Picture{Store::RowBuildings, 1}));
    business(1, 22, 3);
    EXPECT_EQ(c("Objekti", 22).picture(), (Picture{Store::RowBuildings, 0}));
}

// Field 16 (price 200) starts with owner 7. With the offered price player 1 pays 200 and capital
// drops only 100, half the price. An empty box or "0" costs nothing, so capital rises by 100, and
// "350" costs 350 for a capital change of -250.
TEST_F(Business, BuyingTheFieldJustLandedOnForThePriceOrForAnyAmount) {
    struct Case {
        const char* typed; // nullptr: the amount offered
        Money cash, capital;
    };
    for (Case t : {Case{nullptr, -200, -100}, {"", 0, +100}, {"350", -350, -250}, {"0", 0, +100}}) {
        SCOPED_TRACE(t.typed ? t.typed : "price");
        play(2);
        board("16:7");
        turnOf(2);
        openMenu(1); // not player 1's turn and not his landing: the field is his to buy all the same
        choose(16);
        pick(1);
        if (t.typed) form.typeText(c("Cifra"), t.typed);
        ok();
        EXPECT_EQ(g().Owner[16], 1);
        EXPECT_EQ(g().Cash[1] - 3500, t.cash);
        EXPECT_EQ(g().Capital[1] - 3500, t.capital);
        EXPECT_EQ(c("Vlasnik", 16).picture(), (Picture{Store::OwnerMark, 1}));
    }
}

// Exactly the price leaves 0 in cash. One short keeps owner 7 and the cash, and adds one beep.
TEST_F(Business, APurchaseNeedsTheWholeAmountInCash) {
    for (Money cash : {200, 199}) {
        SCOPED_TRACE(cash);
        play(2);
        board("16:7");
        this->cash(1, cash);
        int before = beeps();
        business(1, 16, 1);
        const bool bought = cash == 200;
        EXPECT_EQ(g().Owner[16], bought ? 1 : 7);
        EXPECT_EQ(g().Cash[1], bought ? 0 : cash);
        EXPECT_EQ(beeps(), before + (bought ? 0 : 1));
        EXPECT_TRUE(c("Posao_podloga").visible()); // reopened either way, nothing chosen
        EXPECT_EQ(c("Odabir_terena").caption(), "");
    }
}

// Each player opens his own menu, picks the other's field and types 0, so both fields change hands
// and no cash moves. Capital shifts by half the prices: player 1 gains 400 / 2 = 200 and loses 60
// / 2 = 30.
TEST_F(Business, TwoPlayersExchangeFieldsForNothing) {
    play(2);
    board("2:1 40:2");
    const Money capital1 = g().Capital[1], capital2 = g().Capital[2];
    for (auto [buyer, field] : {std::pair{1, 40}, {2, 2}}) {
        openMenu(buyer);
        choose(field);
        pick(1);
        form.typeText(c("Cifra"), "0");
        ok();
    }
    EXPECT_EQ(g().Owner[40], 1);
    EXPECT_EQ(g().Owner[2], 2);
    EXPECT_EQ(g().Cash[1], 3500);
    EXPECT_EQ(g().Cash[2], 3500);
    EXPECT_EQ(g().Capital[1] - capital1, 200 - 30);
    EXPECT_EQ(g().Capital[2] - capital2, 30 - 200);
}

// Field 20 passes to player 1 still mortgaged, and its owner, 2, receives the payment. Capital
// equals cash on both sides, as a mortgaged field adds nothing to capital.
TEST_F(Business, AMortgagedFieldChangesHandsMortgaged) {
    play(2);
    board("20:2m");
    business(1, 20, 1); // 5 % of 200
    EXPECT_EQ(g().Owner[20], 1);
    EXPECT_EQ(g().Mortgaged[20], 1);
    EXPECT_EQ(g().Cash[1], 3490);
    EXPECT_EQ(g().Capital[1], 3490);
    EXPECT_EQ(g().Cash[2], 3510);
    EXPECT_EQ(g().Capital[2], 3510);
    EXPECT_EQ(c("Hipoteka", 20).picture(), (Picture{Store::MortgageMark, 1}));
}

// Player 2 has 10 in cash and debts of 300 in row 0 and 100 in row 3 of Debt. The 500 he gets for
// field 38 settles both debts, leaving 10 + 500 - 400 = 110, and player 3 gains the 100 (3000 to
// 3100). The buyer's capital gains 175, half of 350.
TEST_F(Business, ASellerInDebtIsPaidFirstAndSettlesFromTheSale) {
    play(3);
    board("38:2");
    cash(2, 10);
    g().Debt[0][2] = 300;
    g().Debt[3][2] = 100;
    openMenu(1);
    choose(38);
    pick(1);
    form.typeText(c("Cifra"), "500");
    ok();
    EXPECT_EQ(g().Owner[38], 1);
    EXPECT_EQ(g().Cash[1], 3000 - 500);
    EXPECT_EQ(g().Capital[1], 3000 - 500 + 175);
    EXPECT_EQ(g().Cash[2], 10 + 500 - 300 - 100);
    EXPECT_EQ(g().Capital[2], g().Cash[2]);
    EXPECT_EQ(g().Debt[0][2], 0);
    EXPECT_EQ(g().Debt[3][2], 0);
    EXPECT_EQ(g().Cash[3], 3100);
    EXPECT_EQ(c("Picture1", 3).get(player_panel::kCapitalText), " 3100");
    // The seller's settlement opened his menu; the buyer's menu is the one open at the end.
    EXPECT_EQ(g().MenuPlayer, 1);
    EXPECT_EQ(c("Ime_l").caption(), " Player 1");
}

// With no field chosen, OK pays player 1's debt of 100 from his cash (3500 to 3400) and hides the
// menu instead of reopening it.
TEST_F(Business, OkWithNothingChosenSettlesDebtsAndClosesTheMenu) {
    play(2);
    g().Debt[0][1] = 100;
    openMenu(1);
    ok();
    EXPECT_EQ(g().Debt[0][1], 0);
    EXPECT_EQ(g().Cash[1], 3400);
    EXPECT_EQ(c("Picture1", 1).get(player_panel::kCapitalText), " 3400");
    EXPECT_FALSE(c("Posao_podloga").visible());
}

// Option 6 on field 0 releases a jailed player. A licence is spent first and no cash moves;
// without one he pays 50 from both cash and capital.
TEST_F(Business, LeavingJailCostsFiftyOrTheLicence) {
    play(2);
    turnOf(2);
    g().JailTurns[1] = 3;
    g().JailLicence[1] = 1;
    c("Picture1", 1).set(player_panel::kJailText, "# 2");
    business(1, 0, 6);
    EXPECT_EQ(g().JailTurns[1], 0);
    EXPECT_EQ(g().JailLicence[1], 0);
    EXPECT_EQ(g().Cash[1], 3500);
    EXPECT_EQ(c("Picture1", 1).get(player_panel::kJailText), "");
    EXPECT_EQ(c("Timer1").interval(), 0); // not his turn: free, but the token stays
    EXPECT_TRUE(c("Posao_podloga").visible());

    g().JailTurns[1] = 2;
    business(1, 0, 6);
    EXPECT_EQ(g().JailTurns[1], 0);
    EXPECT_EQ(g().Cash[1], 3450);
    EXPECT_EQ(g().Capital[1], 3450);
}

// With one jail turn left, leaving starts the walk of this turn's dice at once. From field 11 with
// a sum of 7 the target is 18, the first step is field 12 along the turn-axis entry for 12, and
// the token starts at slot 1 of field 11. While Timer1 drives the walk, the message is cleared and
// all four panels and the board's buttons are disabled.
TEST_F(Business, TheLastJailTurnWalksOutAtOnceByThisTurnsDice) {
    play(2);
    g().Position[1] = 11;
    g().JailTurns[1] = 1;
    g().DiceSum = 7;
    g().Message(" something");
    business(1, 0, 6);
    EXPECT_EQ(g().JailTurns[1], 0);
    EXPECT_EQ(g().Cash[1], 3450);
    EXPECT_EQ(g().Position[1], 18);
    EXPECT_EQ(g().WalkPosition[1], 12);
    EXPECT_EQ(g().WalkDirection, 1);
    EXPECT_EQ(g().WalkAxis, g().TurnAxis[0][12]);
    EXPECT_EQ(g().TokenX[1], g().SlotX[1][11]);
    EXPECT_EQ(g().TokenY[1], g().SlotY[1][11]);
    EXPECT_EQ(c("Timer1").interval(), kWalkInterval);
    EXPECT_FALSE(c("Posao_podloga").visible()); // no reopening while the walk is pending
    EXPECT_EQ(message(), "");
    for (int p = 1; p <= 4; ++p)
        EXPECT_FALSE(c("Picture1", p).enabled()) << p;
    for (const char* b : {"Picture2", "novaigra", "pomocic", "Baci_kocke", "Slijedeci"})
        EXPECT_FALSE(c(b).enabled()) << b;
}

} // namespace
} // namespace vz::test
