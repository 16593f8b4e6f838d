// The roll of the dice: refusals, the throw, the rolls of a turn, the jail counter and the
// rule of three doubles.
#include "turn_fixture.h"

namespace vz::test {
namespace {

using DiceRoll = TurnFixture;

TEST_F(DiceRoll, AnyOpenDebtRefusesTheRollOfEveryPlayerAndTouchesNothing) {
    Vendaria& v = g();
    v.Debt[0][2] = 1; // owed by the player who is not rolling
    board("7:7");     // offered to the player who stopped there
    v.Message(" earlier");
    press(3, 4);
    EXPECT_EQ(message(), " Pay debts!");
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(v.Owner[7], kLanded);
    EXPECT_TRUE(c("Picture2").get(dice_panel::kFirstDiePicture).empty());
    EXPECT_EQ(fakes.random.script.size(), 2u); // the dice were not thrown
    EXPECT_EQ(v.DoublesCount, 0);
    EXPECT_EQ(c("Timer1").interval(), 0);

    croatian();
    click("Baci_kocke");
    EXPECT_EQ(message(), " Prethodno netko od igrača mora vratiti dug!");
    EXPECT_EQ(beeps(), 2);
}

TEST_F(DiceRoll, ThrowShowsTheDiceAndArmsAForwardWalk) {
    // clang-format off
    struct Case {
        int from, a, b;
        int destination, firstStep;
        bool rollAgain;
    } cases[] = {
        {38, 3, 2, 3, 39, false}, // past field 40
        {1, 6, 6, 13, 2, true},
        {12, 1, 4, 17, 13, false},
    };
    // clang-format on
    for (const Case& k : cases) {
        SCOPED_TRACE(k.from);
        startGame(2);
        Vendaria& v = g();
        standOn(1, k.from);
        board("9:7"); // the offer of the last walk lapses with the roll
        v.Message(" earlier");
        press(k.a, k.b);
        EXPECT_EQ(v.Position[1], k.destination);
        EXPECT_EQ(v.WalkPosition[1], k.firstStep);
        EXPECT_EQ(v.WalkDirection, 1);
        EXPECT_EQ(v.WalkAxis, v.TurnAxis[0][k.firstStep]);
        EXPECT_EQ(v.DiceSum, k.a + k.b);
        EXPECT_EQ(v.Owner[9], 0);
        EXPECT_EQ(message(), "");
        EXPECT_EQ(c("Picture2").get(dice_panel::kFirstDiePicture), (Picture{Store::DieFace, k.a}));
        EXPECT_EQ(c("Picture2").get(dice_panel::kSecondDiePicture), (Picture{Store::DieFace, k.b}));
        EXPECT_EQ(c("Timer1").interval(), kWalkInterval);
        EXPECT_EQ(shown("Baci_kocke"), k.rollAgain);
        EXPECT_EQ(shown("Slijedeci"), !k.rollAgain);
        finishWalks();
        EXPECT_EQ(tokenAt(1),
                  (std::pair<double, double>(v.SlotX[1][k.destination], v.SlotY[1][k.destination])));
    }
}

TEST_F(DiceRoll, JailCounterOnARollFromTheJail) {
    // clang-format off
    struct Case {
        int before, a, b;
        int after;
        const char* mark;
        int position;
        bool rollAgain;
    } cases[] = {
        {4, 1, 2, 3, "# 2", 11, false}, {4, 2, 2, 0, "", 15, true},
        {3, 1, 2, 2, "# 1", 11, false}, {3, 3, 3, 0, "", 17, true},
        {2, 1, 2, 1, "# 0", 11, false}, {2, 4, 4, 0, "", 19, true},
    };
    // clang-format on
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.before << " " << k.a << "+" << k.b);
        startGame(2);
        Vendaria& v = g();
        standOn(1, 11);
        v.JailTurns[1] = k.before;
        roll(k.a, k.b);
        EXPECT_EQ(v.JailTurns[1], k.after);
        EXPECT_EQ(c("Picture1", 1).get(player_panel::kJailText), k.mark);
        EXPECT_EQ(v.Position[1], k.position);
        EXPECT_EQ(tokenAt(1), (std::pair<double, double>(v.SlotX[1][k.position], v.SlotY[1][k.position])));
        EXPECT_EQ(shown("Baci_kocke"), k.rollAgain);
        EXPECT_EQ(shown("Slijedeci"), !k.rollAgain);
    }
}

TEST_F(DiceRoll, ThirdDoublesWalkBackwardToTheJailWithoutTheBonus) {
    Vendaria& v = g();
    standOn(1, 29);
    roll(3, 3); // to 35
    roll(6, 6); // past the start field to 7: the landing pays 200
    EXPECT_EQ(v.Position[1], 7);
    EXPECT_EQ(cash(1), 3700);
    EXPECT_TRUE(shown("Baci_kocke"));

    press(1, 1);
    EXPECT_EQ(v.WalkDirection, -1);
    EXPECT_EQ(v.WalkPosition[1], 6);
    EXPECT_EQ(v.Position[1], 11);
    EXPECT_EQ(v.JailTurns[1], 4);
    EXPECT_EQ(c("Picture1", 1).get(player_panel::kJailText), "# 3");
    EXPECT_EQ(message(), " To the jail! A player threw 3 times the same dices!");
    finishWalks(); // backward through 1, 40, ... 12
    EXPECT_EQ(tokenAt(1), (std::pair<double, double>(9698, 698)));
    EXPECT_EQ(cash(1), 3700);
    EXPECT_EQ(message(), " To the jail! A player threw 3 times the same dices!");
    EXPECT_FALSE(shown("Baci_kocke"));
    EXPECT_TRUE(shown("Slijedeci"));
}

TEST_F(DiceRoll, TheGoToJailFieldInADoublesTurnLeavesOneRollFromTheJail) {
    Vendaria& v = g();
    standOn(1, 21);
    roll(5, 5); // to 31, and back to the jail
    EXPECT_EQ(v.Position[1], 11);
    EXPECT_EQ(v.JailTurns[1], 4);
    ASSERT_TRUE(shown("Baci_kocke"));
    roll(1, 2);
    EXPECT_EQ(v.JailTurns[1], 3);
    EXPECT_EQ(v.Position[1], 11);
    EXPECT_TRUE(shown("Slijedeci"));

    // Doubles, then doubles onto the go-to-jail field, then doubles in the jail: the third
    // doubles free the player and send him back at once; the token stays where it is.
    startGame(2);
    standOn(1, 17);
    roll(2, 2); // 21
    roll(5, 5); // 31, to the jail
    ASSERT_EQ(v.DoublesCount, 2);
    press(3, 3);
    EXPECT_EQ(v.JailTurns[1], 4);
    EXPECT_EQ(c("Picture1", 1).get(player_panel::kJailText), "# 3");
    EXPECT_EQ(message(), " To the jail! A player threw 3 times the same dices!");
    int waitsBefore = fakes.pump.waits;
    finishWalks();
    EXPECT_EQ(fakes.pump.waits, waitsBefore); // no step taken
    EXPECT_EQ(v.Position[1], 11);
    EXPECT_EQ(tokenAt(1), (std::pair<double, double>(9698, 698)));
    EXPECT_TRUE(shown("Slijedeci"));
}

} // namespace
} // namespace vz::test
