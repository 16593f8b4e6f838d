// The check of the game's invariants: it passes a sound game and names what is broken.
#include "business_fixture.h"

#include <functional>

namespace vz::test {
namespace {

using Invariants = BusinessGame;

TEST_F(Invariants, ASoundGamePasses) {
    play(2);
    g().Capital[3] = 777; // a player outside the game keeps an old value
    g().Owner[4] = 0;
    EXPECT_EQ(CheckInvariants(g()), std::nullopt);
    business(1, 0, 5); // a bankrupt player's capital of 0 is right, whatever he had
    EXPECT_EQ(CheckInvariants(g()), std::nullopt);
}

TEST_F(Invariants, EachBreakageIsNamed) {
    struct Case {
        const char* broken;
        std::function<void(Vendaria&, Form&)> spoil;
    };
    const Case cases[] = {
        {"capital", [](Vendaria& v, Form&) { v.Capital[1] += 1; }},
        {"negative", [](Vendaria& v, Form&) { v.Cash[2] = -5; }},
        {"negative debt", [](Vendaria& v, Form&) { v.Debt[0][1] = -1; }},
        {"not a creditor", [](Vendaria& v, Form&) { v.Debt[3][1] = 10; }},
        {"panel shows",
         [](Vendaria&, Form& f) { f.get("Picture1", 2).set(player_panel::kCapitalText, " 1"); }},
        {"owner code", [](Vendaria& v, Form&) { v.Owner[2] = 3; }},
        {"disagree", [](Vendaria& v, Form&) { v.Owner[3] = 0; }},
        {"mortgage code", [](Vendaria& v, Form&) { v.Mortgaged[2] = 2; }},
        {"bank's field is mortgaged", [](Vendaria& v, Form&) { v.Mortgaged[2] = 1; }},
        {"off a country field", [](Vendaria& v, Form&) { v.Owner[6] = 1, v.Buildings[6] = 1; }},
        {"6 buildings", [](Vendaria& v, Form&) { v.Owner[2] = 1, v.Buildings[2] = 6; }},
        {"not a player's", [](Vendaria& v, Form&) { v.Buildings[2] = 1; }},
        {"owner mark",
         [](Vendaria&, Form& f) {
             f.get("Vlasnik", 9).setPicture({Store::OwnerMark, 2});
         }},
        {"building strip",
         [](Vendaria&, Form& f) {
             f.get("Objekti", 40).setPicture({Store::ColumnBuildings, 1});
         }},
        {"deck A", [](Vendaria& v, Form&) { v.DeckA[3] = v.DeckA[4]; }},
        {"deck B", [](Vendaria& v, Form&) { v.DeckB[14] = 0; }},
        {"both shown", [](Vendaria&, Form& f) { f.get("Slijedeci").setVisible(true); }},
        {"bankrupt but the panel",
         [](Vendaria& v, Form&) { v.Bankrupt[2] = 1, v.Cash[2] = v.Capital[2] = 0; }},
    };
    // Every case breaks the game on purpose, and the next case starts from the broken game.
    g().assertInvariants = false;
    for (const Case& t : cases) {
        SCOPED_TRACE(t.broken);
        play(2);
        t.spoil(g(), form);
        auto found = CheckInvariants(g());
        ASSERT_TRUE(found.has_value());
        EXPECT_NE(found->find(t.broken), std::string::npos) << *found;
    }
}

} // namespace
} // namespace vz::test
