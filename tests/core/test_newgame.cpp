// Start-up, setup, the start of play and the return to setup.
#include "game_fixture.h"
#include "typing.h"

#include <algorithm>
#include <ostream>

namespace vz::test {
namespace {

using GameSetup = GameFixture;

// Straight after startUp, before any click, the setup controls are shown, the playing controls are
// hidden, and the model has not started a game.
TEST_F(GameSetup, StartUpShowsTheSetupPanelCentredAboveTheScreensCentre) {
    startUp();
    EXPECT_TRUE(fakes.window.isShown);
    EXPECT_DOUBLE_EQ(fakes.window.l, 2407.5); // (15360 - 10545) / 2
    // Both offsets use 10545, so the expected panel is as tall as it is wide. It sits 390 twips
    // above the centred place: (11520 - 10545) / 2 = 487.5, then 487.5 - 390 = 97.5.
    EXPECT_DOUBLE_EQ(fakes.window.t, 97.5);   // (11520 - 10545) / 2 - 390
    EXPECT_EQ(fakes.window.title, std::string(kTitle));
    // The title is on Heading index 0 and on index 1.
    EXPECT_EQ(c("Heading", 0).caption(), std::string(kTitle));
    EXPECT_EQ(c("Heading", 1).caption(), std::string(kTitle));

    EXPECT_TRUE(c("Picture3").visible());
    EXPECT_TRUE(c("Picture6").visible());
    EXPECT_FALSE(c("zatvok").visible());
    EXPECT_TRUE(c("Pocetak").visible());
    // The two-player option is set at start-up, and that is why the loop below expects name boxes
    // and pictures only for players 1 and 2.
    EXPECT_TRUE(c("Odabir", 2).value());
    for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(c("Ime_ID", p).visible(), p <= 2) << p;
        EXPECT_EQ(c("Slicica", p).visible(), p <= 2) << p;
        EXPECT_FALSE(c("Picture1", p).visible());
        // Even hidden players 3 and 4 already carry their token picture from the token store at
        // their own index, on both the setup picture and the panel.
        EXPECT_EQ(c("Slicica", p).picture(), (Picture{Store::Token, p}));
        EXPECT_EQ(c("Picture1", p).picture(), (Picture{Store::Token, p}));
    }
    for (const char* hidden : {"Picture2", "novaigra", "pomocic", "Baci_kocke", "Slijedeci", "Poruke",
                               "Posao_podloga", "Info_terena", "Info_sredstva", "Info_VS"})
        EXPECT_FALSE(c(hidden).visible()) << hidden;
    EXPECT_TRUE(c("Timer1").enabled());
    EXPECT_EQ(c("Timer1").interval(), 0);
    EXPECT_EQ(g().GameStarted, 0);
    EXPECT_EQ(message(), " Roll the dices to start a game!");
}

// Each count is clicked in turn, so the boxes above it must hide again, and only the clicked
// option may stay set.
TEST_F(GameSetup, ChoosingThePlayerCountShowsThatManyNameBoxes) {
    startUp();
    // The order {3, 4, 2, 3} covers a rise, a fall from 4 to 2, and a return to 3.
    for (int n : {3, 4, 2, 3}) {
        click("Odabir", n);
        EXPECT_EQ(g().PlayerCount, n);
        for (int p = 1; p <= 4; ++p) {
            EXPECT_EQ(c("Ime_ID", p).visible(), p <= n) << n << " players, box " << p;
            EXPECT_EQ(c("Slicica", p).visible(), p <= n);
        }
        for (int k = 2; k <= 4; ++k)
            EXPECT_EQ(c("Odabir", k).value(), k == n);
    }
}

// Each count of players, with the capital each of them starts with, in a program of its own.
class StartOfPlay : public GameFixture, public ::testing::WithParamInterface<std::pair<int, int>> {};

// For each pair, startGame must put the same sum in both Cash and Capital, show panels and tokens
// only for players in the game, and place each of them on field 1.
TEST_P(StartOfPlay, DealsTheCapitalAndShowsThePlayingControls) {
    const auto [players, capital] = GetParam();
    startGame(players);
    Vendaria& v = g();
    for (int p = 1; p <= 4; ++p) {
        bool in = p <= players;
        EXPECT_EQ(c("Picture1", p).visible(), in);
        // Igracx counts from 0 while the panels count from 1, hence p - 1.
        EXPECT_EQ(c("Igracx", p - 1).visible(), in);
        // Players beyond the count are only checked for being hidden.
        if (!in) continue;
        EXPECT_EQ(v.Cash[p], capital);
        EXPECT_EQ(v.Capital[p], capital);
        // The capital text has one leading blank, for example " 3500" with two players.
        EXPECT_EQ(c("Picture1", p).get(player_panel::kCapitalText), " " + std::to_string(capital));
        EXPECT_EQ(c("Picture1", p).get(player_panel::kJailText), "");
        EXPECT_FALSE(c("Picture1", p).enabled()); // no menu before the first walk
        EXPECT_EQ(v.Position[p], 1);
    }
    EXPECT_FALSE(c("Picture3").visible());
    EXPECT_FALSE(c("Picture6").visible());
    EXPECT_TRUE(c("zatvok").visible());
    for (const char* shown : {"Picture2", "novaigra", "pomocic", "Baci_kocke", "Poruke"})
        EXPECT_TRUE(c(shown).visible()) << shown;
    EXPECT_FALSE(c("Slijedeci").visible());
    EXPECT_EQ(c("Picture2").get(dice_panel::kCurrentName), " Player 1");
    EXPECT_EQ(c("Picture2").picture(), (Picture{Store::Token, 1}));
    EXPECT_EQ(v.GameStarted, 1);
    EXPECT_EQ(v.CurrentPlayer, 1);
    EXPECT_EQ(message(), " Roll the dices to start a game!");
}

// Fewer players start with more capital: 3500 for two, 3000 for three, 2500 for four.
INSTANTIATE_TEST_SUITE_P(PlayerCounts, StartOfPlay,
                         ::testing::Values(std::pair{2, 3500}, std::pair{3, 3000}, std::pair{4, 2500}));

// What the random source draws for the shuffles, in a program of its own for each.
class Shuffle : public GameFixture, public ::testing::WithParamInterface<double> {};

// Both decks are shuffled from scripted draws. Each deck, read without slot 0 and then sorted,
// must read exactly 1 to 14.
TEST_P(Shuffle, BothDecksArePermutationsWhateverTheRandomSourceDraws) {
    const double r = GetParam();
    startUp();
    for (int i = 0; i < 28; ++i)
        fakes.random.script.push_back(r < 0 ? i / 28.0 : r);
    click("Pocetak");
    for (const auto* deck : {&g().DeckA, &g().DeckB}) {
        std::array<int, 14> cards{};
        // Slot 0 is left out. The cards are copied from index 1 to the end, and that range must be
        // 14 entries long to fit the array.
        std::copy(deck->begin() + 1, deck->end(), cards.begin());
        std::sort(cards.begin(), cards.end());
        // A repeated or lost card shows at the first index where the sorted deck differs from k +
        // 1.
        for (int k = 0; k < 14; ++k)
            EXPECT_EQ(cards[k], k + 1);
    }
}

// All draws equal (the worst case for collisions), all just below 1, ordinary ones, and -1 for
// draws that climb from 0 in steps of 1/28.
INSTANTIATE_TEST_SUITE_P(Draws, Shuffle, ::testing::Values(0.0, 0.999999, 0.5, -1.0));

// A name loses its leading and trailing blanks and gains one blank in front. Empty or all-blank
// names become " Player n" after their box's index.
TEST_F(GameSetup, PanelNamesAreTrimmedWithOneLeadingBlankOrDefaulted) {
    startUp();
    click("Odabir", 4);
    form.gotFocus(c("Ime_ID", 1));
    form.typeText(c("Ime_ID", 1), "  Ana  ");
    form.typeText(c("Ime_ID", 2), "Đurđica");
    form.typeText(c("Ime_ID", 3), "");
    form.typeText(c("Ime_ID", 4), "   ");
    form.selectListItem(c("Combo1"), 1); // the default name is the same in Croatian
    click("Pocetak");
    EXPECT_EQ(c("Picture1", 1).get(player_panel::kPlayerName), " Ana");
    EXPECT_EQ(c("Picture1", 2).get(player_panel::kPlayerName), " Đurđica");
    EXPECT_EQ(c("Picture1", 3).get(player_panel::kPlayerName), " Player 3");
    EXPECT_EQ(c("Picture1", 4).get(player_panel::kPlayerName), " Player 4");
}

// The limit of eight counts characters, not UTF-8 bytes. "Čedomir" (7) and "Đurđica!" (8) stay
// whole, ten Š are cut to eight, and a further typed ž is refused.
TEST_F(GameSetup, NameBoxesTakeEightCharactersNotBytes) {
    startUp();
    Control& box = c("Ime_ID", 1);
    form.typeText(box, "Čedomir");
    EXPECT_EQ(box.text(), "Čedomir");
    form.typeText(box, "Đurđica!");
    EXPECT_EQ(box.text(), "Đurđica!");
    form.typeText(box, "ŠŠŠŠŠŠŠŠŠŠ");
    EXPECT_EQ(box.text(), "ŠŠŠŠŠŠŠŠ");
    typeChars(form, box, U"ž"); // a ninth character does not go in
    EXPECT_EQ(box.text(), "ŠŠŠŠŠŠŠŠ");
}

// Each case holds a pasted text, the box text left after control characters go and the
// eight-character cut, and the panel name after the start.
struct PastedName {
    const char* what;
    std::string pasted;
    std::string box;   // what the name box keeps
    std::string panel; // the name on the player panel
};

// In "the cut counts what remains", CR LF goes first and leaves "AnaMarija", 9 characters, which
// is cut to "AnaMarij". "Nothing but breaks" leaves an empty box, so the panel falls back to "
// Player 1". The escape byte goes but "[1m" stays. U+200D stays and counts as a character.
const PastedName kPastedNames[] = {
    {"three lines", "12\n34\n56", "123456", " 123456"},
    {"line breaks of every kind", "A\r\nB\rC\u2028D\u2029E\u0085F", "ABCDEF", " ABCDEF"},
    {"the cut counts what remains", "Ana\r\nMarija", "AnaMarij", " AnaMarij"},
    {"tabs, escape and delete", "\tAna\x1b[1m\x7f", "Ana[1m", " Ana[1m"},
    {"C1 controls", "Bo\u0080\u009fb", "Bob", " Bob"},
    {"a zero byte", std::string("Iv\0an", 5), "Ivan", " Ivan"},
    {"Croatian letters stay", "\nĐurđica\n", "Đurđica", " Đurđica"},
    {"blanks stay", "Ana Marija", "Ana Mari", " Ana Mari"},
    {"nothing but breaks", "\n\r\n", "", " Player 1"},
    {"a right-to-left override", "\u202EAna", "Ana", " Ana"},
    {"every embedding, override and isolate", "\u202AA\u202Bn\u202Ca\u202D\u2066B\u2067o\u2068b\u2069",
     "AnaBob", " AnaBob"},
    {"the direction marks, before the cut", "\u200E\u200F\u061CIvana\u200F\u200E\u061CMaria", "IvanaMar",
     " IvanaMar"},
    {"right-to-left letters stay", "\u202Bשלום\u202C", "שלום", " שלום"},
    {"a joiner is no control", "Ana\u200D", "Ana\u200D", " Ana\u200D"},
};

// A case is named by what it shows, in the test's name too.
void PrintTo(const PastedName& k, std::ostream* out) {
    *out << k.what;
}

// Each pasted name in a program of its own.
class NamePaste : public GameFixture, public ::testing::WithParamInterface<PastedName> {};

// The text is pasted into the focused first box and the kept text is checked. Then play starts,
// and the name on player 1's panel is checked.
TEST_P(NamePaste, APastedNameLosesItsControlCharactersBeforeTheCut) {
    const PastedName& k = GetParam();
    startUp();
    Control& box = c("Ime_ID", 1);
    form.gotFocus(box);
    form.typeText(box, k.pasted);
    EXPECT_EQ(box.text(), k.box);
    click("Pocetak");
    EXPECT_EQ(c("Picture1", 1).get(player_panel::kPlayerName), k.panel);
}

// PrintTo above names each instance by its "what" text.
INSTANTIATE_TEST_SUITE_P(Names, NamePaste, ::testing::ValuesIn(kPastedNames));

// NameEditState is 0 until a box gets focus, 1 on focus, and 2 on a change after focus. A later
// focus elsewhere leaves it at 2, and going back to setup with novaigra sets it to 0.
TEST_F(GameSetup, NameEditStateFollowsFocusThenChange) {
    startUp();
    Vendaria& v = g();
    EXPECT_EQ(v.NameEditState, 0);
    form.typeText(c("Ime_ID", 2), "Bo"); // a change without focus first counts for nothing
    EXPECT_EQ(v.NameEditState, 0);
    form.gotFocus(c("Ime_ID", 2));
    EXPECT_EQ(v.NameEditState, 1);
    form.typeText(c("Ime_ID", 2), "Bob");
    EXPECT_EQ(v.NameEditState, 2);
    form.gotFocus(c("Ime_ID", 1));
    EXPECT_EQ(v.NameEditState, 2);
    click("Pocetak");
    click("novaigra");
    EXPECT_EQ(v.NameEditState, 0);
}

TEST_F(GameSetup, NewGameDuringPlayClearsTheBoardButKeepsCountAndNames) {
    startUp();
    click("Odabir", 3);
    form.typeText(c("Ime_ID", 1), "Ana");
    // The fake window's gameUnderWay is off during setup and on once Pocetak starts play.
    EXPECT_FALSE(fakes.window.gameUnderWay);
    click("Pocetak");
    EXPECT_TRUE(fakes.window.gameUnderWay); // from here a page asks before it is left
    Vendaria& v = g();
    // Some play happened.
    v.Owner[2] = 1;
    v.Mortgaged[2] = 1;
    v.Buildings[12] = 3;
    v.Owner[12] = 2;
    v.Position[2] = 17;
    v.JailTurns[3] = 2;
    v.Bankrupt[2] = 1;
    // Debt is indexed [k][p], with k from 0 to 4 as checked at the end.
    v.Debt[0][1] = 40;
    v.JailLicence[1] = 1;
    v.CurrentPlayer = 3;

    click("novaigra");
    EXPECT_TRUE(c("Picture3").visible());
    EXPECT_FALSE(fakes.window.gameUnderWay);
    EXPECT_EQ(v.PlayerCount, 3);
    EXPECT_TRUE(c("Odabir", 3).value());
    EXPECT_TRUE(c("Ime_ID", 3).visible());
    EXPECT_FALSE(c("Ime_ID", 4).visible());
    EXPECT_EQ(c("Ime_ID", 1).text(), "Ana");
    EXPECT_EQ(v.CurrentPlayer, 1);
    for (int f = 1; f <= 40; ++f) {
        // Owner and mortgage must each come back as 0 or 127, so field 2, set owned and mortgaged
        // above, is reset too. Only fields with owner 0 are checked for buildings and marks.
        EXPECT_TRUE(v.Owner[f] == 0 || v.Owner[f] == 127) << f;
        EXPECT_TRUE(v.Mortgaged[f] == 0 || v.Mortgaged[f] == 127) << f;
        if (v.Owner[f] == 0) {
            EXPECT_EQ(v.Buildings[f], 0) << f;
            EXPECT_EQ(c("Vlasnik", f).picture(), (Picture{Store::OwnerMark, 0}));
            EXPECT_EQ(c("Hipoteka", f).picture(), (Picture{Store::MortgageMark, 0}));
        }
    }
    // Field 12 had 3 buildings, so its picture must return to image 0 of ColumnBuildings.
    EXPECT_EQ(c("Objekti", 12).picture(), (Picture{Store::ColumnBuildings, 0}));
    for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(v.Position[p], 1);
        // All four tokens, even player 4's in a three-player game, return to their own slot on
        // field 1 from SlotX and SlotY.
        EXPECT_EQ(c("Igracx", p - 1).left(), v.SlotX[p][1]);
        EXPECT_EQ(c("Igracx", p - 1).top(), v.SlotY[p][1]);
    }
    // At least two seedings are expected: one at start-up and one on the new game.
    EXPECT_GE(fakes.random.seeds, 2); // seeded again for the new game
    click("Pocetak");
    // Jail turns, bankruptcy, licences and debts are checked only after Pocetak deals again. Cash
    // is then 3000, the three-player capital.
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(v.JailTurns[p], 0);
        EXPECT_EQ(v.Bankrupt[p], 0);
        EXPECT_EQ(v.JailLicence[p], 0);
        for (int k = 0; k <= 4; ++k)
            EXPECT_EQ(v.Debt[k][p], 0);
        EXPECT_EQ(v.Cash[p], 3000);
    }
}

} // namespace
} // namespace vz::test
