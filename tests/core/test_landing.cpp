// What the field a token stops on does: rents, taxes, the quiet fields and the go-to-jail
// field. Player 1 walks by dice; player 2 owns what the case gives him.
#include "turn_fixture.h"

#include <algorithm>
#include <vector>

namespace vz::test {
namespace {

using Landing = TurnFixture;
using Fields = std::vector<std::pair<int, int>>; // field, value

// Each case starts a fresh two-player game, sets player 1's cash, stands his token on `from` and
// rolls dice summing `sum`. It sets ownership only after the roll, lets the walk finish, then
// checks cash, capital, the capital text, player 2's cash, the debt table and the message.
TEST_F(Landing, RentsAndTaxes) {
    // kNobody only comes with a charge of 0, where `pays` is always true, so Debt is never indexed
    // with it.
    constexpr int kBank = 0, kNobody = -1;
    // clang-format off
    struct Case {
        const char* what;
        int from, sum;
        Fields owners, buildings;
        std::vector<int> mortgaged;
        Money charge;
        int creditor;
        std::string message;
        // The default leaves every charge payable; cases of 12, 11 and 199 probe the boundary of
        // before >= charge.
        Money startCash = 3500;
        // Expected cash only; the game earns it by passing the start field. From 36, a roll of 8
        // lands on field 4, so 0 + 200 pays the rent of 4 and leaves 196.
        Money bonus = 0;
    } cases[] = {
        {"country alone", 3, 4, {{7, 2}}, {}, {}, 6, 2, " Pay a rent of 6 to the player Player 2."},
        {"country, group held", 3, 4, {{7, 2}, {9, 2}, {10, 2}}, {}, {}, 12, 2, " Pay a rent of 12 to the player Player 2."},
        {"group held, another field mortgaged", 3, 4, {{7, 2}, {9, 2}, {10, 2}}, {}, {9}, 12, 2,
         " Pay a rent of 12 to the player Player 2."},
        {"group split", 3, 4, {{7, 2}, {9, 2}, {10, 1}}, {}, {}, 6, 2, " Pay a rent of 6 to the player Player 2."},
        {"one house is never doubled", 3, 4, {{7, 2}, {9, 2}, {10, 2}}, {{7, 1}}, {}, 30, 2,
         " Pay a rent of 30 to the player Player 2."},
        {"hotel", 3, 4, {{7, 2}}, {{7, 5}}, {}, 550, 2, " Pay a rent of 550 to the player Player 2."},
        {"group of two in a block of five", 1, 3, {{2, 2}, {4, 2}}, {}, {}, 8, 2,
         " Pay a rent of 8 to the player Player 2."},
        {"own field", 3, 4, {{7, 1}}, {}, {}, 0, kNobody, ""},
        {"mortgaged field", 3, 4, {{7, 2}}, {}, {7}, 0, kNobody, ""},
        {"field offered for sale", 3, 4, {{7, kLanded}}, {}, {}, 0, kNobody, ""},
        {"transport, 1", 12, 4, {{16, 2}}, {}, {}, 25, 2, " Player Player 2 has charged 25 for 1 facilities."},
        {"transport, 2", 12, 4, {{16, 2}, {6, 2}}, {}, {}, 50, 2, " Player Player 2 has charged 50 for 2 facilities."},
        {"transport, 3", 12, 4, {{16, 2}, {6, 2}, {36, 2}}, {}, {}, 100, 2,
         " Player Player 2 has charged 100 for 3 facilities."},
        {"transport, 4, two mortgaged", 12, 4, {{16, 2}, {6, 2}, {26, 2}, {36, 2}}, {}, {26, 36}, 200, 2,
         " Player Player 2 has charged 200 for 4 facilities."},
        {"transport offered for sale", 12, 4, {{16, kLanded}, {6, 2}}, {}, {}, 0, kNobody, ""},
        {"utility, other unowned", 9, 4, {{13, 2}}, {}, {}, 20, 2,
         " Pay 20 for the water and/or electricity to the player Player 2."},
        {"utility, other someone else's", 9, 4, {{13, 2}, {29, 1}}, {}, {}, 20, 2,
         " Pay 20 for the water and/or electricity to the player Player 2."},
        {"utility, other offered for sale", 9, 4, {{13, 2}, {29, kLanded}}, {}, {}, 20, 2,
         " Pay 20 for the water and/or electricity to the player Player 2."},
        {"utilities both, other mortgaged", 9, 4, {{13, 2}, {29, 2}}, {}, {29}, 100, 2,
         " Pay 100 for the water and/or electricity to the player Player 2."},
        {"property tax", 1, 4, {}, {}, {}, 200, kBank, " Pay 200 for the property tax."},
        {"luxury tax", 35, 4, {}, {}, {}, 100, kBank, " Pay 100 for a luxury tax."},
        {"jail, only visiting", 7, 4, {}, {}, {}, 0, kNobody, ""},
        {"free corner", 17, 4, {}, {}, {}, 0, kNobody, ""},
        {"rent of all the cash", 3, 4, {{7, 2}, {9, 2}, {10, 2}}, {}, {}, 12, 2,
         " Pay a rent of 12 to the player Player 2.", 12},
        {"rent one more than the cash", 3, 4, {{7, 2}, {9, 2}, {10, 2}}, {}, {}, 12, 2,
         " Pay a rent of 12 to the player Player 2.", 11},
        {"tax one more than the cash", 1, 4, {}, {}, {}, 200, kBank, " Pay 200 for the property tax.", 199},
        // The bonus for passing field 40 comes first and pays the rent.
        {"rent after the start-field bonus", 36, 8, {{4, 2}}, {}, {}, 4, 2, " Pay a rent of 4 to the player Player 2.", 0,
         200},
    };
    // clang-format on
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        startGame(2);
        Vendaria& v = g();
        board("$1=" + std::to_string(k.startCash));
        standOn(1, k.from);
        auto [a, b] = diceFor(k.sum);
        press(a, b);
        std::string fields; // set after the roll, which ends every offer
        // Builds the board string one field at a time. For example, owners {7,2},{9,2},{10,2} with
        // building {7,1} give " 7:2b1 9:2 10:2", and a mortgaged field adds "m".
        for (auto [f, o] : k.owners) {
            fields += " " + std::to_string(f) + ":" + std::to_string(o);
            for (auto [built, n] : k.buildings)
                if (built == f) fields += "b" + std::to_string(n);
            if (std::find(k.mortgaged.begin(), k.mortgaged.end(), f) != k.mortgaged.end()) fields += "m";
        }
        board(fields);
        // Taken before the walk ends, so the expected capital afterwards is the new cash plus the
        // value of these unchanged fields.
        const Money holdings = v.Capital[1] - v.Cash[1]; // player 1's own fields
        finishWalks();

        // The cash the token arrives with. A charge above it leaves the cash untouched and becomes
        // a debt instead.
        const Money before = k.startCash + k.bonus;
        const bool pays = before >= k.charge;
        EXPECT_EQ(cash(1), pays ? before - k.charge : before);
        EXPECT_EQ(v.Capital[1], cash(1) + holdings);
        EXPECT_EQ(c("Picture1", 1).get(player_panel::kCapitalText), " " + std::to_string(cash(1) + holdings));
        // Player 2 gains the charge only when he is the creditor and the payment went through.
        EXPECT_EQ(cash(2), 3500 + (k.creditor == 2 && pays ? k.charge : 0));
        Money owed = 0;
        // Sums what player 1 owes to every creditor slot 0..4, where 0 is the bank. An unpaid
        // charge must sit whole under the one creditor.
        for (int cr = 0; cr <= 4; ++cr)
            owed += v.Debt[cr][1];
        if (pays) {
            EXPECT_EQ(owed, 0);
        } else {
            EXPECT_EQ(v.Debt[k.creditor][1], k.charge);
            EXPECT_EQ(owed, k.charge);
        }
        EXPECT_EQ(message(), k.message);
    }
}

// Rolling 4 from field 27 stops on the go-to-jail field. The walk then runs backwards to field 11.
TEST_F(Landing, TheGoToJailFieldWalksTwentyFieldsBackToTheJail) {
    Vendaria& v = g();
    std::vector<int> heading;
    // Runs while the model waits during a walk. It records each new position only while the walk
    // goes backwards, skipping repeats, so each field passed appears once.
    fakes.pump.onWait = [&] {
        if (v.WalkDirection == -1 && (heading.empty() || heading.back() != v.WalkPosition[1]))
            heading.push_back(v.WalkPosition[1]);
    };
    walkFrom(27, 4);
    std::vector<int> expected; // 30 down to 11, and on arrival already the field beyond
    for (int f = 30; f >= 10; --f)
        expected.push_back(f);
    EXPECT_EQ(heading, expected);
    // The stored position is the jail field, although the last recorded walk position is one
    // beyond it.
    EXPECT_EQ(v.Position[1], 11);
    EXPECT_EQ(tokenAt(1), (std::pair<double, double>(9698, 698)));
    EXPECT_EQ(v.JailTurns[1], 4);
    // The panel shows one less than the JailTurns counter set here.
    EXPECT_EQ(c("Picture1", 1).get(player_panel::kJailText), "# 3");
    // Going to jail costs nothing.
    EXPECT_EQ(cash(1), 3500);
    EXPECT_EQ(message(), " A policeman put a player in a jail.");
    EXPECT_EQ(v.Owner[11], kNotOwnable);
}

// Player 2 owns field 7, transport 16 and utility 13. Each walk lands on one kind of field: 7, 16,
// 13, the property tax on 5, past field 40 onto field 1, and the go-to-jail field. After each
// landing, the message is checked in Croatian.
TEST_F(Landing, MessagesAreInTheLanguageChosenWhenTheyAreShown) {
    croatian();
    Vendaria& v = g();
    own(2, {7, 13, 16});
    walkFrom(3, 4);
    EXPECT_EQ(message(), " Plaćate rentu od 6 igraču Player 2.");
    walkFrom(12, 4);
    EXPECT_EQ(message(), " Igrač Player 2 naplaćuje 25 za 1 sredstva.");
    walkFrom(9, 4);
    EXPECT_EQ(message(), " Plaćate 20 vodu i/ili struju igraču Player 2.");
    walkFrom(1, 4);
    EXPECT_EQ(message(), " Plaćate porez na imovinu u iznosu 200.");
    // From 33 a roll of 8 ends on field 1. Only the start-field bonus message is left.
    walkFrom(33, 8);
    EXPECT_EQ(message(), " Za prolazak kroz 'Naprijed' dobivate 200 od banke.");
    walkFrom(27, 4);
    EXPECT_EQ(message(), " Igrača je policajac poslao u zatvor.");
    // The jail walk ends on field 11 in this language too.
    EXPECT_EQ(v.Position[1], 11);
}

} // namespace
} // namespace vz::test
