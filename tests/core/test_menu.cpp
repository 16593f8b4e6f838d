// The player's menu: who may open it, which fields can be chosen, which businesses the chosen
// field allows under both building rules, the amount box, and the field information panels.
#include "business_fixture.h"
#include "typing.h"

#include "lang/texts.h"

namespace vz::test {
namespace {

using Menu = BusinessGame;

// Player 1's fields: 2 with a house and 4 without (group 2, 4); 10 beside player 2's 7 (a
// house) and 9; 12 mortgaged with 14 and 15 free of mortgage; 16 a transport; 38 with four
// houses and 40 with a hotel. Player 2 has the mortgaged 6; 13 is the field just landed on.
constexpr const char* kBoard = "2:1b1 4:1 7:2b1 9:2 10:1 6:2m 12:1m 14:1 15:1 16:1 13:7 38:1b4 40:1b5";

TEST_F(Menu, SelectableFieldsFollowTheRuleAndTheCash) {
    struct Case {
        bool classic;
        Money cash;
        std::vector<int> selectable;
    };
    const Case cases[] = {
        // Own rules: another player's field is blocked only by its own buildings (7, not 9).
        {false, 3500, {2, 4, 6, 9, 10, 12, 13, 14, 15, 16, 38, 40}},
        // 40 cash cannot lift the mortgage of 12 (77).
        {false, 40, {2, 4, 6, 9, 10, 13, 14, 15, 16, 38, 40}},
        // Classic rules: the houses on 7 block 9 as well.
        {true, 3500, {2, 4, 6, 10, 12, 13, 14, 15, 16, 38, 40}},
        // Classic rules, 40 cash: 4, 10 and 38 lag behind their groups and only a building
        // (50, 50, 200) would do; 40 leads its group and may still sell.
        {true, 40, {2, 6, 13, 14, 15, 16, 40}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(testing::Message() << (t.classic ? "classic" : "own") << " rules, cash " << t.cash);
        play(2, t.classic);
        board(kBoard);
        cash(1, t.cash);
        openMenu(1);
        std::vector<int> got;
        for (int f = 1; f <= kFields; ++f)
            if (g().Selectable[f]) got.push_back(f);
        EXPECT_EQ(got, t.selectable);
    }
}

TEST_F(Menu, ChoosingAFieldThatCannotBeChosenBeepsAndKeepsTheChoice) {
    play(2);
    board(kBoard);
    openMenu(1);
    choose(4);
    ASSERT_EQ(c("Odabir_terena").caption(), " Brazil      ");
    for (int f : {7, 17}) { // another's field with a house; a field of the bank not landed on
        int before = beeps();
        choose(f);
        EXPECT_EQ(beeps(), before + 1) << f;
        EXPECT_EQ(c("Odabir_terena").caption(), " Brazil      ");
        EXPECT_EQ(options(), "-2-45-");
    }
}

TEST_F(Menu, OptionsForEachFieldUnderBothRules) {
    struct Case {
        bool classic;
        int field;
        const char* options;
    };
    const Case cases[] = {
        {false, 2, "-23-5-"},  {true, 2, "--3-5-"},  // the house may go; classic: 4 must catch up first
        {false, 4, "-2-45-"},  {true, 4, "-2--5-"},  // classic: no mortgage while the group has houses
        {false, 9, "1---5-"},                        // another player's field without buildings
        {false, 10, "-2-45-"}, {true, 10, "----5-"}, // own rules build beside other owners
        {false, 6, "1---5-"},  {true, 6, "1---5-"},  // another's mortgaged field can be bought
        {false, 12, "1---5-"}, {true, 12, "1---5-"}, // unmortgage; no building while mortgaged
        {false, 14, "-2-45-"}, {true, 14, "---45-"}, // classic: 12 is mortgaged, so no building
        {false, 13, "1---5-"}, {true, 13, "1---5-"}, // the field just landed on
        {false, 16, "---45-"}, {true, 16, "---45-"}, // transport: never a building
        {false, 38, "-23-5-"}, {true, 38, "-2--5-"}, // the hotel may come; classic: 40 has more, no sale
        {false, 40, "--3-5-"}, {true, 40, "--3-5-"}, // five buildings: no more
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(testing::Message() << (t.classic ? "classic" : "own") << " rules, field " << t.field);
        play(2, t.classic);
        board(kBoard);
        openMenu(1);
        EXPECT_EQ(options(), "----5-"); // nothing chosen yet: only bankruptcy
        choose(t.field);
        EXPECT_EQ(options(), t.options);
        EXPECT_EQ(c("Posao_op", 1).caption(), t.field == 12 ? "Unmortgage" : "Buy property");
        for (int k = 1; k <= 6; ++k)
            EXPECT_FALSE(c("Posao_op", k).value()) << k;
    }
}

TEST_F(Menu, BuildingNeedsTheHouseCostAndTheGroupOwnedAsTheRuleSays) {
    struct Case {
        bool classic;
        const char* board;
        Money cash;
        bool build;
    };
    const Case cases[] = {
        // Own rules: field 4 belongs to anybody, even mortgaged; field 2 itself not mortgaged.
        {false, "2:1 4:2m", 50, true},
        {false, "2:1 4:2m", 49, false},
        {false, "2:1 4:7", 50, true}, // the field just landed on counts as owned
        {false, "2:1 4:0", 3000, false},
        {true, "2:1 4:2", 3000, false}, // classic: the whole group must be player 1's
        {true, "2:1 4:1m", 3000, false},
        {true, "2:1 4:1", 50, true},
        // The hotel step costs the house cost like each house.
        {true, "38:1b4 40:1b4", 200, true},
        {true, "38:1b4 40:1b4", 199, false},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(testing::Message()
                     << (t.classic ? "classic " : "own ") << t.board << ", cash " << t.cash);
        play(2, t.classic);
        board(t.board);
        cash(1, t.cash);
        openMenu(1);
        int f = t.board[0] == '2' ? 2 : 38;
        choose(f);
        EXPECT_EQ(c("Posao_op", 2).enabled(), t.build);
    }
    // Own rules, field 2 mortgaged: no building, though field 4 is player 1's.
    play(2, false);
    board("2:1m 4:1");
    openMenu(1);
    choose(2);
    EXPECT_EQ(options(), "1---5-");
}

TEST_F(Menu, ClassicRulesBuildOnTheFewestAndSellFromTheMost) {
    play(2, true);
    board("7:1b2 9:1b1 10:1b1");
    for (auto [field, opts] : {std::pair{7, "--3-5-"}, {9, "-2--5-"}, {10, "-2--5-"}}) {
        openMenu(1);
        choose(field);
        EXPECT_EQ(options(), opts) << field;
    }
}

TEST_F(Menu, ExitFromJailNeedsALicenceOrFifty) {
    struct Case {
        int jailTurns, licence;
        Money cash;
        bool exit;
    };
    for (const Case& t : {Case{2, 0, 49, false}, {2, 0, 50, true}, {4, 1, 0, true}, {0, 1, 3000, false}}) {
        SCOPED_TRACE(testing::Message()
                     << "jail " << t.jailTurns << ", licence " << t.licence << ", cash " << t.cash);
        play(2);
        g().JailTurns[1] = t.jailTurns;
        g().JailLicence[1] = t.licence;
        cash(1, t.cash);
        openMenu(1);
        EXPECT_EQ(options(), t.exit ? "----56" : "----5-");
    }
}

TEST_F(Menu, TheAmountBoxOffersThePriceTheMortgageShareOrTheFixedUnmortgageCost) {
    struct Case {
        const char* board;
        int field;
        const char* amount;
        bool changeable;
    };
    const Case cases[] = {
        {"13:1m", 13, " 82", false}, // 110 % of 75, the fraction dropped
        {"38:1m", 38, " 192", false}, {"2:1m", 2, " 33", false},
        {"20:2m", 20, " 10", true},                               // 5 % of another player's mortgaged field
        {"38:2m", 38, " 17", true},   {"16:7", 16, " 200", true}, // the bank's field just landed on
        {"40:2", 40, " 400", true},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.board);
        play(2);
        board(t.board);
        openMenu(1);
        choose(t.field);
        EXPECT_FALSE(c("Cifra").visible());
        pick(1);
        EXPECT_TRUE(c("Cifra").visible());
        EXPECT_EQ(amountBox(), t.amount);
        EXPECT_EQ(c("Cifra").enabled(), t.changeable);
        pick(5); // another business hides the box
        EXPECT_FALSE(c("Cifra").visible());
    }
}

TEST_F(Menu, TheAmountBoxTakesFivePlainDigitsTypedOrPasted) {
    play(2);
    board("40:2");
    openMenu(1);
    choose(40);
    pick(1);
    Control& box = c("Cifra");
    box.setText("");
    typeChars(form, box, U"1a/ -2+\u0663\uFF134");
    EXPECT_EQ(box.text(), "124");
    typeChars(form, box, U"5678"); // five characters at most
    EXPECT_EQ(box.text(), "12456");
    typeChars(form, box, U"\b\b9");
    EXPECT_EQ(box.text(), "1249");
    struct Paste {
        const char* text;
        const char* kept;
    };
    for (Paste t : {Paste{"-12a3", "123"},
                    {"1 2 3", "123"},
                    {"\xD9\xA3\xEF\xBC\x93"
                     "7",
                     "7"},
                    {"987654", "98765"},
                    {"+ - ", ""},
                    {"00042", "00042"}}) {
        form.typeText(box, t.text);
        EXPECT_EQ(box.text(), t.kept) << t.text;
    }
    // The program's own number text keeps its blank; typing after it drops the blank.
    pick(1);
    EXPECT_EQ(box.text(), " 400");
    typeChars(form, box, U"0");
    EXPECT_EQ(box.text(), "4000");
    // A locked box takes nothing.
    board("12:1m");
    openMenu(1);
    choose(12);
    pick(1);
    typeChars(form, box, U"1");
    form.typeText(box, "5");
    EXPECT_EQ(box.text(), " 77");
}

TEST_F(Menu, OpensForEveryPlayerInTheGameBetweenWalksOnly) {
    startGame(3);
    click("Picture1", 1); // no menu before the first walk has ended
    EXPECT_FALSE(c("Posao_podloga").visible());
    walkEnded();
    check();
    c("Timer1").setInterval(kWalkInterval); // a walk is pending
    click("Picture1", 2);
    EXPECT_FALSE(c("Posao_podloga").visible());
    c("Timer1").setInterval(0);

    g().Debt[0][2] = 70;
    g().Debt[3][2] = 30;
    g().JailTurns[2] = 3;
    openMenu(2); // not player 2's turn: the menu opens all the same
    EXPECT_TRUE(c("Posao_podloga").visible());
    EXPECT_EQ(g().MenuPlayer, 2);
    EXPECT_EQ(c("Vlasnik_p").picture(), (Picture{Store::Token, 2}));
    EXPECT_EQ(c("Ime_l").caption(), " Player 2");
    EXPECT_EQ(c("Gotovina_l").caption(), " 3000");
    EXPECT_EQ(c("Dug_l").caption(), " 100");
    EXPECT_EQ(c("Odabir_terena").caption(), "");
    EXPECT_EQ(options(), "----56");
    openMenu(3); // replaces the open menu
    EXPECT_EQ(c("Ime_l").caption(), " Player 3");
    EXPECT_EQ(c("Dug_l").caption(), " 0");
    EXPECT_EQ(options(), "----5-");
}

TEST_F(Menu, TheFieldJustLandedOnCanBeChosenByEveryPlayer) {
    play(3);
    board("6:7 9:0");
    for (int p = 1; p <= 3; ++p) {
        openMenu(p);
        choose(6);
        EXPECT_EQ(options(), "1---5-") << p;
        int before = beeps();
        choose(9);
        EXPECT_EQ(beeps(), before + 1);
    }
}

TEST_F(Menu, OptionOneFollowsTheLanguageWhenShown) {
    play(2);
    board("12:1m 14:2");
    c("Combo1").setListIndex(1);
    openMenu(1);
    choose(12);
    EXPECT_EQ(c("Posao_op", 1).caption(), "Skini hipoteku");
    choose(14);
    EXPECT_EQ(c("Posao_op", 1).caption(), "Kupi teren");
}

TEST_F(Menu, FieldInformationPanels) {
    startUp();
    int before = beeps();
    click("Zastava", 2); // no game yet: nothing shown, only the beep
    EXPECT_EQ(beeps(), before + 1);
    EXPECT_FALSE(c("Info_terena").visible());

    play(2);
    board("2:7 38:2m");
    click("Zastava", 2); // no menu open: the information, and a beep
    EXPECT_TRUE(c("Info_terena").visible());
    EXPECT_EQ(g().InfoField, 2);
    EXPECT_EQ(c("Grad_ID").caption(), " Haiti       ");
    EXPECT_EQ(c("Vlasnik_ID").picture(), (Picture{Store::OwnerMark, 0})); // landed on: shown as the bank's
    EXPECT_EQ(c("Hipoteka_ID").picture(), (Picture{Store::MortgageMark, 0}));
    const std::pair<const char*, const char*> values[] = {
        {"Teren_v", "  60"},  {"Kuca_v", "  50"},  {"Hotel_v", "  250"}, {"Teren_r", "  2"},
        {"Grupa_r", "  4"},   {"Kuca1_r", "  10"}, {"Kuca2_r", "  30"},  {"Kuca3_r", "  90"},
        {"Kuca4_r", "  160"}, {"Hotel_r", "  250"}};
    for (auto [label, text] : values)
        EXPECT_EQ(c(label).caption(), text) << label;

    click("Vlasnik", 38); // the owner mark shows the information too
    EXPECT_EQ(c("Vlasnik_ID").picture(), (Picture{Store::OwnerMark, 2}));
    EXPECT_EQ(c("Hipoteka_ID").picture(), (Picture{Store::MortgageMark, 1}));
    EXPECT_EQ(c("Hotel_v").caption(), "  1000");
    EXPECT_EQ(c("Grupa_r").caption(), "  70");

    click("Vlasnik", 16);
    EXPECT_FALSE(c("Info_terena").visible());
    EXPECT_TRUE(c("Info_sredstva").visible());
    EXPECT_EQ(c("Sredstvo_SR").caption(), " Railway     ");
    click("Nezastava", 29);
    EXPECT_FALSE(c("Info_sredstva").visible());
    EXPECT_TRUE(c("Info_VS").visible());
    EXPECT_EQ(c("Naziv_VS").caption(), " Water       ");
    EXPECT_EQ(c("Vlasnik_VS").picture(), (Picture{Store::OwnerMark, 0}));
    check();
}

} // namespace
} // namespace vz::test
