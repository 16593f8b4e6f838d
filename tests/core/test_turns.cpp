// Whole turns of two, three and four players, from the dice to the hand-over: every kind of
// field, the kinds of cards, doubles, the jail, debts, business in between and the end of a
// game, with the money, places and messages after every step and the game's invariants
// checked throughout. Also what a press between a roll and its walk may do.
#include "turn_fixture.h"

#include "game/invariants.h"

#include <vector>

namespace vz::test {
namespace {

const std::string kJailed3 = " To the jail! A player threw 3 times the same dices!";

// One step of a game.
struct Step {
    char act;                // 'r' roll, 'n' the next button, 'm' a business in a player's menu
    int who;                 // r: the player rolling; n: the player to move afterwards; m: the menu's player
    int a, b;                // r: the dice; m: the field (0 for none) and the business 1..6
    int field;               // r: where the token stands afterwards
    std::vector<Money> cash; // afterwards, players 1, 2, ...
    std::string message;     // the message bar afterwards
};

class ScriptedGame : public TurnFixture {
  protected:
    // A game of `players` players from a board (board_text.h), players 1, 2, ... holding
    // `cash`.
    void arrange(int players, const std::string& fields, std::vector<Money> cash = {}) {
        startGame(players);
        std::string text = fields;
        for (std::size_t p = 1; p <= cash.size(); ++p)
            text += " $" + std::to_string(p) + "=" + std::to_string(cash[p - 1]);
        board(text);
    }

    // The decks' top cards, in the order they will be drawn.
    void stack(std::array<int, 15>& deck, std::initializer_list<int> cards) {
        std::vector<int> order(cards);
        for (auto it = order.rbegin(); it != order.rend(); ++it)
            putOnTop(deck, *it);
    }

    void play(const std::vector<Step>& script) {
        Vendaria& v = g();
        int n = 0;
        for (const Step& s : script) {
            ++n;
            SCOPED_TRACE(testing::Message() << "step " << n << " (" << s.act << " " << s.who << ")");
            switch (s.act) {
            case 'r':
                ASSERT_EQ(v.CurrentPlayer, s.who);
                roll(s.a, s.b);
                EXPECT_EQ(v.Position[s.who], s.field);
                EXPECT_EQ(tokenAt(s.who),
                          (std::pair<double, double>(v.SlotX[s.who][s.field], v.SlotY[s.who][s.field])));
                break;
            case 'n':
                click("Slijedeci");
                EXPECT_EQ(v.CurrentPlayer, s.who);
                break;
            case 'm':
                click("Picture1", s.who);
                if (s.a > 0) form.click(form.find("Zastava", s.a) ? c("Zastava", s.a) : c("Nezastava", s.a));
                click("Posao_op", s.b);
                click("Prihvati_p");
                finishWalks(); // leaving the jail walks out at once
                break;
            }
            for (std::size_t p = 1; p <= s.cash.size(); ++p)
                EXPECT_EQ(cash(p), s.cash[p - 1]) << "player " << p;
            EXPECT_EQ(message(), s.message);
            if (auto broken = CheckInvariants(v)) ADD_FAILURE() << *broken;
        }
    }
};

TEST_F(ScriptedGame, TwoPlayers) {
    // Player 2 starts poor, with the pair of group 1; player 1 has two transports and a utility.
    arrange(2, "2:2 4:2 6:1 16:1 13:1", {3500, 150});
    stack(g().DeckB, {3});
    // clang-format off
    play({
        {'r', 1, 1, 2, 4, {3492, 158}, " Pay a rent of 8 to the player Player 2."},
        {'n', 2, 0, 0, 0, {}, ""},
        {'r', 2, 1, 1, 3, {3492, 108}, " Pay 50 for your assurance."},
        {'r', 2, 1, 2, 6, {3542, 58}, " Player Player 1 has charged 50 for 2 facilities."},
        {'n', 1, 0, 0, 0, {}, ""},
        {'r', 1, 3, 3, 10, {3542, 58}, ""},
        {'m', 1, 10, 1, 0, {3422, 58}, ""}, // buys Japan, offered after the walk
        {'r', 1, 1, 2, 13, {3422, 58}, ""},
        {'n', 2, 0, 0, 0, {}, ""},
        {'r', 2, 3, 4, 13, {3442, 38}, " Pay 20 for the water and/or electricity to the player Player 1."},
        {'n', 1, 0, 0, 0, {}, ""},
        {'r', 1, 4, 5, 22, {3442, 38}, ""},
        {'n', 2, 0, 0, 0, {}, ""},
        {'r', 2, 1, 2, 16, {3442, 38}, " Player Player 1 has charged 50 for 2 facilities."}, // owed
        {'n', 2, 0, 0, 0, {3442, 38}, " Pay debts!"},
        {'m', 2, 2, 4, 0, {3492, 18}, ""}, // mortgages Haiti for 30: the debt is paid at once
        {'n', 1, 0, 0, 0, {}, ""},
        {'r', 1, 1, 3, 26, {3492, 18}, ""},
        {'n', 2, 0, 0, 0, {}, ""},
        {'r', 2, 6, 6, 28, {3492, 18}, ""},
        {'r', 2, 6, 5, 39, {3492, 18}, " Pay 100 for a luxury tax."}, // owed to the bank
        {'n', 2, 0, 0, 0, {}, " Pay debts!"},
        {'m', 2, 0, 5, 0, {3492, 0}, ""}, // bankrupt: his debt is gone and the game is over
    });
    // clang-format on
    EXPECT_EQ(g().CurrentPlayer, 1);
    EXPECT_EQ(beeps(), 2);
    EXPECT_FALSE(shown("Baci_kocke"));
    EXPECT_FALSE(shown("Slijedeci"));
    EXPECT_EQ(g().Owner[4], 0);
}

TEST_F(ScriptedGame, ThreePlayers) {
    arrange(3, "12:2 36:3");
    Vendaria& v = g();
    stack(v.DeckA, {7, 3, 12, 8});
    stack(v.DeckB, {14, 2, 7, 13});
    // clang-format off
    play({
        {'r', 1, 3, 4, 36, {2975, 3000, 3025}, " Player Player 3 has charged 25 for 1 facilities."}, // A7 from 8
        {'n', 2, 0, 0, 0, {}, ""},
        {'r', 2, 1, 1, 3, {2975, 3100, 3025}, " You've won 100 in a lottery."},
        {'r', 2, 2, 3, 5, {2975, 2900, 3025}, " Pay 200 for the property tax."}, // A3 from 8
        {'n', 3, 0, 0, 0, {}, ""},
        {'r', 3, 5, 6, 12, {2975, 2910, 3015}, " Pay a rent of 10 to the player Player 2."},
        {'n', 1, 0, 0, 0, {}, ""},
        {'r', 1, 1, 1, 38, {2975, 2910, 3015}, ""},
        {'r', 1, 1, 2, 1, {3175, 2910, 3015}, " You've passed through the 'Go' and have got 200 from the bank."},
        {'n', 2, 0, 0, 0, {}, ""},
        {'r', 2, 1, 2, 8, {3175, 2910, 3015}, " You've got the license for a free exit from the jail."},
        {'n', 3, 0, 0, 0, {}, ""},
        {'r', 3, 2, 4, 18, {3175, 2910, 3015},
         " You have to pay for the highway, for each house 25, for each hotel 100."}, // no buildings
        {'n', 1, 0, 0, 0, {}, ""},
        {'r', 1, 3, 4, 11, {3175, 2910, 3015}, " Go to the jail without going through the 'Go'."},
        {'n', 2, 0, 0, 0, {}, ""},
        {'r', 2, 5, 5, 1, {3175, 3110, 3015}, " You've passed through the 'Go' and have got 200 from the bank."},
        {'r', 2, 2, 3, 6, {3175, 3110, 3015}, ""},
        {'n', 3, 0, 0, 0, {}, ""},
        {'r', 3, 2, 6, 26, {3175, 3110, 3015}, ""},
        {'n', 1, 0, 0, 0, {}, ""},
        {'r', 1, 1, 2, 11, {3175, 3110, 3015}, ""}, // in the jail: # 2
        {'n', 2, 0, 0, 0, {}, ""},
        {'r', 2, 1, 3, 10, {3175, 3110, 3015}, ""},
        {'n', 3, 0, 0, 0, {}, ""},
        {'r', 3, 1, 3, 30, {3175, 3110, 3015}, ""},
        {'n', 1, 0, 0, 0, {}, ""},
        {'r', 1, 1, 2, 11, {3175, 3110, 3015}, ""}, // # 1
        {'n', 2, 0, 0, 0, {}, ""},
        {'r', 2, 1, 3, 14, {3175, 3110, 3015}, ""},
        {'n', 3, 0, 0, 0, {}, ""},
        {'r', 3, 1, 3, 34, {3175, 3110, 2985}, " You've lost 30 in a casino."},
        {'n', 1, 0, 0, 0, {}, ""},
        {'r', 1, 1, 2, 11, {3175, 3110, 2985}, ""}, // # 0: the last roll from the jail
        {'n', 1, 0, 0, 0, {}, " Player Player 1 has to go out from the jail!"},
        {'m', 1, 0, 6, 0, {3125, 3110, 2985}, ""}, // pays 50 and walks out by the last roll
        {'n', 2, 0, 0, 0, {}, ""},
    });
    // clang-format on
    EXPECT_EQ(v.Position[1], 14);
    EXPECT_EQ(v.JailTurns[1], 0);
    EXPECT_EQ(v.JailLicence[2], 1);
    EXPECT_EQ(beeps(), 1);
}

TEST_F(ScriptedGame, FourPlayers) {
    arrange(4, "2:1b5 4:1b3 12:2b2 14:2 15:2 13:4 29:4");
    Vendaria& v = g();
    stack(v.DeckA, {13, 3, 4});
    stack(v.DeckB, {6, 11});
    // clang-format off
    play({
        {'r', 1, 3, 3, 7, {2500, 2500, 2500, 2500}, ""},
        {'r', 1, 4, 4, 15, {2476, 2524, 2500, 2500}, " Pay a rent of 24 to the player Player 2."},
        {'r', 1, 5, 5, 11, {2476, 2524, 2500, 2500}, kJailed3},
        {'n', 2, 0, 0, 0, {}, ""},
        {'r', 2, 1, 2, 4, {2656, 2344, 2500, 2500}, " Pay a rent of 180 to the player Player 1."},
        {'n', 3, 0, 0, 0, {}, ""},
        {'r', 3, 6, 6, 13, {2656, 2344, 2400, 2600},
         " Pay 100 for the water and/or electricity to the player Player 4."},
        // A13 from 23 walks past the start field (200 on the way) to Denmark with 2 houses.
        {'r', 3, 4, 6, 12, {2656, 2494, 2450, 2600}, " Pay a rent of 150 to the player Player 2."},
        {'n', 4, 0, 0, 0, {}, ""},
        {'r', 4, 3, 4, 5, {2656, 2494, 2450, 2400}, " Pay 200 for the property tax."}, // A3 from 8
        {'n', 1, 0, 0, 0, {}, ""},
        {'r', 1, 1, 2, 11, {2656, 2494, 2450, 2400}, ""},
        {'n', 2, 0, 0, 0, {}, ""},
        {'r', 2, 6, 6, 16, {2656, 2494, 2450, 2400}, ""},
        {'r', 2, 4, 5, 25, {2656, 2494, 2450, 2400}, ""},
        {'n', 3, 0, 0, 0, {}, ""},
        {'r', 3, 1, 1, 14, {2656, 2514, 2430, 2400}, " Pay a rent of 20 to the player Player 2."},
        {'r', 3, 5, 6, 25, {2656, 2514, 2430, 2400}, ""},
        {'n', 4, 0, 0, 0, {}, ""},
        {'r', 4, 2, 3, 10, {2656, 2514, 2430, 2400}, ""},
        {'n', 1, 0, 0, 0, {}, ""},
        {'r', 1, 2, 2, 15, {2632, 2538, 2430, 2400}, " Pay a rent of 24 to the player Player 2."}, // out by doubles
        {'r', 1, 6, 4, 25, {2632, 2538, 2430, 2400}, ""},
        {'n', 2, 0, 0, 0, {}, ""},
        {'r', 2, 6, 6, 37, {2632, 2488, 2430, 2400},
         " You have to pay for a reparation, for each house 25, for each hotel 100."},
        {'r', 2, 1, 2, 40, {2632, 2488, 2430, 2400}, ""},
        {'n', 3, 0, 0, 0, {}, ""},
        {'r', 3, 4, 5, 2, {2882, 2488, 2180, 2400}, " Pay a rent of 250 to the player Player 1."}, // B6 from 34
        {'n', 4, 0, 0, 0, {}, ""},
        {'r', 4, 4, 4, 11, {2882, 2488, 2180, 2400}, " Go directly to the jail without going through the 'Go'."},
        {'r', 4, 1, 2, 11, {2882, 2488, 2180, 2400}, ""}, // doubles before: one roll from the jail
        {'n', 1, 0, 0, 0, {}, ""},
    });
    // clang-format on
    EXPECT_EQ(v.JailTurns[4], 3);
    EXPECT_EQ(c("Picture1", 4).get(player_panel::kJailText), "# 2");
    EXPECT_EQ(beeps(), 0);
}

TEST_F(ScriptedGame, NoPressBetweenARollAndItsWalkMovesTheWrongToken) {
    arrange(2, "");
    Vendaria& v = g();
    standOn(1, 1);
    press(1, 3); // not doubles: the next button is shown at once
    ASSERT_TRUE(shown("Slijedeci"));
    click("Slijedeci");
    EXPECT_EQ(v.CurrentPlayer, 1);
    EXPECT_EQ(beeps(), 1);
    finishWalks();
    EXPECT_EQ(v.Position[1], 5);
    EXPECT_EQ(tokenAt(1), (std::pair<double, double>(v.SlotX[1][5], v.SlotY[1][5])));
    EXPECT_EQ(v.Position[2], 1);
    EXPECT_EQ(tokenAt(2), (std::pair<double, double>(v.SlotX[2][1], v.SlotY[2][1])));
    EXPECT_EQ(cash(1), 3300);
    EXPECT_EQ(cash(2), 3500);

    // The walk to the jail after the third doubles is armed with the next button shown.
    click("Slijedeci");
    ASSERT_EQ(v.CurrentPlayer, 2);
    standOn(2, 21);
    press(1, 1);
    finishWalks();
    press(2, 2);
    finishWalks();
    press(3, 3);
    ASSERT_TRUE(shown("Slijedeci"));
    click("Slijedeci");
    EXPECT_EQ(v.CurrentPlayer, 2);
    finishWalks();
    EXPECT_EQ(v.Position[2], 11);
    EXPECT_EQ(tokenAt(2), (std::pair<double, double>(v.SlotX[2][11], v.SlotY[2][11])));
    EXPECT_EQ(tokenAt(1), (std::pair<double, double>(v.SlotX[1][5], v.SlotY[1][5])));
    click("Slijedeci");
    EXPECT_EQ(v.CurrentPlayer, 1);
}

} // namespace
} // namespace vz::test
