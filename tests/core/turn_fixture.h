// turn_fixture.h: a game in play on the fakes, with helpers to put tokens on fields, to
// arrange the board and the decks, and to roll scripted dice and let the walks run.
#pragma once

#include "game_fixture.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace vz::test {

// Every text the message bar has shown, in order.
struct MessageLog : FormObserver {
    std::vector<std::string> shown;
    void propertyChanged(Control& c, Prop p) override {
        if (p == Prop::Caption && c.name() == "Tekst_poruke") shown.push_back(c.caption());
    }
    bool saw(const std::string& text) const {
        return std::find(shown.begin(), shown.end(), text) != shown.end();
    }
};

class TurnFixture : public GameFixture {
  protected:
    TurnFixture() { startGame(2); }

    // Player p's token stands on field f, as after a walk there.
    void standOn(int p, int f) {
        Vendaria& v = g();
        v.Position[p] = f;
        v.TokenX[p] = v.SlotX[p][f];
        v.TokenY[p] = v.SlotY[p][f];
        v.MoveToken(p, v.TokenX[p], v.TokenY[p]);
    }

    // Presses the roll button with the dice showing a and b, and does not tick.
    void press(int a, int b) {
        fakes.random.pushDice(a, b);
        click("Baci_kocke");
    }

    // Rolls a and b for the current player and lets every walk that follows run.
    void roll(int a, int b) {
        press(a, b);
        finishWalks();
    }

    // Dice that add up to n (2..12).
    static std::pair<int, int> diceFor(int n) { return n <= 7 ? std::pair{1, n - 1} : std::pair{n - 6, 6}; }

    // The current player walks by dice from field `from` to `from + n`, on a fresh roll of
    // the turn.
    void walkFrom(int from, int n) {
        g().DoublesCount = 0;
        c("Baci_kocke").setVisible(true);
        c("Slijedeci").setVisible(false);
        standOn(g().CurrentPlayer, from);
        auto [a, b] = diceFor(n);
        roll(a, b);
    }

    // Player p owns the fields, without buildings or mortgages.
    void own(int p, std::initializer_list<int> fields) {
        std::string text;
        for (int f : fields)
            text += std::to_string(f) + ":" + std::to_string(p) + " ";
        board(text);
    }

    // The top of a deck, the other cards following in their order.
    static void putOnTop(std::array<int, 15>& deck, int card) {
        int at = 1;
        while (deck[at] != card)
            ++at;
        for (int i = at; i > 1; --i)
            deck[i] = deck[i - 1];
        deck[1] = card;
    }

    void croatian() { c("Combo1").setListIndex(1); }

    Money cash(int p) { return g().Cash[p]; }
    bool shown(std::string_view name) { return c(name).visible(); }
    std::pair<double, double> tokenAt(int p) { return {c("Igracx", p - 1).left(), c("Igracx", p - 1).top()}; }
};

} // namespace vz::test
