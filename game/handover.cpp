// handover.cpp: handing the turn on to the next player, and paying debts as soon as cash
// covers them. While anybody owes anything the game stands still: nobody rolls and the
// turn does not pass.
#include "game/vendaria.h"

#include "lang/text_util.h"
#include "lang/texts.h"

namespace vz {

void Vendaria::NextPlayer() {
    // The armed walk belongs to the player who rolled. Handing on before it has begun
    // would walk the next player's token to the roller's destination.
    if (WalkPending()) {
        Beep();
        return;
    }
    int li = LanguageIndex();
    if (OpenDebt() > 0) {
        Message(lang::text(lang::Txt::PayDebts, li));
        Beep();
        return;
    }
    // The last jail turn keeps the turn until the player buys his way out. A bankrupt
    // player has nothing to buy it with and never walks again, so the jail does not hold
    // the game for him.
    if (JailTurns[CurrentPlayer] == 1 && Bankrupt[CurrentPlayer] == 0) {
        Message(lang::mustLeaveJail(li, C("Picture1", CurrentPlayer).imee()));
        Beep();
        return;
    }
    Message("");
    C("Posao_podloga").setVisible(false);

    // Once round the table at most: when everybody is bankrupt there is nobody to give
    // the turn to, and nobody may roll or hand on any more.
    int next = CurrentPlayer;
    bool found = false;
    for (int tries = 0; tries < PlayerCount && !found; ++tries) {
        next = next % PlayerCount + 1;
        found = Bankrupt[next] == 0;
    }
    if (!found) {
        for (int p = 1; p <= 4; ++p)
            C("Picture1", p).setEnabled(false);
        C("Baci_kocke").setVisible(false);
        C("Slijedeci").setVisible(false);
        return;
    }
    CurrentPlayer = next;

    Control& dice = C("Picture2");
    Control& panel = C("Picture1", CurrentPlayer);
    dice.setPicture(panel.picture());
    dice.setImeTekucegg(panel.imee());
    dice.setPrvaKockaa({});
    dice.setDrugaKockaa({});
    C("Baci_kocke").setVisible(true);
    C("Slijedeci").setVisible(false);
    DoublesCount = 0;
}

void Vendaria::SettleDebts(int d) {
    if (d < 1 || d > 4) return;
    for (int k = 0; k <= PlayerCount; ++k) {
        Money owed = Debt[k][d];
        if (owed <= 0 || Cash[d] < owed) continue; // too little cash: later, smaller debts may still be paid
        Cash[d] -= owed;
        Capital[d] -= owed;
        // A creditor without capital (a bankrupt one) gets nothing: the money leaves the game.
        if (k != 0 && Capital[k] > 0) Credit(k, owed);
        Debt[k][d] = 0;
        Message("");
        if (!WalkPending()) OpenPlayerMenu(d);
    }
    ShowCapital(d);
    PassTurnOfBankrupt();
}

void Vendaria::PassTurnOfBankrupt() {
    // The turn stayed with a bankrupt player because somebody still owed money. As soon as
    // the last debt is paid it moves on by itself: a bankrupt player never rolls again.
    if (Bankrupt[CurrentPlayer] == 1 && OpenDebt() == 0 && !WalkPending()) NextPlayer();
}

} // namespace vz
