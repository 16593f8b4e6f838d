// The custom controls as the model keeps them, without a screen: the defaults the panels
// and the token take from the window's saved data, saving and loading their keys, the
// player panel's tool tips, and the skinned button's tiles and caps.
#include "controls/dice_panel.h"
#include "controls/player_panel.h"
#include "controls/property_bag.h"
#include "controls/skin_button.h"
#include "ui/control_table.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vz::test {
namespace {

TEST(SavedData, TheWindowsPanelsStartFromWhatTheWindowSavedOfThem) {
    Form form;
    BuildWindow(form);
    for (int p = 1; p <= 4; ++p) {
        SCOPED_TRACE(p);
        Control& panel = form.get("Picture1", p);
        // Saved with only their colour and font: everything else is the panel's default.
        EXPECT_EQ(panel.playerName(), "Label1");
        EXPECT_EQ(panel.capitalText(), "Label2");
        EXPECT_EQ(panel.jailText(), "#");
        EXPECT_EQ(panel.menuTip() + panel.capitalTip() + panel.jailTip(), "");
        EXPECT_FALSE(panel.enabled());
        EXPECT_TRUE(panel.picture().empty());
        EXPECT_EQ(panel.backColor(), kPlayerColours[p]);
        PropertyBag saved;
        player_panel::save(panel, saved, Font{});
        EXPECT_EQ(saved.keys(), std::vector<std::string>{"BackColor"}); // the host's font is not saved

        Control& token = form.get("Igracx", p - 1);
        EXPECT_EQ(token.picture(), (Picture{Store::Token, p}));
        EXPECT_FALSE(token.enabled());
        PropertyBag tokenSaved;
        token::save(token, tokenSaved, Font{});
        EXPECT_EQ(tokenSaved.keys(), std::vector<std::string>{"Picture"});
    }
    Control& dice = form.get("Picture2");
    EXPECT_FALSE(dice.enabled());
    EXPECT_TRUE(dice.picture().empty() && dice.firstDie().empty() && dice.secondDie().empty());
    EXPECT_EQ(dice.currentName(), "");

    // The skinned buttons: only the three OK buttons saved a caption.
    for (const char* b : {"zatvok", "Prihvati_p", "Pocetak"})
        EXPECT_EQ(form.get(b).caption(), "OK") << b;
    for (const char* b : {"novaigra", "pomocic", "Baci_kocke", "Slijedeci"}) {
        EXPECT_EQ(form.get(b).caption(), "Caption") << b;
        EXPECT_TRUE(form.get(b).enabled()) << b;
        EXPECT_EQ(form.get(b).height(), 360) << b; // 375 in the layout, 360 after the first paint
    }
}

TEST(SavedData, PlayerPanelSavesItsThirteenKeysInOrderAndLoadsThemBack) {
    Form form;
    Control& a = form.add("Picture1", 1, Kind::PlayerPanel, &form.root());
    player_panel::initNew(a, Font{});
    EXPECT_EQ(a.jailText(), "# 3"); // a new panel, unlike a saved one without the key
    EXPECT_EQ(a.backColor(), player_panel::kSystemWindow);
    Font big{"Tahoma", 12, true, false};
    a.setBackColor({1, 2, 3});
    a.setForeColor({4, 5, 6});
    a.setEnabled(true);
    a.setFont(big);
    a.setBackStyle(1);
    a.setBorderStyle(1);
    a.setPicture({Store::Token, 3});
    a.setCapitalText(" 2500");
    a.setPlayerName(" Željko");
    a.setCapitalTip("Total capital");
    a.setMenuTip("Player's menu");
    a.setJailTip("In jail");
    a.setJailText("# 2");
    PropertyBag saved;
    player_panel::save(a, saved, Font{});
    EXPECT_EQ(saved.keys(),
              std::vector<std::string>(std::begin(player_panel::kKeys), std::end(player_panel::kKeys)));

    Control& b = form.add("Picture1", 2, Kind::PlayerPanel, &form.root());
    player_panel::load(b, saved, Font{});
    EXPECT_EQ(b.backColor(), (Color{1, 2, 3}));
    EXPECT_EQ(b.foreColor(), (Color{4, 5, 6}));
    EXPECT_TRUE(b.enabled());
    EXPECT_EQ(b.font(), big);
    EXPECT_EQ(b.backStyle() + b.borderStyle(), 2);
    EXPECT_EQ(b.picture(), (Picture{Store::Token, 3}));
    EXPECT_EQ(b.capitalText() + b.playerName() + b.capitalTip() + b.menuTip() + b.jailTip() + b.jailText(),
              " 2500 ŽeljkoTotal capitalPlayer's menuIn jail# 2");
}

TEST(SavedData, DicePanelRestoresInItsOrderAndSavesOnlyItsOwnKeys) {
    Form form;
    Control& dice = form.add("Picture2", -1, Kind::DicePanel, &form.root());
    const Picture icon{Store::Token, 2}, other{Store::Token, 4}, die{Store::DieFace, 5};
    // "Picture" comes after "Slika_tekucegg" and replaces it.
    dice_panel::load(dice,
                     PropertyBag().set("Slika_tekucegg", icon).set("Picture", other).set("Prva_kockaa", die),
                     Font{});
    EXPECT_EQ(dice.picture(), other);
    EXPECT_EQ(dice.firstDie(), die);
    EXPECT_TRUE(dice.secondDie().empty());
    dice_panel::load(dice, PropertyBag().set("Slika_tekucegg", icon).set("Ime_tekucegg", " Šime"), Font{});
    EXPECT_EQ(dice.picture(), icon);
    EXPECT_EQ(dice.currentName(), " Šime");
    EXPECT_TRUE(dice.firstDie().empty());

    dice.setFirstDie(die);
    dice.setEnabled(true);
    PropertyBag saved;
    dice_panel::save(dice, saved, Font{});
    // The dice are never saved; the icon only under its own key.
    EXPECT_EQ(saved.keys(), (std::vector<std::string>{"Enabled", "Slika_tekucegg", "Ime_tekucegg"}));
}

TEST(PlayerPanel, ToolTipsOfThePanelsThreeItems) {
    Form form;
    Control* panel = &form.add("Picture1", 1, Kind::PlayerPanel, &form.root());
    panel->move(4450, 1875, 1680, 1005);
    player_panel::load(*panel, PropertyBag().set("BackColor", kPlayerColours[1]).set("Font", Font{}), Font{});
    panel->setMenuTip("Player's menu");
    panel->setCapitalTip("Total capital");
    panel->setJailTip("In jail");
    struct Case {
        double x, y;
        std::string tip;
    };
    const Case cases[] = {
        {200, 200, "Player's menu"},
        {200, 600, "In jail"},
        {600, 700, "Total capital"},
        {1650, 700, "Total capital"},
        {1700, 700, ""}, // the capital is clipped at the right edge
        {600, 250, ""},  // the name has none
        {1000, 950, ""},
    };
    for (const Case& k : cases)
        EXPECT_EQ(player_panel::toolTipAt(*panel, k.x, k.y), k.tip) << k.x << ", " << k.y;
}

TEST(SkinButtonPieces, TilesAndCapsOfTheWindowsWidths) {
    using skin::Piece;
    struct Case {
        int width;
        const skin::Look& look;
        std::vector<Piece> expected;
    };
    // One case a line: the tiles, then the right cap.
    // clang-format off
    const Case cases[] = {
        // Baci_kocke, 1935 twips: nine tiles, the last wholly past the edge; the right
        // cap covers columns 113..128.
        {129, skin::kRaised, {{0, 0, 15}, {15, 15, 15}, {15, 30, 15}, {15, 45, 15}, {15, 60, 15},
                              {15, 75, 15}, {15, 90, 15}, {15, 105, 15}, {15, 120, 15}, {15, 135, 15},
                              {55, 113, 16}}},
        // zatvok, 675 twips: three tiles, the third at 45 outside; right cap 29..44.
        {45, skin::kRaised, {{0, 0, 15}, {15, 15, 15}, {15, 30, 15}, {15, 45, 15}, {55, 29, 16}}},
        // The sunken look takes its pieces from the right half of the skin.
        {45, skin::kSunken, {{72, 0, 15}, {83, 15, 15}, {83, 30, 15}, {83, 45, 15}, {128, 29, 16}}},
        // Other widths round to the nearest count: 112 / 15 = 7.47 gives 7 tiles.
        {112, skin::kRaised, {{0, 0, 15}, {15, 15, 15}, {15, 30, 15}, {15, 45, 15}, {15, 60, 15},
                              {15, 75, 15}, {15, 90, 15}, {15, 105, 15},
                              {55, 96, 16}}},
    };
    // clang-format on
    for (const Case& k : cases) {
        SCOPED_TRACE(k.width);
        EXPECT_EQ(skin::pieces(k.width, k.look), k.expected);
    }
    EXPECT_EQ(skin::roundHalfEven(2.5), 2);
    EXPECT_EQ(skin::roundHalfEven(3.5), 4);
    EXPECT_EQ(skin::widthPixels(1935), 129);
    EXPECT_EQ(skin::widthPixels(675), 45);
}

} // namespace
} // namespace vz::test
