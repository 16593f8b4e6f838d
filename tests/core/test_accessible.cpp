// test_accessible.cpp: what a screen reader is told of the window (ui/accessible.h, the game's
// part in game/accessibility.cpp): the table at setup, in play and after a roll, in both
// languages, and the moments spoken.
#include "turn_fixture.h"

#include "ui/accessible.h"

#include <algorithm>
#include <numeric>

namespace vz::test {
namespace {

using accessible::Node;
using accessible::Role;

// Every node of the tree, depth first, with its container's node (none for the window).
void flatten(const Node& n, const Node* container, std::vector<std::pair<const Node*, const Node*>>& out) {
    out.push_back({&n, container});
    for (const Node& child : n.children)
        flatten(child, &n, out);
}

// Everything said to the observers, and every property written meanwhile.
struct Listener : FormObserver {
    std::vector<std::pair<const Control*, std::string>> said;
    int writes = 0;
    void propertyChanged(Control&, Prop) override { ++writes; }
    void announced(const Control& about, const std::string& text) override { said.push_back({&about, text}); }
    bool heard(const Control& about, const std::string& text) const {
        return std::find(said.begin(), said.end(), std::pair{&about, text}) != said.end();
    }
};

class Accessible : public TurnFixture {
  protected:
    Accessible() { form.addObserver(&listener); }
    ~Accessible() override { form.removeObserver(&listener); }

    // The tree as it stands; the nodes stay valid until the next call.
    const std::vector<std::pair<const Node*, const Node*>>& nodes() {
        root = accessible::tree(form);
        all.clear();
        flatten(root, nullptr, all);
        return all;
    }
    // The node of a control (its own, not a part of it the game adds), or none.
    const Node* nodeOf(const Control& control) {
        for (const auto& [n, container] : nodes())
            if (n->control == &control && !(container && container->control == &control)) return n;
        return nullptr;
    }
    const Node* fieldNode(int f) {
        for (const auto& [n, container] : nodes())
            if (n->role == Role::Field && n->field == f) return n;
        return nullptr;
    }
    // The language of the window, also in play, where the list is hidden.
    void switchTo(int li) { c("Combo1").setListIndex(li); }

    // No node a player can see and use, by the keyboard or by pressing it, goes unnamed; no
    // name keeps the blanks that pad the window's texts.
    void expectEveryUsableNodeNamed() {
        for (const auto& [n, container] : nodes()) {
            const std::string who = n->control ? n->control->fullName() : "field " + std::to_string(n->field);
            if (n->showing && (n->pressable || n->focusable || n->role == Role::Field)) {
                EXPECT_FALSE(n->name.empty()) << who;
            }
            if (!n->name.empty()) {
                EXPECT_NE(n->name.front(), ' ') << who;
                EXPECT_NE(n->name.back(), ' ') << who;
            }
            EXPECT_NE(n->role, Role::None) << who;
        }
    }

    Listener listener;
    Node root;
    std::vector<std::pair<const Node*, const Node*>> all;
};

// The setup panel: a fresh start, on its own rather than the game the fixture starts.
class AccessibleSetup : public GameFixture {
  protected:
    AccessibleSetup() { startUp(); }
};

struct Told {
    const char* control;
    int index;
    Role role;
    const char* en;
    const char* hr;
};

TEST_F(AccessibleSetup, EachControlIsToldByItsRoleAndNameInBothLanguagesAndHiddenOnesAreNotShowing) {
    const Told cases[] = {
        {"frmVendaria", -1, Role::Window, "Vendaria ZUR v5.26  by the Vendaria ZUR team",
         "Vendaria ZUR v5.26  by the Vendaria ZUR team"},
        {"min", -1, Role::PushButton, "Minimise", "Smanji"},
        {"clos", -1, Role::PushButton, "Close", "Zatvori"},
        {"Picture3", -1, Role::Panel, "Game setup", "Postavke igre"},
        {"Frame1", -1, Role::Panel, "Number of players", "Broj igrača"},
        {"Odabir", 2, Role::RadioButton, "2 players", "2 igrača"},
        {"Odabir", 4, Role::RadioButton, "4 players", "4 igrača"},
        {"Slicica", 1, Role::Picture, "Token of player 1", "Figura igrača 1"},
        {"Ime_ID", 2, Role::TextBox, "Name of player 2", "Ime igrača 2"},
        {"Combo1", -1, Role::List, "Language", "Jezik"},
        {"pravila", -1, Role::CheckBox, "Classic rules", "Klasična pravila"},
        {"Label1", -1, Role::Link, "Vendaria ZUR HomePage", "Vendaria ZUR HomePage"},
        {"Pocetak", -1, Role::PushButton, "OK", "OK"},
        {"Picture6", -1, Role::Panel, "Help", "Pomoć"},
        {"Poruke", -1, Role::Panel, "Messages", "Poruke"},
        {"Posao_podloga", -1, Role::Panel, "Player's menu", "Igračev meni"},
        {"Cifra", -1, Role::TextBox, "Agreed price", "Dogovorena cijena"},
        {"Posao_op", 6, Role::RadioButton, "Exit from the jail", "Izlazak iz zatvora"},
        {"novaigra", -1, Role::PushButton, "New Game", "Nova igra"},
        {"Baci_kocke", -1, Role::PushButton, "Roll the dices", "Baci kockice"},
        {"Zastava", 40, Role::Field, "Croatia", "Hrvatska"},
        {"Nezastava", 36, Role::Field, "Airport", "Zračna luka"},
        {"Vlasnik", 2, Role::PushButton, "Information on Haiti", "Podaci o polju Haiti"},
    };
    for (int li : {1, 0}) {
        form.selectListItem(c("Combo1"), li);
        const Node root = accessible::tree(form);
        std::vector<std::pair<const Node*, const Node*>> all;
        flatten(root, nullptr, all);
        for (const Told& t : cases) {
            Control* control = form.find(t.control, t.index);
            if (!control) continue;
            SCOPED_TRACE(control->fullName() + (li ? " hr" : " en"));
            const auto it = std::find_if(all.begin(), all.end(), [&](const auto& p) {
                return p.first->control == control && !(p.second && p.second->control == control);
            });
            ASSERT_NE(it, all.end());
            EXPECT_EQ(it->first->role, t.role);
            EXPECT_EQ(it->first->name, li ? t.hr : t.en);
        }
    }
    const Node root = accessible::tree(form);
    std::vector<std::pair<const Node*, const Node*>> all;
    flatten(root, nullptr, all);
    auto find = [&](const char* name, int index) {
        const Control* control = &c(name, index);
        for (const auto& [n, container] : all)
            if (n->control == control) return n;
        return static_cast<const Node*>(nullptr);
    };
    // Two players: the option chosen, the third name box hidden; the help shows, the menu not.
    EXPECT_TRUE(find("Odabir", 2)->checked);
    EXPECT_FALSE(find("Odabir", 3)->checked);
    EXPECT_TRUE(find("Ime_ID", 2)->showing);
    EXPECT_FALSE(find("Ime_ID", 3)->showing);
    EXPECT_TRUE(find("Picture6", -1)->showing);
    EXPECT_FALSE(find("Posao_podloga", -1)->showing);
    EXPECT_FALSE(find("Cifra", -1)->showing);
    EXPECT_FALSE(find("Picture2", -1)->showing);
    EXPECT_TRUE(find("Ime_ID", 1)->focusable);
    EXPECT_FALSE(find("Pocetak", -1)->focusable);
    EXPECT_TRUE(find("Pocetak", -1)->pressable);
    // Decorations and stores are not told; what lies on the centre of the board is the window's.
    for (const char* none :
         {"Podloga", "Heading", "ul", "um", "Timer1", "Shape1", "Zuta_kocka", "Hipoteka", "Objekti"})
        for (const auto& [n, container] : all)
            EXPECT_FALSE(n->control && n->control->name() == none) << none;
    EXPECT_NEAR(find("Picture3", -1)->place.x, (1166 + 710) / 15.0, 0.5);
}

TEST_F(Accessible, ReadingTheTableWritesNothing) {
    const int before = listener.writes;
    nodes();
    roll(3, 4);
    const int afterRoll = listener.writes;
    nodes();
    EXPECT_EQ(listener.writes, afterRoll);
    EXPECT_GT(afterRoll, before);
}

TEST_F(Accessible, NoShowingUsableNodeIsNamelessAtSetupInPlayAndAfterARollInEitherLanguage) {
    for (int li : {0, 1}) {
        SCOPED_TRACE(li);
        switchTo(li);
        expectEveryUsableNodeNamed();
        roll(2, 3);
        click("Picture1", 1); // the player's menu open, with its options and amount box
        expectEveryUsableNodeNamed();
        click("novaigra");
        expectEveryUsableNodeNamed();
        click("Pocetak");
    }
}

TEST_F(Accessible, TheFortyFieldsInTheBoardsOrderNamedAsTheirTooltipsWithPriceOwnerAndTax) {
    std::vector<int> order;
    for (const auto& [n, container] : nodes())
        if (n->role == Role::Field) {
            order.push_back(n->field);
            EXPECT_TRUE(n->showing) << n->field;
            EXPECT_FALSE(n->place.empty()) << n->field;
            EXPECT_EQ(container, &root) << n->field;
        }
    std::vector<int> oneToForty(40);
    std::iota(oneToForty.begin(), oneToForty.end(), 1);
    EXPECT_EQ(order, oneToForty);

    board("2:2 4:1m 7:1b3 9:1b5 10:1");
    struct Case {
        int field;
        const char *en, *enState, *hr, *hrState;
    };
    const Case cases[] = {
        {1, "Go", "", "Naprijed", ""},
        {2, "Haiti", "Price 60, Owner Player 2", "Haiti", "Cijena 60, Vlasnik Player 2"},
        {4, "Brazil", "Price 60, Owner Player 1, Mortgaged", "Brazil",
         "Cijena 60, Vlasnik Player 1, Pod hipotekom"},
        {5, "Property tax", "Tax 200", "Porez na imovinu", "Porez 200"},
        {7, "Egypt", "Price 100, Owner Player 1, 3 houses", "Egipat", "Cijena 100, Vlasnik Player 1, 3 kuće"},
        {9, "Mexico", "Price 100, Owner Player 1, Hotel", "Meksiko", "Cijena 100, Vlasnik Player 1, Hotel"},
        {8, "Luck", "", "Sreća", ""},
        {18, "Possible", "", "Moguće", ""},
        {11, "Jail", "", "Zatvor", ""},
        {21, "Parking", "", "Parking", ""},
        {31, "Go to jail", "", "U zatvor", ""},
        {39, "Luxury tax", "Tax 100", "Porez na luksuz", "Porez 100"},
        {13, "Current", "Price 150", "Struja", "Cijena 150"},
    };
    for (int li : {0, 1}) {
        switchTo(li);
        for (const Case& k : cases) {
            SCOPED_TRACE(k.field);
            const Node* n = fieldNode(k.field);
            ASSERT_NE(n, nullptr);
            EXPECT_EQ(n->name, li ? k.hr : k.en);
            EXPECT_EQ(n->value, li ? k.hrState : k.enState);
        }
    }
    // A field with no control stands where the board paints it: the jail in the top right corner.
    EXPECT_EQ(fieldNode(11)->place.x, 627);
    EXPECT_EQ(fieldNode(11)->place.y, 1);
    EXPECT_EQ(fieldNode(31)->place.y, 627);
    EXPECT_EQ(fieldNode(31)->place.x, 1);
}

TEST_F(Accessible, PlayersDiceAndTheSpokenMomentsOfATurn) {
    const Node* panel = nodeOf(c("Picture1", 1));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->role, Role::Panel);
    EXPECT_EQ(panel->name, "Player 1");
    EXPECT_EQ(panel->value, "Total capital 3500");
    ASSERT_EQ(panel->children.size(), 1u);
    EXPECT_FALSE(panel->children.front().pressable); // the panels open once the first walk is over
    const Node* dice = nodeOf(c("Picture2"));
    EXPECT_EQ(dice->name, "Player 1's turn");
    EXPECT_EQ(dice->value, "");

    listener.said.clear();
    roll(1, 2); // to Brazil
    EXPECT_EQ(nodeOf(c("Picture2"))->value, "Dice 1 and 2");
    EXPECT_TRUE(listener.heard(c("Picture2"), "Dice 1 and 2"));
    EXPECT_TRUE(listener.heard(c("Igracx", 0), "Player 1 stands on Brazil"));
    EXPECT_EQ(nodeOf(c("Igracx", 0))->value, "Player 1: Brazil");

    // The picture button opens the player's menu.
    const Node& menu = nodeOf(c("Picture1", 1))->children.front();
    EXPECT_EQ(menu.role, Role::PushButton);
    EXPECT_EQ(menu.name, "Player's menu");
    EXPECT_TRUE(menu.pressable);
    accessible::press(form, *menu.control);
    EXPECT_TRUE(c("Posao_podloga").visible());

    click("Slijedeci");
    EXPECT_TRUE(listener.heard(c("Picture2"), "Player 2's turn"));

    // A message is spoken as it appears; the capital is read when asked, not spoken.
    listener.said.clear();
    standOn(2, 34);
    roll(5, 6); // to the property tax, through the start field: capital up and down again
    for (const auto& [about, text] : listener.said)
        EXPECT_FALSE(g().ui.playerPanel.contains(*about)) << text;
    EXPECT_TRUE(listener.heard(c("Tekst_poruke"), "Pay 200 for the property tax."));
    EXPECT_EQ(nodeOf(c("Picture1", 2))->value, "Total capital 3500");
    EXPECT_EQ(nodeOf(c("Tekst_poruke"))->name, "Pay 200 for the property tax.");

    // Jail, and the turn in Croatian.
    g().SendToJail(2);
    finishWalks();
    EXPECT_EQ(nodeOf(c("Picture1", 2))->value, "Total capital 3500, In jail, turns left: 3");
    switchTo(1);
    EXPECT_EQ(nodeOf(c("Picture1", 2))->value, "Ukupni kapital 3500, U zatvoru, preostalo krugova: 3");
    EXPECT_EQ(nodeOf(c("Picture2"))->name, "Na redu je Player 2");
}

} // namespace
} // namespace vz::test
