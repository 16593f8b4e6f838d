// business.cpp: carrying out the business chosen in the player's menu. Every business ends by
// counting the capital of each player whose cash or holdings it changed. Bankruptcy and the
// end of play live here too.
#include "game/business_rules.h"
#include "game/vendaria.h"

#include <optional>

namespace vz {

namespace {

std::optional<Business> selectedBusiness(Vendaria& v) {
    for (Business b : kBusinesses)
        if (v.ui.businessOption(b).value()) return b;
    return std::nullopt;
}

} // namespace

void Vendaria::CarryOutBusiness() {
    // Paying the seller's debts may open the seller's menu in the middle of a sale; the
    // player who pressed OK, the business and the field are fixed here, before that.
    const int m = MenuPlayer;
    if (m < 1 || m > 4) return;
    const std::optional<Business> b = selectedBusiness(*this);
    const int i = ChosenField;
    if (b && onTheChosenField(*b) && i == 0) return; // a field business with no field: nothing to do

    if (b) {
        switch (*b) {
        case Business::LeaveJail:
            LeaveJail(m);
            break;
        case Business::Bankrupt:
            DeclareBankruptcy(m);
            return; // the menu stays closed after a bankruptcy
        case Business::Mortgage:
            Mortgaged[i] = 1;
            Cash[m] += Price[i] / 2;
            RecountCapital(m); // the same: the field's worth became cash
            break;
        case Business::SellBuilding:
            Buildings[i] -= 1;
            Cash[m] += HouseCost[i] / 2;
            RecountCapital(m); // the same: the building's worth became cash
            ShowBuildings(i);
            break;
        case Business::Build:
            Buildings[i] += 1;
            Cash[m] -= HouseCost[i];
            RecountCapital(m);
            ShowBuildings(i);
            break;
        case Business::Buy:
            BuyField(m, i, AmountInBox(ui.amountBox.text()));
            break;
        }
    }

    SettleDebts(m);
    ShowBoardMarks();
    if (!b) {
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
        // The seller is paid first, so that what he owes is settled from the sale. The field
        // has left him by then, though the buyer holds it only once he has paid.
        Owner[i] = 0;
        Cash[s] += a;
        RecountCapital(s);
        SettleDebts(s);
    }
    if (s == m) Mortgaged[i] = 0;
    Cash[m] -= a;
    Owner[i] = m;
    RecountCapital(m);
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
        Cash[m] -= board::kJailFee;
        RecountCapital(m);
        ShowCapital(m);
    } else {
        JailLicence[m] = 0;
    }
    JailTurns[m] = 0;
    ShowJailTurns(m);
}

void Vendaria::DeclareBankruptcy(int m) {
    // m's cash, fields and buildings go back to the bank, which leaves m no capital.
    Bankrupt[m] = 1;
    Cash[m] = 0;
    PerField<bool> lost{};
    for (int f = 1; f <= kFields; ++f) {
        if (Owner[f] != m) continue;
        lost[f] = true;
        Owner[f] = 0;
        Buildings[f] = 0;
        Mortgaged[f] = 0;
    }
    RecountCapital(m);
    ShowCapital(m);
    // Creditors who still have capital receive what m owed them; the bank and creditors
    // without capital receive nothing. Every debt of m is gone.
    for (int j = 0; j <= 4; ++j) {
        if (j > 0 && j <= PlayerCount && Capital[j] > 0) Credit(j, Debt[j][m]);
        Debt[j][m] = 0;
    }
    for (int f = 1; f <= kFields; ++f)
        if (lost[f]) ShowBuildings(f);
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
