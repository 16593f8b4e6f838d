// The custom controls as the model keeps them, without a screen: the defaults the panels
// and the token take from the window's saved data, saving and loading their keys, the
// player panel's tool tips, and the skinned button's tiles and caps.
#include "controls/dice_panel.h"
#include "saved_keys.h"

#include "controls/player_panel.h"
#include "controls/property_bag.h"
#include "controls/skin_button.h"
#include "ui/trace.h"
#include "window/control_table.h"
#include "window/picture_stores.h"

#include <cstdio>
#include <cstdlib>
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
        EXPECT_EQ(panel.get(player_panel::kPlayerName), "Label1");
        EXPECT_EQ(panel.get(player_panel::kCapitalText), "Label2");
        EXPECT_EQ(panel.get(player_panel::kJailText), "#");
        EXPECT_EQ(panel.get(player_panel::kMenuTip) + panel.get(player_panel::kCapitalTip) +
                      panel.get(player_panel::kJailTip),
                  "");
        EXPECT_FALSE(panel.enabled());
        EXPECT_TRUE(panel.picture().empty());
        EXPECT_EQ(panel.backColor(), kPlayerColours[p]);
        const PropertyBag saved = savedKeys(panel);
        EXPECT_EQ(saved.keys(), std::vector<std::string>{"BackColor"}); // the host's font is not saved

        Control& token = form.get("Igracx", p - 1);
        EXPECT_EQ(token.picture(), (Picture{Store::Token, p}));
        EXPECT_FALSE(token.enabled());
        const PropertyBag tokenSaved = savedKeys(token);
        EXPECT_EQ(tokenSaved.keys(), std::vector<std::string>{"Picture"});
    }
    Control& dice = form.get("Picture2");
    EXPECT_FALSE(dice.enabled());
    EXPECT_TRUE(dice.picture().empty() && dice.get(dice_panel::kFirstDiePicture).empty() &&
                dice.get(dice_panel::kSecondDiePicture).empty());
    EXPECT_EQ(dice.get(dice_panel::kCurrentName), "");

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
    Control& a = form.add("Picture1", 1, player_panel::kKind, &form.root());
    newPlayerPanel(a, Font{});
    EXPECT_EQ(a.get(player_panel::kJailText), "# 3"); // a new panel, unlike a saved one without the key
    EXPECT_EQ(a.backColor(), player_panel::kSystemWindow);
    Font big{"Tahoma", 12, true, false};
    a.setBackColor({1, 2, 3});
    a.setForeColor({4, 5, 6});
    a.setEnabled(true);
    a.setFont(big);
    a.set(kBackStyle, 1);
    a.set(kBorderStyle, 1);
    a.setPicture({Store::Token, 3});
    a.set(player_panel::kCapitalText, " 2500");
    a.set(player_panel::kPlayerName, " Željko");
    a.set(player_panel::kCapitalTip, "Total capital");
    a.set(player_panel::kMenuTip, "Player's menu");
    a.set(player_panel::kJailTip, "In jail");
    a.set(player_panel::kJailText, "# 2");
    const PropertyBag saved = savedKeys(a);
    EXPECT_EQ(saved.keys(), (std::vector<std::string>{"BackColor", "ForeColor", "Enabled", "Font",
                                                      "BackStyle", "BorderStyle", "Picture", "Kapital_ll",
                                                      "Imee", "t2", "t1", "t3", "jaile"}));

    Control& b = form.add("Picture1", 2, player_panel::kKind, &form.root());
    loadKeys(b, saved, Font{});
    EXPECT_EQ(b.backColor(), (Color{1, 2, 3}));
    EXPECT_EQ(b.foreColor(), (Color{4, 5, 6}));
    EXPECT_TRUE(b.enabled());
    EXPECT_EQ(b.font(), big);
    EXPECT_EQ(b.get(kBackStyle) + b.get(kBorderStyle), 2);
    EXPECT_EQ(b.picture(), (Picture{Store::Token, 3}));
    EXPECT_EQ(b.get(player_panel::kCapitalText) + b.get(player_panel::kPlayerName) +
                  b.get(player_panel::kCapitalTip) + b.get(player_panel::kMenuTip) +
                  b.get(player_panel::kJailTip) + b.get(player_panel::kJailText),
              " 2500 ŽeljkoTotal capitalPlayer's menuIn jail# 2");
}

TEST(SavedData, DicePanelRestoresInItsOrderAndSavesOnlyItsOwnKeys) {
    Form form;
    Control& dice = form.add("Picture2", -1, dice_panel::kKind, &form.root());
    const Picture icon{Store::Token, 2}, other{Store::Token, 4}, die{Store::DieFace, 5};
    // "Picture" comes after "Slika_tekucegg" and replaces it.
    loadKeys(dice, PropertyBag().set("Slika_tekucegg", icon).set("Picture", other).set("Prva_kockaa", die),
             Font{});
    EXPECT_EQ(dice.picture(), other);
    EXPECT_EQ(dice.get(dice_panel::kFirstDiePicture), die);
    EXPECT_TRUE(dice.get(dice_panel::kSecondDiePicture).empty());
    loadKeys(dice, PropertyBag().set("Slika_tekucegg", icon).set("Ime_tekucegg", " Šime"), Font{});
    EXPECT_EQ(dice.picture(), icon);
    EXPECT_EQ(dice.get(dice_panel::kCurrentName), " Šime");
    EXPECT_TRUE(dice.get(dice_panel::kFirstDiePicture).empty());

    dice.set(dice_panel::kFirstDiePicture, die);
    dice.setEnabled(true);
    const PropertyBag saved = savedKeys(dice);
    // The dice are never saved; the icon only under its own key.
    EXPECT_EQ(saved.keys(), (std::vector<std::string>{"Enabled", "Slika_tekucegg", "Ime_tekucegg"}));
}

// The trace names a custom control's own properties by its saved keys, and writes the values a
// game's course shows; the tooltips and the skin index it names alone.
TEST(SavedData, TheTraceNamesTheCustomPropertiesByTheirKeys) {
    Form form;
    BuildWindow(form);
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    ASSERT_NE(out, nullptr);
    TraceObserver trace(out);
    form.addObserver(&trace);
    Control& panel = form.get("Picture1", 2);
    panel.set(player_panel::kPlayerName, " Ana");
    panel.set(player_panel::kCapitalText, " 3500");
    panel.set(player_panel::kJailText, "# 2");
    panel.set(player_panel::kMenuTip, "Player's menu");
    panel.set(kBackStyle, 1);
    Control& dice = form.get("Picture2");
    dice.set(dice_panel::kCurrentName, " Ana");
    dice.set(dice_panel::kFirstDiePicture, form.get("Zuta_kocka", 3).picture());
    Control& roll = form.get("Baci_kocke");
    roll.set(skin::kSkinIndex, 1);
    form.mouseDown(roll, MouseButton::Left, 10, 10);
    form.removeObserver(&trace);
    std::fclose(out);
    const std::string lines(text, size);
    std::free(text);
    EXPECT_EQ(lines, "Picture1(2).Imee= Ana\n"
                     "Picture1(2).Kapital_ll= 3500\n"
                     "Picture1(2).jaile=# 2\n"
                     "Picture1(2).t1=\n"
                     "Picture1(2).BackStyle=\n"
                     "Picture2.Ime_tekucegg= Ana\n"
                     "Picture2.Prva_kockaa=Zuta_kocka(3)\n"
                     "Baci_kocke.indb=\n"
                     "Baci_kocke.Face=sunken\n");
}

TEST(PlayerPanel, ToolTipsOfThePanelsThreeItems) {
    Form form;
    Control* panel = &form.add("Picture1", 1, player_panel::kKind, &form.root());
    panel->move(4450, 1875, 1680, 1005);
    loadKeys(*panel, PropertyBag().set("BackColor", kPlayerColours[1]).set("Font", Font{}), Font{});
    panel->set(player_panel::kMenuTip, "Player's menu");
    panel->set(player_panel::kCapitalTip, "Total capital");
    panel->set(player_panel::kJailTip, "In jail");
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
}

} // namespace
} // namespace vz::test
