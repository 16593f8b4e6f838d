// handover.cpp: handing the turn on to the next player, and paying debts as soon as cash
// covers them. While anybody owes anything the game stands still: nobody rolls and the
// turn does not pass.
#include "game/vendaria.h"

#include "lang/text_util.h"
#include "lang/texts.h"

namespace vz {

bool Vendaria::TurnHeldUp() {
    if (WalkPending()) {
        Beep();
        return true;
    }
    if (OpenDebt() > 0) {
        Message(lang::text(lang::Txt::PayDebts, LanguageIndex()));
        Beep();
        return true;
    }
    return false;
}

void Vendaria::NextPlayer() {
    // The armed walk belongs to the player who rolled. Handing on before it has begun
    // would walk the next player's token to the roller's destination.
    if (TurnHeldUp()) return;
    // The last jail turn keeps the turn until the player buys his way out. A bankrupt
    // player has nothing to buy it with and never walks again, so the jail does not hold
    // the game for him.
    if (JailTurns[CurrentPlayer] == 1 && Bankrupt[CurrentPlayer] == 0) {
        Message(lang::mustLeaveJail(LanguageIndex(),
                                    ui.playerPanel(CurrentPlayer).get(player_panel::kPlayerName)));
        Beep();
        return;
    }
    Message("");
    ui.businessPanel.setVisible(false);

    // Once round the table at most: when everybody is bankrupt there is nobody to give
    // the turn to, and nobody may roll or hand on any more.
    int next = CurrentPlayer;
    bool found = false;
    for (int tries = 0; tries < PlayerCount && !found; ++tries) {
        next = next % PlayerCount + 1;
        found = Bankrupt[next] == 0;
    }
    if (!found) {
        EndOfPlay();
        return;
    }
    CurrentPlayer = next;
    ShowTurn(CurrentPlayer);
    DoublesCount = 0;
}

void Vendaria::ShowTurn(int p) {
    Control& panel = ui.playerPanel(p);
    ui.dicePanel.setPicture(panel.picture());
    ui.dicePanel.set(dice_panel::kCurrentName, panel.get(player_panel::kPlayerName));
    ui.dicePanel.set(dice_panel::kFirstDiePicture, {});
    ui.dicePanel.set(dice_panel::kSecondDiePicture, {});
    ui.rollButton.setVisible(true);
    ui.nextButton.setVisible(false);
    form.announce(ui.dicePanel, lang::turnOf(LanguageIndex(), panel.get(player_panel::kPlayerName)));
}

void Vendaria::EndOfPlay() {
    for (int p = 1; p <= PlayerCount; ++p)
        ui.playerPanel(p).setEnabled(false);
    ui.rollButton.setVisible(false);
    ui.nextButton.setVisible(false);
}

void Vendaria::DisablePanels() {
    for (int p = 1; p <= 4; ++p)
        ui.playerPanel(p).setEnabled(false);
}

void Vendaria::OpenPanels() {
    for (int p = 1; p <= 4; ++p)
        if (Bankrupt[p] == 0) ui.playerPanel(p).setEnabled(true);
}

void Vendaria::SettleDebts(int d) {
    if (d < 1 || d > 4) return;
    for (int k = 0; k <= PlayerCount; ++k) {
        Money owed = Debt[k][d];
        if (owed <= 0 || Cash[d] < owed) continue; // too little cash: later, smaller debts may still be paid
        Cash[d] -= owed;
        RecountCapital(d);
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
