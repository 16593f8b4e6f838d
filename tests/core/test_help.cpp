// The help panel: its text in both languages, joined from its five pieces, and when it is
// shown, with or without its OK button.
#include "game_fixture.h"

#include <array>
#include <vector>

namespace vz::test {
namespace {

// The five pieces of each language as the players read them. Pieces 3 and 4 make one
// paragraph; piece 5 is the last line, without indent.
using Pieces = std::array<const char*, 5>;

// Expected help text while Combo1 is at index 0; every piece after the first paragraph's split
// keeps its leading blanks, so the comparison also checks the indent.
const Pieces kEnglish = {
    "   Vendaria ZUR is a freeware dice game on a board designed for at least 1024x768 "
    "resolution. Assumption is that you know the classic Vendaria rules. The aim is to collect "
    "lots of money and estates and bringing other players to bankruptcy. You can choose between "
    "English or Croatian language.",
    "   Play Vendaria ZUR with its own or classic rules. In classic Vendaria you must own all "
    "the properties in a color to buy buildings (houses and hotels). Vendaria ZUR rules are more "
    "dynamic and flexible, and the difference is that all the properties in a color must be "
    "owned by any of players to buy buildings. You can also sell, trade, mortgage and "
    "unmortgage, and you'll collect rent from anyone that lands on your property.",
    "   All the jobs you can do from the player's menu, which you can open by clicking on "
    "player's icon. For example, if you are stopped in USA, open the player's menu, then click "
    "on American flag and choose to buy property.",
    " If you want to buy other player's property, open your menu, than click on country's flag "
    "in which you want to buy property and input property value in a textbox. Two players can "
    "exchange two properties by buying for 0 money.",
    "You can't play Vendaria ZUR against the computer or over the network."};

// Expected help text while Combo1 is at index 1, laid out piece for piece like kEnglish so that
// expectHelpText checks both languages the same way.
const Pieces kCroatian = {
    "   Vendaria ZUR je besplatna igra s kockicama na ploči dizajnirana za rezoluciju 1024x768 "
    "ili veću. Pretpostavka je da znate pravila klasičnog Vendaria. Cilj je skupiti što više "
    "novaca i nekretnina i dovesti druge igrače do bankrota. Možete izabrati između engleskog "
    "ili hrvatskog jezika.",
    "   Igrajte Vendaria ZUR sa njegovim vlastitim ili klasičnim pravilima. U klasičnom Vendaria "
    "morate posjedovati sve terene iste boje da gradite objekte (kuće ili hotele). Pravila "
    "Vendaria ZUR su dinamičnija i fleksibilnija, i razlika je u tome što svi tereni iste boje "
    "moraju biti kupljeni od bilo kojih igrača da gradite objekte. Također možete prodavati, "
    "trgovati, stavljati i skidati hipoteku, te uzimati rentu od bilo koga tko se nađe na Vašem "
    "terenu.",
    "   Sve poslove možete obaviti iz igračevog menija, kojeg otvarate klikom na igračevu "
    "ikonicu. Na primjer, ako se zaustavite u SAD-u, otvorite svoj meni, zatim klikinite na "
    "američku zastavu i izaberite kupnju terena.",
    " Ako želite kupiti teren drugog igrača otvorite svoj meni, te zatim klikinite na zastavu "
    "države u kojoj želite kupiti teren i dogovorenu cijenu upišite u bijelu kućicu. Dva igrača "
    "mogu međusobno zamijeniti terene kupnjom za 0 novaca.",
    "Ne možete igrati Vendaria ZUR protiv računala ili preko mreže."};

// Splits at each CR LF pair and drops the separators, so k pairs give k+1 pieces: "a\r\nb" gives
// {"a", "b"}, a trailing pair gives a trailing empty piece, and empty text gives one empty string.
std::vector<std::string> paragraphs(const std::string& text) {
    std::vector<std::string> out;
    std::size_t from = 0;
    // Resuming at at + 2 skips both bytes of the pair; a lone CR or LF is not a split and stays
    // inside its paragraph.
    for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
        out.push_back(text.substr(from, at - from));
    // The text after the last pair is always added, so the result is never empty.
    out.push_back(text.substr(from));
    return out;
}

using HelpPanel = GameFixture;

// Label14 splits at its CR LF pairs into four paragraphs: pieces 1 and 2 each on their
// own, piece 4 running on after piece 3 (its own leading blank between them), piece 5 last.
void expectHelpText(const std::string& caption, const Pieces& p) {
    std::vector<std::string> par = paragraphs(caption);
    // ASSERT rather than EXPECT, so a wrong count ends the check before par[3] is read out of
    // range.
    ASSERT_EQ(par.size(), 4u);
    EXPECT_EQ(par[0], p[0]);
    EXPECT_EQ(par[1], p[1]);
    // Pieces 3 and 4 are joined with nothing between them; the blank that separates them is piece
    // 4's own first character.
    EXPECT_EQ(par[2], std::string(p[2]) + p[3]);
    EXPECT_EQ(par[3], p[4]);
}

TEST_F(HelpPanel, TextIsThePiecesJoinedInFourParagraphsAndFollowsTheSwitchAtOnce) {
    startUp();
    expectHelpText(c("Label14").caption(), kEnglish);
    // The caption is read right after the selection, with no other action in between, so the text
    // must change at the switch itself; going back to index 0 shows the switch works both ways.
    form.selectListItem(c("Combo1"), 1);
    expectHelpText(c("Label14").caption(), kCroatian);
    form.selectListItem(c("Combo1"), 0);
    expectHelpText(c("Label14").caption(), kEnglish);
}

TEST_F(HelpPanel, ShownWithoutOkDuringSetupAndOnDemandDuringPlay) {
    // Captures by reference to reach the fixture's controls; the moment label names the step that
    // failed.
    auto expectState = [&](bool panel, bool ok, const char* moment) {
        SCOPED_TRACE(moment);
        EXPECT_EQ(c("Picture6").visible(), panel);
        EXPECT_EQ(c("zatvok").visible(), ok);
    };
    startUp();
    expectState(true, false, "after start-up");
    // During setup it cannot be closed: no OK button, and the help button is hidden too.
    EXPECT_FALSE(c("pomocic").shownOnScreen());
    // Both buttons are hidden here, so these clicks must leave the panel open and the OK button
    // hidden.
    click("zatvok");
    click("pomocic");
    expectState(true, false, "clicks on hidden buttons during setup");

    click("Pocetak");
    expectState(false, true, "after the start of play");
    click("pomocic");
    expectState(true, true, "help button");
    // A second press does not close the panel; only zatvok does.
    click("pomocic");
    expectState(true, true, "help button twice");
    EXPECT_EQ(c("pomocic").caption(), "Help");
    click("zatvok");
    expectState(false, true, "OK pressed");
    click("pomocic");
    expectState(true, true, "help button again");

    // A new game returns to setup, where the panel is shown again without its OK button.
    click("novaigra");
    expectState(true, false, "after a new game");
    click("Pocetak");
    expectState(false, true, "after the next start of play");
}

} // namespace
} // namespace vz::test
