// business_fixture.h: a game in play on the fakes, with the board set up from a short text
// (board_text.h), the player's menu driven by clicks, and the game's invariants checked
// after every step the helpers take.
#pragma once

#include "game/invariants.h"
#include "game_fixture.h"
#include "lang/text_util.h"
#include "source_location.h"

namespace vz::test {

class BusinessGame : public GameFixture {
  protected:
    // Starts a game of n players under the chosen building rule and lets the first walk end
    // (the panels open).
    void play(int players, bool classic = false) {
        startUp();
        if (c("pravila").value() != classic) click("pravila");
        click("Odabir", players);
        click("Pocetak");
        walkEnded();
    }

    // What the end of a walk does for the menus: every panel of a player still in the game opens.
    void walkEnded() {
        g().OpenPanels();
        c("Timer1").setInterval(0);
    }

    // Player p holds `amount` in cash; the capital follows.
    void cash(int p, Money amount) { board("$" + std::to_string(p) + "=" + std::to_string(amount)); }

    void check(SourceLocation at = SourceLocation::current()) {
        if (auto broken = CheckInvariants(g())) ADD_FAILURE_AT(at.file_name(), at.line()) << *broken;
    }

    // ---- the player's menu, as the players click it; each step ends with the check ----
    void openMenu(int p, SourceLocation at = SourceLocation::current()) {
        click("Picture1", p);
        check(at);
    }
    void choose(int f, SourceLocation at = SourceLocation::current()) {
        form.click(form.find("Zastava", f) ? c("Zastava", f) : c("Nezastava", f));
        check(at);
    }
    void pick(int k, SourceLocation at = SourceLocation::current()) {
        click("Posao_op", k);
        check(at);
    }
    void ok(SourceLocation at = SourceLocation::current()) {
        click("Prihvati_p");
        check(at);
    }
    void next(SourceLocation at = SourceLocation::current()) {
        click("Slijedeci");
        check(at);
    }
    // The current player rolls a and b, and every walk that follows runs to its end.
    void roll(int a, int b, SourceLocation at = SourceLocation::current()) {
        fakes.random.pushDice(a, b);
        click("Baci_kocke");
        check(at);
        finishWalks();
        check(at);
    }
    // A whole business: open p's menu, choose the field (0: none), pick k and press OK.
    void business(int p, int f, int k, SourceLocation at = SourceLocation::current()) {
        openMenu(p, at);
        if (f > 0) choose(f, at);
        if (k > 0) pick(k, at);
        ok(at);
    }

    // The enabled options of the open menu as six characters, "1---5-" for options 1 and 5.
    std::string options() {
        std::string s;
        for (int k = 1; k <= 6; ++k)
            s += c("Posao_op", k).enabled() ? char('0' + k) : '-';
        return s;
    }

    // The turn handed to p, as the next button would after p's previous turn.
    void turnOf(int p) {
        Vendaria& v = g();
        v.CurrentPlayer = p;
        c("Baci_kocke").setVisible(false);
        c("Slijedeci").setVisible(true);
    }

    std::string amountBox() { return c("Cifra").text(); }
};

} // namespace vz::test
