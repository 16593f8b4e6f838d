// business.cpp: carrying out the business chosen in the player's menu. Every business keeps
// each player's capital equal to the cash plus half the price of each unmortgaged field and
// half the cost of each building. Bankruptcy and the end of play live here too.
#include "game/business_rules.h"
#include "game/vendaria.h"

namespace vz {

namespace {

int selectedBusiness(Vendaria& v) {
    for (int k = 1; k <= 6; ++k)
        if (v.ui.businessOption(k).value()) return k;
    return 0;
}

} // namespace

void Vendaria::CarryOutBusiness() {
    // Paying the seller's debts may open the seller's menu in the middle of a sale; the
    // player who pressed OK, the business and the field are fixed here, before that.
    const int m = MenuPlayer;
    if (m < 1 || m > 4) return;
    const int k = selectedBusiness(*this);
    const int i = ChosenField(*this);
    if (k >= 1 && k <= 4 && i == 0) return; // a field business with no field: nothing to do

    switch (k) {
    case 6:
        LeaveJail(m);
        break;
    case 5:
        DeclareBankruptcy(m);
        return; // the menu stays closed after a bankruptcy
    case 4:
        Mortgaged[i] = 1;
        Cash[m] += Price[i] / 2;
        break;
    case 3:
        Buildings[i] -= 1;
        Cash[m] += HouseCost[i] / 2;
        ShowBuildings(i);
        break;
    case 2:
        Buildings[i] += 1;
        Cash[m] -= HouseCost[i];
        Capital[m] -= HouseCost[i] / 2;
        ShowBuildings(i);
        break;
    case 1:
        BuyField(m, i, AmountInBox(ui.amountBox.text()));
        break;
    default:
        break;
    }

    SettleDebts(m);
    ShowBoardMarks();
    if (k == 0) {
        ui.businessPanel.setVisible(false);
        return;
    }
    if (!WalkPending()) OpenPlayerMenu(m); // not after starting the walk out of jail
}

void Vendaria::BuyField(int m, int i, Money a) {
    if (Cash[m] < a) {
        Beep();
        return;
    }
    const int s = Owner[i];
    if (s >= 1 && s <= 4 && s != m) {
        // The seller is paid first, so that what he owes is settled from the sale.
        Capital[s] += a;
        if (Mortgaged[i] == 0) Capital[s] -= Price[i] / 2;
        Cash[s] += a;
        SettleDebts(s);
    }
    if (s == m) Mortgaged[i] = 0;
    Cash[m] -= a;
    Capital[m] -= a;
    if (Mortgaged[i] == 0) Capital[m] += Price[i] / 2;
    Owner[i] = m;
}

void Vendaria::LeaveJail(int m) {
    if (CurrentPlayer == m && JailTurns[m] == 1) {
        // The last jail turn: the dice of this turn are already thrown, and the token
        // walks out by them at once.
        PutTokenOnSpot(m);
        DisablePanels();
        ui.dicePanel.setEnabled(false);
        SyncButtonsEnabled();
        StartWalk(m, 1, (Position[m] + DiceSum - 1) % kFields + 1);
        ui.businessPanel.setVisible(false);
        Message("");
    }
    if (JailLicence[m] == 0) {
        Cash[m] -= 50;
        Capital[m] -= 50;
        ShowCapital(m);
    } else {
        JailLicence[m] = 0;
    }
    JailTurns[m] = 0;
    ShowJailTurns(m);
}

void Vendaria::DeclareBankruptcy(int m) {
    Capital[m] = 0;
    Bankrupt[m] = 1;
    ShowCapital(m);
    // Creditors who still have capital receive what m owed them; the bank and creditors
    // without capital receive nothing. Every debt of m is gone.
    for (int j = 0; j <= 4; ++j) {
        if (j > 0 && j <= PlayerCount && Capital[j] > 0) Credit(j, Debt[j][m]);
        Debt[j][m] = 0;
    }
    Cash[m] = 0;
    for (int f = 1; f <= kFields; ++f) {
        if (Owner[f] != m) continue;
        Owner[f] = 0;
        Buildings[f] = 0;
        Mortgaged[f] = 0;
        ShowBuildings(f);
    }
    ui.playerPanel(m).setEnabled(false);
    ui.token(m).setVisible(false);
    if (m == CurrentPlayer)
        NextPlayer();
    else
        PassTurnOfBankrupt(); // m's debts may have been the last thing holding up the turn
    ui.businessPanel.setVisible(false);
    ShowBoardMarks();

    // The game is over when one player alone has capital left, or nobody is left to play.
    int withCapital = 0, inGame = 0;
    for (int p = 1; p <= PlayerCount; ++p) {
        if (Capital[p] > 0) ++withCapital;
        if (Bankrupt[p] == 0) ++inGame;
    }
    if (withCapital == 1 || inGame == 0) EndOfPlay();
}

} // namespace vz
