// The two card decks: every card of both, the order of the decks, and a chain of landings.
#include "turn_fixture.h"

#include "lang/texts.h"

namespace vz::test {
namespace {

using Cards = TurnFixture;

// The message of the cards that send the token to field 1. Both such cases end at 3700, the 200
// bonus on top of 3500.
const std::string kLandingBonus = " You've passed through the 'Go' and have got 200 from the bank.";

// Each case puts one card on top of its deck, sets player 1's cash and walks him onto a card
// field, then checks where the card left him and that the card went under the deck. A3 on 23 moves
// back to 20, but on 8 it moves back to 5 and costs 200 there. A9 with 149 of its 150 leaves the
// cash untouched and records a debt of 150. The buildings case costs 100 for the hotel on 12 plus
// 25 for each of six houses, 250 in all.
TEST_F(Cards, EveryCardOfBothDecks) {
    // clang-format off
    struct Case {
        char deck;
        int card, field;
        Money cash;
        int position, jailTurns, licence;
        std::string message;
        bool buildings = false; // a hotel and twice three houses of his own
        Money startCash = 3500;
        Money debt = 0;
    } cases[] = {
        {'A', 1, 8, 3485, 8, 0, 0, " Penalty: 15 for a driving without a license."},
        {'A', 2, 23, 3480, 23, 0, 0, " You spent 20 in the discotheque."},
        {'A', 3, 23, 3500, 20, 0, 0, " Go three steps backward."},
        {'A', 3, 8, 3300, 5, 0, 0, " Pay 200 for the property tax."},
        {'A', 4, 37, 3500, 37, 0, 0, " You have to pay for a reparation, for each house 25, for each hotel 100."},
        {'A', 4, 37, 3250, 37, 0, 0, " You have to pay for a reparation, for each house 25, for each hotel 100.", true},
        {'A', 5, 8, 3600, 8, 0, 0, " You've won 100 in a lottery."},
        {'A', 6, 23, 3650, 23, 0, 0, " Profit of 150 from your shares."},
        {'A', 7, 8, 3500, 36, 0, 0, " Go to the airport."},
        {'A', 8, 37, 3500, 11, 4, 0, " Go to the jail without going through the 'Go'."},
        {'A', 9, 8, 3350, 8, 0, 0, " Wedding in a family. Costs 150."},
        {'A', 9, 8, 0, 8, 0, 0, " Wedding in a family. Costs 150.", false, 150},
        {'A', 9, 8, 149, 8, 0, 0, " Wedding in a family. Costs 150.", false, 149, 150},
        {'A', 10, 8, 3500, 25, 0, 0, " A trip to Germany."},
        {'A', 11, 23, 3500, 38, 0, 0, " Go to USA."},
        {'A', 12, 37, 3500, 37, 0, 1, " You've got the license for a free exit from the jail."},
        {'A', 13, 8, 3500, 12, 0, 0, " A trip to Denmark."},
        {'A', 14, 8, 3700, 1, 0, 0, kLandingBonus},
        {'B', 1, 18, 3550, 18, 0, 0, " You've got 50 from your bank."},
        {'B', 2, 34, 3500, 34, 0, 0, " You have to pay for the highway, for each house 25, for each hotel 100."},
        {'B', 2, 34, 3250, 34, 0, 0, " You have to pay for the highway, for each house 25, for each hotel 100.", true},
        {'B', 3, 18, 3450, 18, 0, 0, " Pay 50 for your assurance."},
        {'B', 4, 34, 3490, 34, 0, 0, " The bill from the restaurant is 10."},
        {'B', 5, 18, 3510, 18, 0, 0, " You've got the second prize, 10 in the car race."},
        {'B', 6, 3, 3500, 2, 0, 0, " Go back to Haiti."},
        {'B', 7, 18, 3700, 1, 0, 0, kLandingBonus},
        {'B', 8, 34, 3600, 34, 0, 0, " You've got 100 from a heritage of your cousin."},
        {'B', 9, 18, 3500, 18, 0, 1, " You've got the license for free exit from the jail."},
        {'B', 10, 34, 3450, 34, 0, 0, " Pay 50 for a doctor."},
        {'B', 11, 34, 3500, 11, 4, 0, " Go directly to the jail without going through the 'Go'."},
        {'B', 12, 18, 3550, 18, 0, 0, " You've sold your shares for a 50."},
        {'B', 13, 34, 3470, 34, 0, 0, " You've lost 30 in a casino."},
        {'B', 14, 18, 3600, 18, 0, 0, " You've won 100 in a lottery."},
    };
    // clang-format on
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.deck << k.card << " on " << k.field);
        startGame(2);
        Vendaria& v = g();
        std::array<int, 15>& deck = k.deck == 'A' ? v.DeckA : v.DeckB;
        putOnTop(deck, k.card);
        // The card below the one put on top. Once the top card goes under, this one must be on
        // top.
        const int next = deck[2];
        board("$1=" + std::to_string(k.startCash));
        if (k.buildings) board("12:1b5 14:1b3 15:1b3 22:2b4"); // 22 is not his: no repair
        // Holdings are the part of capital that is not cash, so the capital check shows that a
        // card changes only cash.
        const Money holdings = v.Capital[1] - v.Cash[1];
        if (k.field == 3)
            walkFrom(1, 2); // the only roll onto field 3 that does not pass field 40
        else
            walkFrom(k.field - 4, 4);

        EXPECT_EQ(cash(1), k.cash);
        EXPECT_EQ(v.Capital[1], k.cash + holdings);
        EXPECT_EQ(v.Debt[0][1], k.debt);
        EXPECT_EQ(v.Position[1], k.position);
        // The token must stand at player 1's slot of his final field, also after a card has moved
        // him.
        EXPECT_EQ(tokenAt(1), (std::pair<double, double>(v.SlotX[1][k.position], v.SlotY[1][k.position])));
        EXPECT_EQ(v.JailTurns[1], k.jailTurns);
        EXPECT_EQ(v.JailLicence[1], k.licence);
        EXPECT_EQ(message(), k.message);
        EXPECT_EQ(deck[14], k.card); // under the deck
        EXPECT_EQ(deck[1], next);
    }
}

// Fourteen draws from field 23 show the dealt cards from index 1 to 14, each going under the deck.
// After a full round the deck is back in its dealt order, and the next draw is the first card
// again, now in language 1.
TEST_F(Cards, ADeckRunsThroughItsOrderAndStartsAgain) {
    Vendaria& v = g();
    const std::array<int, 15> dealt = v.DeckA;
    for (int draw = 1; draw <= 14; ++draw) {
        SCOPED_TRACE(draw);
        standOn(1, 23);
        c("Timer1").setInterval(0);
        v.DrawCardA();
        EXPECT_EQ(message(), lang::cardText('A', dealt[draw], 0));
    }
    EXPECT_EQ(v.DeckA, dealt);
    croatian(); // the text follows the language of the moment it is shown
    standOn(1, 23);
    v.DrawCardA();
    EXPECT_EQ(message(), lang::cardText('A', dealt[1], 1));
}

// Card A3 takes the token from 37 back to 34, which draws from deck B: B1 adds 50 to 3500. Both
// cards end under their decks, and field 34 stays unownable.
TEST_F(Cards, ThreeStepsBackFromField37DrawsFromTheOtherDeck) {
    Vendaria& v = g();
    putOnTop(v.DeckA, 3);
    putOnTop(v.DeckB, 1);
    walkFrom(33, 4);
    EXPECT_EQ(v.Position[1], 34);
    EXPECT_EQ(cash(1), 3550);
    EXPECT_EQ(message(), " You've got 50 from your bank.");
    EXPECT_EQ(v.DeckA[14], 3);
    EXPECT_EQ(v.DeckB[14], 1);
    EXPECT_EQ(v.Owner[34], kNotOwnable);
}

} // namespace
} // namespace vz::test
