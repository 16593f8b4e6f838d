// The two languages: the first choice from the stored setting or the user's locale, the
// switch of every fixed text of the window, the field names and their tooltips, the name
// boxes, and the choice written to the settings store.
#include "game_fixture.h"

#include "lang/locale.h"
#include "lang/text_util.h"
#include "lang/texts.h"
#include "lang/utf8.h"

#include <set>

namespace vz::test {
namespace {

enum class Where { Caption, Text, T1, T2, T3 };

struct ControlText {
    const char* control;
    int index; // for Picture1: every panel 1..4
    Where where;
    const char* en;
    const char* hr;
};

// Every text that the language switch sets, as the players read it. Name boxes are checked
// apart: they take their defaults only at start-up.
const ControlText kControlTexts[] = {
    {"Picture1", 0, Where::T1, "Player's menu", "Igračev meni"},
    {"Picture1", 0, Where::T2, "Total capital", "Ukupni kapital"},
    {"Picture1", 0, Where::T3, "In jail", "U zatvoru"},
    {"novaigra", -1, Where::Caption, "New Game", "Nova igra"},
    {"pomocic", -1, Where::Caption, "Help", "Pomoć"},
    {"Tekst_poruke", -1, Where::Caption, " Roll the dices to start a game!",
     " Bacite kockice za početak igranja!"},
    {"Odabir", 2, Where::Caption, "2 players", "2 igrača"},
    {"Odabir", 3, Where::Caption, "3 players", "3 igrača"},
    {"Odabir", 4, Where::Caption, "4 players", "4 igrača"},
    {"pravila", -1, Where::Caption, "Classic rules", "Klasična pravila"},
    {"Baci_kocke", -1, Where::Caption, "Roll the dices", "Baci kockice"},
    {"Slijedeci", -1, Where::Caption, "Next", "Dalje"},
    {"Label10", -1, Where::Caption, " Cash", " Gotovina"},
    {"Label12", -1, Where::Caption, " Debt", " Dug"},
    {"Frame5", -1, Where::Caption, "Choose the business:", "Izaberite posao:"},
    {"Label13", -1, Where::Caption, "On the property", "Na terenu"},
    {"Posao_op", 1, Where::Caption, "Buy property", "Kupi teren"},
    {"Posao_op", 2, Where::Caption, "Buy a building from the bank", "Kupnja objekta od banke"},
    {"Posao_op", 3, Where::Caption, "Sell a building to the bank", "Prodaja objekta banci"},
    {"Posao_op", 4, Where::Caption, "Mortgage", "Hipoteka"},
    {"Posao_op", 5, Where::Caption, "Bankrupt", "Bankrot"},
    {"Posao_op", 6, Where::Caption, "Exit from the jail", "Izlazak iz zatvora"},
    {"Label11", -1, Where::Caption, "Rent for a current or water 20, for both 100!",
     "Renta za struju ili vodu 20, a za oboje 100!"},
    {"Label2", 3, Where::Caption, " Facility", " Sredstvo"},
    {"Frame4", -1, Where::Caption, "Rents", "Rente"},
    {"Label2", 5, Where::Caption, "Depend on the facilities:", "Ovise o broju sredstava:"},
    {"Label2", 6, Where::Caption, " for 1", " za 1"},
    {"Label2", 7, Where::Caption, " for 2", " za 2"},
    {"Label2", 8, Where::Caption, " for 3", " za 3"},
    {"Label2", 9, Where::Caption, " for 4", " za 4"},
    {"Frame3", -1, Where::Caption, "Rents in a country:", "Rente u državi:"},
    {"Label3", -1, Where::Caption, " Property", " Teren"},
    {"Label4", -1, Where::Caption, " Group", " Grupa"},
    {"Label5", -1, Where::Caption, " 1 house", " 1 kuća"},
    {"Label6", -1, Where::Caption, " 2 houses", " 2 kuće"},
    {"Label7", -1, Where::Caption, " 3 houses", " 3 kuće"},
    {"Label8", -1, Where::Caption, " 4 houses", " 4 kuće"},
    {"Label9", -1, Where::Caption, " Hotel", " Hotel"},
    {"Frame2", -1, Where::Caption, "Cost in a country:", "Kupnja u državi:"},
    {"Label2", 0, Where::Caption, " Property", " Teren"},
    {"Label2", 1, Where::Caption, " House", " Kuća"},
    {"Label2", 2, Where::Caption, " Hotel", " Hotel"},
    // Texts no language changes.
    {"Pocetak", -1, Where::Caption, "OK", "OK"},
    {"Prihvati_p", -1, Where::Caption, "OK", "OK"},
    {"zatvok", -1, Where::Caption, "OK", "OK"},
    {"Label1", -1, Where::Caption, "Vendaria ZUR HomePage", "Vendaria ZUR HomePage"},
    // The transport fields' price and their rents for 1..4 of them, the utilities' price.
    {"Label2", 4, Where::Caption, "  200", "  200"},
    {"Label2", 10, Where::Caption, "  25", "  25"},
    {"Label2", 12, Where::Caption, "  50", "  50"},
    {"Label2", 13, Where::Caption, "  100", "  100"},
    {"Label2", 14, Where::Caption, "  200", "  200"},
    {"Label2", 15, Where::Caption, "  150", "  150"},
};

const std::string& read(const Control& c, Where w) {
    switch (w) {
    case Where::Caption:
        return c.caption();
    case Where::Text:
        return c.text();
    case Where::T1:
        return c.get(player_panel::kMenuTip);
    case Where::T2:
        return c.get(player_panel::kCapitalTip);
    case Where::T3:
        return c.get(player_panel::kJailTip);
    }
    return c.caption();
}

// Every text of a control the players can see or hover, with a name for the failure message.
std::vector<std::pair<std::string, std::string>> textsOf(const Control& c) {
    std::vector<std::pair<std::string, std::string>> out = {
        {"Caption", c.caption()},
        {"Text", c.text()},
        {"ToolTip", c.toolTip()},
    };
    // A custom control's own texts, under the names of its keys.
    for (const SavedKey& k : c.keys())
        if (const Value v = k.prop >= Prop::Own ? c.property(k.prop) : Value();
            std::holds_alternative<std::string>(v))
            out.push_back({k.name, std::get<std::string>(v)});
    for (const std::string& item : c.items())
        out.push_back({"List", item});
    return out;
}

// Every text the game has in language li: fixed texts, cards, composed messages for a
// sample name, field names bare, in their cells and as the labels show them, the help text.
std::set<std::string> textsOfLanguage(int li) {
    std::set<std::string> s;
    for (int i = 0; i < static_cast<int>(lang::Txt::Count); ++i)
        s.insert(lang::text(static_cast<lang::Txt>(i), li));
    for (char deck : {'A', 'B'})
        for (int k = 1; k <= 14; ++k)
            s.insert(lang::cardText(deck, k, li));
    for (int f = 1; f <= 40; ++f) {
        const std::string& name = lang::fieldName(f, li);
        if (name.empty()) continue;
        s.insert(name);
        s.insert(lang::padTo12(name));
        s.insert(" " + lang::padTo12(name));
    }
    for (int n = 1; n <= 4; ++n)
        s.insert(lang::defaultPlayerName(li, n));
    s.insert(lang::helpText(li));
    return s;
}

class Language : public GameFixture {
  protected:
    // Every control text of the table is in language li.
    void expectWindowIn(int li) {
        for (const ControlText& t : kControlTexts) {
            const std::string expected = li ? t.hr : t.en;
            if (std::string(t.control) == "Picture1") {
                for (int p = 1; p <= 4; ++p)
                    EXPECT_EQ(read(c(t.control, p), t.where), expected) << "Picture1(" << p << ")";
            } else {
                EXPECT_EQ(read(c(t.control, t.index), t.where), expected) << c(t.control, t.index).fullName();
            }
        }
        EXPECT_EQ(c("Label14").caption(), lang::helpText(li));
        EXPECT_EQ(c("Combo1").items(), (std::vector<std::string>{"English", "Hrvatski"}));
        EXPECT_EQ(c("Combo1").listIndex(), li);
        // The board: the four strips, and the Croatian labels over them only in Croatian.
        int overlays = 0;
        for (const PaintOp& op : form.surface())
            overlays += op.picture.index >= 4;
        EXPECT_EQ(overlays, li == 1 ? 4 : 0);
    }

    // No control holds a text that exists only in the other language. The name boxes are
    // the players' own, and keep what they hold.
    void expectNothingLeftOf(int other) {
        std::set<std::string> current = textsOfLanguage(1 - other), foreign;
        for (const std::string& s : textsOfLanguage(other))
            if (!current.count(s)) foreign.insert(s);
        for (const auto& up : form.all()) {
            if (up->name() == "Ime_ID") continue;
            for (const auto& [what, text] : textsOf(*up))
                EXPECT_FALSE(foreign.count(text)) << up->fullName() << " " << what << " \"" << text << "\"";
        }
    }

    std::string stored() { return fakes.settings.values["Settings/LangM"]; }
};

TEST_F(Language, EveryTextOfTheWindowSwitchesBothWaysAndTheChoiceIsStoredAtOnce) {
    fakes.locale.language = "Croatian";
    startUp();
    expectWindowIn(1);
    expectNothingLeftOf(0);
    EXPECT_EQ(stored(), "1");
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(c("Ime_ID", n).text(), "Igrač " + std::to_string(n));

    int writes = fakes.settings.writes;
    form.selectListItem(c("Combo1"), 0);
    expectWindowIn(0);
    expectNothingLeftOf(1);
    EXPECT_EQ(stored(), "0");
    EXPECT_EQ(fakes.settings.writes, writes + 1);

    form.selectListItem(c("Combo1"), 1);
    expectWindowIn(1);
    expectNothingLeftOf(0);
    EXPECT_EQ(stored(), "1");
}

TEST_F(Language, FirstStartTakesTheStoredChoiceOrTheUsersLocale) {
    struct Case {
        const char* what;
        std::optional<std::string> stored;
        std::string language; // the English name the locale service gives
        std::uint32_t locale; // the user's locale, 0 when it cannot be had
        bool roomFails;       // the locale service fails when asked with room
        bool asksLocale;
        int expected;
    };
    const Case cases[] = {
        {"no setting, Croatian user", std::nullopt, "Croatian", 1050, false, true, 1},
        {"no setting, German user", std::nullopt, "German", 1031, false, true, 0},
        {"no setting, no locale", std::nullopt, "Croatian", 0, false, true, 0},
        {"no setting, locale without a name", std::nullopt, "", 1050, false, true, 0},
        {"no setting, name cannot be copied", std::nullopt, "Croatian", 1050, true, true, 0},
        {"stored 1 on an English system", "1", "English", 1033, false, false, 1},
        {"stored 01", "01", "English", 1033, false, false, 1},
        {"stored +1 is the number 1", "+1", "English", 1033, false, false, 1},
        {"stored 0 on a Croatian system", "0", "Croatian", 1050, false, false, 0},
        // A stored -1 stands for no setting at all: the locale decides.
        {"stored -1, Croatian user", "-1", "Croatian", 1050, false, true, 1},
        {"stored -1, German user", "-1", "German", 1031, false, true, 0},
        {"stored -01 between blanks", " -01 ", "Croatian", 1050, false, true, 1},
        // Near misses are not -1, and mean English without asking.
        {"stored +-1", "+-1", "Croatian", 1050, false, false, 0},
        {"stored --1", "--1", "Croatian", 1050, false, false, 0},
        {"stored - 1", "- 1", "Croatian", 1050, false, false, 0},
        {"stored -1x", "-1x", "Croatian", 1050, false, false, 0},
        {"stored -0", "-0", "Croatian", 1050, false, false, 0},
        {"stored +2", "+2", "Croatian", 1050, false, false, 0},
        {"stored lone sign", "+", "Croatian", 1050, false, false, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        fake::FakePlatform f;
        if (k.stored) f.settings.values["Settings/LangM"] = *k.stored;
        f.locale.language = k.language;
        f.locale.id = k.locale;
        f.locale.failWithRoom = k.roomFails;
        GameModel m(f.platform());
        m.game.StartUp();
        EXPECT_EQ(m.game.LanguageIndex(), k.expected);
        EXPECT_EQ(m.form.get("Baci_kocke").caption(), k.expected ? "Baci kockice" : "Roll the dices");
        // The first start stores what it chose; from then on the locale is not asked again.
        EXPECT_EQ(f.settings.values["Settings/LangM"], k.expected ? "1" : "0");
        EXPECT_EQ(f.locale.asked, k.asksLocale ? 1 : 0);
    }
}

TEST(LocaleText, AsksForTheRoomThenCopiesTheTextWithoutItsClosingZero) {
    fake::FakeLocale l;
    l.language = "Croatian";
    l.id = 1050;
    EXPECT_EQ(lang::UserLanguageName(l), "Croatian");
    EXPECT_EQ(lang::LocaleText(l, 1050, Locale::kEnglishLanguageName), "Croatian");
    EXPECT_EQ(lang::LocaleText(l, 1050, 4098), ""); // an item the service does not know
    EXPECT_EQ(lang::LocaleText(l, 1033, Locale::kEnglishLanguageName), ""); // nor this locale
    l.failWithRoom = true;
    // The copy failed: the first answer still gives the length, over the blank room.
    EXPECT_EQ(lang::LocaleText(l, 1050, Locale::kEnglishLanguageName), "        ");
    l.id = 0;
    l.failWithRoom = false;
    EXPECT_EQ(lang::UserLanguageName(l), "");
}

TEST_F(Language, NameBoxesTakeTheDefaultsOnlyAtStartUp) {
    startUp();
    // Switched in the setup panel after the window is shown: the boxes keep what they hold.
    form.selectListItem(c("Combo1"), 1);
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(c("Ime_ID", n).text(), "Player " + std::to_string(n));
    form.gotFocus(c("Ime_ID", 2));
    form.typeText(c("Ime_ID", 2), "Ana");
    ASSERT_EQ(g().NameEditState, 2);
    form.selectListItem(c("Combo1"), 0);
    EXPECT_EQ(c("Ime_ID", 1).text(), "Player 1");
    EXPECT_EQ(c("Ime_ID", 2).text(), "Ana");

    // A new game in Croatian during play keeps the names too.
    form.selectListItem(c("Combo1"), 1);
    click("Pocetak");
    click("novaigra");
    EXPECT_EQ(c("Ime_ID", 1).text(), "Player 1");
    EXPECT_EQ(c("Ime_ID", 2).text(), "Ana");
    EXPECT_EQ(c("Combo1").listIndex(), 1);

    // Before the window is shown, a changed name still wins over the defaults.
    fakes.window.isShown = false;
    g().NameEditState = 2;
    form.selectListItem(c("Combo1"), 0);
    EXPECT_EQ(c("Ime_ID", 2).text(), "Ana");
    g().NameEditState = 1;
    form.selectListItem(c("Combo1"), 1);
    EXPECT_EQ(c("Ime_ID", 2).text(), "Igrač 2");
}

TEST_F(Language, FieldTooltipsAreTheWholeTwelveCharacterCell) {
    startUp();
    for (int li : {0, 1}) {
        form.selectListItem(c("Combo1"), li);
        SCOPED_TRACE(li);
        EXPECT_EQ(c("Zastava", 2).toolTip(), "Haiti       "); // the same name in both languages
        EXPECT_EQ(c("Nezastava", 6).toolTip(), li ? "Auto put    " : "Highway     ");
        EXPECT_EQ(c("Zastava", 14).toolTip(), li ? "Švedska     " : "Sweden      ");
        int countries = 0, others = 0;
        for (int f = 1; f <= 40; ++f) {
            Control* flag = form.find("Zastava", f);
            Control* other = form.find("Nezastava", f);
            countries += flag != nullptr;
            others += other != nullptr;
            Control* tipped = flag ? flag : other;
            if (!tipped) continue;
            EXPECT_EQ(utf8::count(tipped->toolTip()), 12u) << f;
            EXPECT_EQ(lang::trimBlanks(tipped->toolTip()), lang::fieldName(f, li)) << f;
            EXPECT_EQ(g().FieldName[f], tipped->toolTip()) << f;
        }
        EXPECT_EQ(countries, 22);
        EXPECT_EQ(others, 6);
    }
    // Field 3 (a card field), like every field that cannot be owned, has nothing to hover.
    EXPECT_EQ(form.find("Zastava", 3), nullptr);
    EXPECT_EQ(form.find("Nezastava", 3), nullptr);
}

TEST_F(Language, ANewGameLeavesNoTextOfTheOtherLanguageAnywhere) {
    startGame(2);
    Vendaria& v = g();
    // What the menu, the information panels and the message bar hold after some play: field 7
    // chosen in a menu (the token stopped there), the last transport and utility looked at.
    v.Owner[7] = kLanded;
    v.OpenPlayerMenu(1); // the panels open menus only after the first walk
    click("Zastava", 7);
    click("Vlasnik", 36);
    click("Vlasnik", 13);
    c("Posao_op", 1).setCaption(lang::text(lang::Txt::CapUnmortgage, 0));
    v.Message(lang::text(lang::Txt::PayDebts, 0));

    click("novaigra");
    form.selectListItem(c("Combo1"), 1);
    expectWindowIn(1);
    expectNothingLeftOf(0);
    // The chosen field is still the same field, now under its Croatian name.
    EXPECT_EQ(c("Odabir_terena").caption(), " Egipat      ");
    EXPECT_EQ(v.ChosenField, 7);
    EXPECT_EQ(c("Grad_ID").caption(), " Egipat      ");
    EXPECT_EQ(c("Sredstvo_SR").caption(), " Zračna luka ");
    EXPECT_EQ(c("Naziv_VS").caption(), " Struja      ");

    click("Pocetak");
    click("novaigra");
    form.selectListItem(c("Combo1"), 0);
    expectWindowIn(0);
    expectNothingLeftOf(1);
    EXPECT_EQ(c("Odabir_terena").caption(), " Egypt       ");
    EXPECT_EQ(v.ChosenField, 7);
}

} // namespace
} // namespace vz::test
