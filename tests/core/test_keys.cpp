// The keyboard as every mirror asks the model: which typed key a box takes (the key filter and
// the full-box rule, also while a handler such as a token's walk waits), the window's tab order,
// and what Space and the arrow keys do to a focused option button or check box.
#include "game_fixture.h"

#include "ui/keyboard.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vz::test {
namespace {

// Digits and backspace only, as the amount box takes them; a timer's handler can stand for a
// walk that waits and asks meanwhile.
class DigitsOnly : public EventSink {
  public:
    std::function<void()> duringTick;
    bool onKeyPress(Control&, char32_t ch) override { return (ch >= U'0' && ch <= U'9') || ch == 8; }
    void onTimer(Control&) override {
        if (duringTick) duringTick();
    }
};

TEST(Keys, ABoxTakesWhatItsFilterAllowsUntilItIsFull) {
    Form form;
    DigitsOnly sink;
    form.setSink(&sink);
    Control& box = form.add("box", -1, Kind::TextBox, &form.root());
    box.setMaxLength(3);
    Control& timer = form.add("timer", -1, Kind::Timer, &form.root());
    timer.setInterval(50);
    struct Case {
        const char* text;
        char32_t key;
        bool selection;
        bool taken;
    };
    const Case cases[] = {
        {"", U'5', false, true},    {"", U'a', false, false},    {"", U'\u0663', false, false},
        {"12", U'3', false, true},  {"123", U'4', false, false}, // full
        {"123", U'4', true, true},                               // unless it replaces a selection
        {"123", U'a', true, false},                              // which the filter still judges
        {"123", 8, false, true},                                 // a backspace always goes in
    };
    for (const auto& ask : std::vector<std::function<bool(const Case&)>>{
             [&](const Case& k) { return form.keyAllowed(box, k.key, k.selection); },
             // The same from inside a handler that waits, as a key typed while a token walks.
             [&](const Case& k) {
                 bool taken = false;
                 sink.duringTick = [&] { taken = form.keyAllowed(box, k.key, k.selection); };
                 form.tick(timer);
                 return taken;
             }}) {
        for (const Case& k : cases) {
            box.setText(k.text);
            EXPECT_EQ(ask(k), k.taken) << '"' << k.text << "\" + " << static_cast<int>(k.key);
        }
    }
    // A hidden or disabled box takes nothing.
    box.setText("");
    box.setEnabled(false);
    EXPECT_FALSE(form.keyAllowed(box, U'1', false));
}

class TabOrder : public GameFixture {
  protected:
    std::vector<std::string> order() {
        std::vector<std::string> names;
        for (const Control* c : keyboard::tabOrder(form))
            names.push_back(c->fullName());
        return names;
    }
};

TEST_F(TabOrder, GoesRoundTheSetupPanelsChoicesAndBoxes) {
    startUp();
    const std::vector<std::string> twoPlayers = {"Odabir(2)", "Odabir(3)", "Odabir(4)", "Ime_ID(1)",
                                                 "Ime_ID(2)", "Combo1",    "pravila"};
    EXPECT_EQ(order(), twoPlayers);
    click("Odabir", 3);
    EXPECT_EQ(order().size(), twoPlayers.size() + 1) << "the third name box is shown";
    EXPECT_EQ(keyboard::nextInTabOrder(form, &c("pravila"), true), &c("Odabir", 2)) << "round the end";
    EXPECT_EQ(keyboard::nextInTabOrder(form, &c("Odabir", 2), false), &c("pravila"));
    EXPECT_EQ(keyboard::nextInTabOrder(form, nullptr, true), &c("Odabir", 2));
    EXPECT_EQ(keyboard::nextInTabOrder(form, &c("Baci_kocke"), false), &c("pravila"))
        << "from outside the order";
    // In play, the setup panel is hidden: nothing on the window takes the keyboard.
    click("Pocetak");
    EXPECT_TRUE(order().empty());
    EXPECT_EQ(keyboard::nextInTabOrder(form, nullptr, true), nullptr);
}

TEST_F(TabOrder, SpaceClicksAChoiceAndTheArrowsMoveTheFocus) {
    startUp();
    using keyboard::Action;
    using keyboard::Key;
    for (const char* name : {"Odabir", "pravila"}) {
        const Control& choice = name == std::string("pravila") ? c(name) : c(name, 3);
        EXPECT_EQ(keyboard::onKey(choice, Key::Space), Action::Click) << name;
        EXPECT_EQ(keyboard::onKey(choice, Key::Right), Action::FocusNext) << name;
        EXPECT_EQ(keyboard::onKey(choice, Key::Down), Action::FocusNext) << name;
        EXPECT_EQ(keyboard::onKey(choice, Key::Left), Action::FocusPrevious) << name;
        EXPECT_EQ(keyboard::onKey(choice, Key::Up), Action::FocusPrevious) << name;
    }
    EXPECT_EQ(keyboard::onKey(c("Ime_ID", 1), Key::Space), Action::None) << "a text box types its blank";
    EXPECT_EQ(keyboard::onKey(c("Combo1"), Key::Down), Action::None) << "a list steps through its entries";
}

} // namespace
} // namespace vz::test
