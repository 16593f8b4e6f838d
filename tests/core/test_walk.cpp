// The token's walk: its path and pace, the start-field bonus on the way, the controls it
// holds while it runs, and what may happen while it waits between two steps.
#include "turn_fixture.h"

#include <algorithm>

namespace vz::test {
namespace {

using Walk = TurnFixture;
using Spot = std::pair<double, double>;

const std::string kWalkBonus = " You've got 200 for the going through the 'Go' from the bank.";
const std::string kLandingBonus = " You've passed through the 'Go' and have got 200 from the bank.";

TEST_F(Walk, RoundTheCornerOneStepOf192AtATimeEach25ms) {
    standOn(1, 10);
    std::vector<Spot> path;
    std::vector<std::int64_t> waitedAt;
    fakes.pump.onWait = [&] {
        path.push_back(tokenAt(1));
        waitedAt.push_back(fakes.clock.now);
    };
    roll(1, 1); // 10 -> 12
    // Right into the corner spot of field 11, down onto it, right to the line of the right
    // edge, down to field 12's spot.
    // clang-format off
    const std::vector<Spot> expected = {
        {9304, 288},  {9496, 288},  {9698, 288},  {9698, 480},  {9698, 698},  {9986, 698},
        {9986, 890},  {9986, 1082}, {9986, 1274}, {9986, 1466}, {9986, 1784},
    };
    // clang-format on
    EXPECT_EQ(path, expected);
    for (std::size_t i = 1; i < waitedAt.size(); ++i)
        EXPECT_EQ(waitedAt[i] - waitedAt[i - 1], 25000) << i;
    EXPECT_EQ(tokenAt(1), (Spot{9986, 1784}));
    EXPECT_EQ(g().TokenX[1], 9986);
    EXPECT_EQ(g().TokenY[1], 1784);
}

// A wait that an event ends early: the step still lasts until its deadline.
struct EarlyWakePump : EventPump {
    fake::FakeClock& clock;
    int calls = 0;
    explicit EarlyWakePump(fake::FakeClock& c) : clock(c) {}
    void waitUntil(std::int64_t deadline) override {
        ++calls;
        clock.now = std::min(deadline, clock.now + 10000);
    }
};

TEST_F(Walk, AStepWokenEarlyWaitsAgainUntilItsDeadline) {
    EarlyWakePump pump(fakes.clock);
    g().pf.pump = &pump;
    standOn(1, 10);
    std::int64_t start = fakes.clock.now;
    roll(1, 1);
    EXPECT_EQ(pump.calls, 11 * 3); // 10, 20 and 25 ms into each of the 11 steps
    EXPECT_EQ(fakes.clock.now - start, 11 * 25000);
    EXPECT_EQ(tokenAt(1), (Spot{9986, 1784}));
}

TEST_F(Walk, EachPlayerEndsOnHisOwnSpot) {
    startGame(4);
    // clang-format off
    struct Case {
        int player, from, field;
        Spot spot;
    } cases[] = {
        {1, 36, 40, {320, 1198}}, {2, 36, 40, {320, 1454}}, {3, 36, 40, {320, 1710}}, {4, 36, 40, {256, 1262}},
        {3, 38, 2, {1272, 288}},  {4, 38, 2, {1720, 224}},
    };
    // clang-format on
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "player " << k.player << " to " << k.field);
        g().CurrentPlayer = k.player;
        walkFrom(k.from, k.field > k.from ? k.field - k.from : k.field + 40 - k.from);
        EXPECT_EQ(tokenAt(k.player), k.spot);
        EXPECT_EQ(g().Position[k.player], k.field);
    }
}

TEST_F(Walk, StartFieldBonusIsPaidOnceForEveryPassOfTheStartField) {
    // clang-format off
    struct Case {
        const char* what;
        int from, sum;
        char deck;
        int card;
        int gain, field;
        std::string message;
        bool walkMessage; // the walk's own message showed on the way
    } cases[] = {
        {"dice from the start field", 1, 5, 0, 0, 0, 6, "", false},
        {"dice past field 40", 36, 8, 0, 0, 200, 4, kLandingBonus, true},
        {"dice exactly onto the start field", 33, 8, 0, 0, 200, 1, kLandingBonus, true},
        {"card from 37 forward to 36", 33, 4, 'A', 7, 200, 36, kWalkBonus, true},
        {"card from 23 forward to 12", 19, 4, 'A', 13, 200, 12, kWalkBonus, true},
        {"card from 8 forward to 36", 4, 4, 'A', 7, 0, 36, " Go to the airport.", false},
        {"card A to the start field", 33, 4, 'A', 14, 200, 1, kLandingBonus, true},
        {"card B to the start field", 30, 4, 'B', 7, 200, 1, kLandingBonus, true},
        {"card backward past the start field", 4, 4, 'A', 8, 0, 11,
         " Go to the jail without going through the 'Go'.", false},
        // The roll has paid its bonus on field 8; the card's few fields ahead pay nothing,
        // although 12 is below the roll plus one.
        {"double six past 40, then a card ahead", 36, 12, 'A', 13, 200, 12, " A trip to Denmark.", true},
    };
    // clang-format on
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        startGame(2);
        Vendaria& v = g();
        if (k.deck == 'A') putOnTop(v.DeckA, k.card);
        if (k.deck == 'B') putOnTop(v.DeckB, k.card);
        MessageLog log;
        form.addObserver(&log);
        walkFrom(k.from, k.sum);
        form.removeObserver(&log);
        EXPECT_EQ(cash(1), 3500 + k.gain);
        EXPECT_EQ(v.Capital[1], 3500 + k.gain);
        EXPECT_EQ(v.Position[1], k.field);
        EXPECT_EQ(message(), k.message);
        EXPECT_EQ(log.saw(kWalkBonus), k.walkMessage);
    }
}

TEST_F(Walk, DuringTheWalkTheControlsRestAndTheWalkIsNeverEnteredTwice) {
    Vendaria& v = g();
    // A bankrupt player in a game of two that goes on, which play never reaches (the
    // second player's bankruptcy ends it): only to see that his panel stays off.
    v.assertInvariants = false;
    v.Bankrupt[2] = 1;
    Control& timer = c("Timer1");
    int waits = 0;
    fakes.pump.onWait = [&] {
        ++waits;
        EXPECT_FALSE(timer.enabled());
        EXPECT_FALSE(c("Picture2").enabled());
        for (const char* b : {"novaigra", "pomocic", "Baci_kocke", "Slijedeci"})
            EXPECT_FALSE(c(b).enabled()) << b;
        for (int p = 1; p <= 4; ++p)
            EXPECT_FALSE(c("Picture1", p).enabled()) << p;
        form.tick(timer); // no tick reaches a disabled timer
        v.WalkToken();    // and a walk under way is not started again
        click("Baci_kocke");
    };
    walkFrom(1, 4); // onto the property tax
    EXPECT_GT(waits, 0);
    EXPECT_EQ(cash(1), 3300); // one walk, one landing, one tax
    EXPECT_EQ(tokenAt(1), (Spot{v.SlotX[1][5], v.SlotY[1][5]}));
    EXPECT_TRUE(timer.enabled());
    EXPECT_EQ(timer.interval(), 0);
    EXPECT_TRUE(c("Picture2").enabled());
    for (const char* b : {"novaigra", "pomocic", "Baci_kocke", "Slijedeci"})
        EXPECT_TRUE(c(b).enabled()) << b;
    EXPECT_TRUE(c("Picture1", 1).enabled());
    EXPECT_FALSE(c("Picture1", 2).enabled()); // a bankrupt player's panel stays off
}

TEST_F(Walk, TheFieldStoppedOnIsOfferedOnlyWhenNobodyOwnsIt) {
    struct Case {
        int field, ownerBefore, ownerAfter;
    } cases[] = {{7, 0, kLanded}, {9, 2, 2}, {10, 1, 1}, {11, kNotOwnable, kNotOwnable}, {6, 0, kLanded}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.field);
        startGame(2);
        board(std::to_string(k.field) + ":" + std::to_string(k.ownerBefore));
        walkFrom(k.field - 4, 4);
        EXPECT_EQ(g().Owner[k.field], k.ownerAfter);
    }
}

TEST_F(Walk, ClosingTheWindowInTheMiddleOfAWalkEndsTheProgramAtOnce) {
    fakes.pump.onWait = [&] { form.closeRequest(); };
    standOn(1, 1);
    press(1, 3);
    EXPECT_THROW(form.tick(c("Timer1")), fake::ProgramEnded);
    EXPECT_EQ(fakes.pump.waits, 1);
    EXPECT_EQ(cash(1), 3500); // the tax field was never reached
}

TEST_F(Walk, PressesBetweenTheRollAndTheFirstStepCannotBendTheWalk) {
    Vendaria& v = g();
    standOn(1, 1);
    press(2, 2); // doubles: the roll button stays, armed walk to field 5
    ASSERT_EQ(c("Timer1").interval(), kWalkInterval);
    press(5, 6);
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(fakes.random.script.size(), 2u); // the second throw never happened
    EXPECT_EQ(v.Position[1], 5);
    EXPECT_EQ(v.DiceSum, 4);
    fakes.random.script.clear();
    finishWalks();
    EXPECT_EQ(tokenAt(1), (Spot{v.SlotX[1][5], v.SlotY[1][5]}));
    EXPECT_EQ(cash(1), 3300);

    // The go-to-jail field arms the walk to the jail: the roll button, back after the
    // walk onto field 31, waits for that walk too.
    standOn(1, 27);
    press(2, 2);
    form.tick(c("Timer1"));
    ASSERT_EQ(c("Timer1").interval(), kWalkInterval);
    press(1, 2);
    EXPECT_EQ(beeps(), 2);
    fakes.random.script.clear();
    finishWalks();
    EXPECT_EQ(v.Position[1], 11);
    EXPECT_EQ(tokenAt(1), (Spot{9698, 698}));
    EXPECT_EQ(v.JailTurns[1], 4);

    // New Game in the gap gives the game up; the armed walk goes with it.
    startGame(2);
    standOn(1, 1);
    press(1, 3);
    click("novaigra");
    EXPECT_EQ(c("Timer1").interval(), 0);
    int waits = fakes.pump.waits;
    form.tick(c("Timer1"));
    EXPECT_EQ(fakes.pump.waits, waits);
    EXPECT_EQ(v.Position[1], 1);
    EXPECT_EQ(tokenAt(1), (Spot{698, 570}));
    EXPECT_TRUE(c("Picture3").visible()); // setup again
}

} // namespace
} // namespace vz::test
