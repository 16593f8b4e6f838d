// The rules reach the window's controls through names looked up once, when the game is
// built: a window that lacks one of them is refused then, not at the first click that
// needs it.
#include "game/game_model.h"
#include "game/vendaria.h"
#include "platform/fake/fakes.h"
#include "window/control_table.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

namespace vz::test {
namespace {

// A copy of the whole window without the controls of one name.
void BuildWindowWithout(Form& form, std::string_view missing) {
    Form full;
    BuildWindow(full);
    std::map<const Control*, Control*> copies{{&full.root(), &form.root()}};
    for (const auto& c : full.all()) {
        if (c.get() == &full.root() || c->name() == missing) continue;
        auto parent = copies.find(c->parent());
        if (parent == copies.end()) continue; // inside a container that was left out
        copies[c.get()] = &form.add(c->name(), c->index(), c->kind(), parent->second);
    }
}

TEST(WindowControls, AWindowWithoutAControlTheRulesUseIsRefusedWhenTheGameIsBuilt) {
    // One control of each sort the rules reach: a single control, a player's family, a
    // field's family and a family with numbers of its own.
    for (const char* missing :
         {"Slijedeci", "Picture1", "Vlasnik", "Objekti", "Posao_op", "Timer1", "Label14"}) {
        SCOPED_TRACE(missing);
        fake::FakePlatform fakes;
        Form form;
        BuildWindowWithout(form, missing);
        EXPECT_THROW(Vendaria(form, fakes.platform()), std::out_of_range);
    }
}

TEST(WindowControls, TheFullWindowBuildsAndEachFieldHasTheControlsOfItsKind) {
    fake::FakePlatform fakes;
    GameModel model(fakes.platform());
    const Vendaria& v = model.game;
    for (int f = 1; f <= kFields; ++f) {
        SCOPED_TRACE(f);
        const bool ownable = board::isOwnable(f), country = board::isCountry(f);
        ASSERT_EQ(v.ui.ownerMark(f) != nullptr, ownable);
        ASSERT_EQ(v.ui.mortgageMark(f) != nullptr, ownable);
        ASSERT_EQ(v.ui.buildingStrip(f) != nullptr, country);
        ASSERT_EQ(v.ui.fieldArea(f) != nullptr, ownable);
        if (ownable) {
            EXPECT_EQ(v.ui.fieldArea(f)->name(), country ? "Zastava" : "Nezastava");
        }
    }
}

} // namespace
} // namespace vz::test
