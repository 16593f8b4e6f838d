// money.cpp: paying and charging. A charge is all or nothing: what cash cannot cover
// waits whole as a debt, so cash never goes below zero through a charge.
#include "game/vendaria.h"

#include "lang/text_util.h"

namespace vz {

Money Worth(const Vendaria& v, int p) {
    Money worth = v.Cash[p];
    for (int f = 1; f <= kFields; ++f) {
        if (v.Owner[f] != p) continue;
        if (v.Mortgaged[f] == 0) worth += v.Price[f] / 2;
        worth += static_cast<Money>(v.Buildings[f]) * (v.HouseCost[f] / 2);
    }
    return worth;
}

void Vendaria::RecountCapital(int p) {
    Capital[p] = Worth(*this, p);
}

void Vendaria::ShowCapital(int p) {
    if (p < 1 || p > 4) return;
    ui.playerPanel(p).set(player_panel::kCapitalText, lang::numberText(Capital[p]));
}

void Vendaria::Credit(int p, Money amount) {
    Cash[p] += amount;
    RecountCapital(p);
    ShowCapital(p);
}

void Vendaria::Charge(int p, int creditor, Money amount) {
    if (Cash[p] - amount >= 0) {
        Cash[p] -= amount;
        RecountCapital(p);
        ShowCapital(p);
        if (creditor >= 1 && creditor <= 4) Credit(creditor, amount);
    } else {
        Debt[creditor][p] += amount;
    }
}

Money Vendaria::DebtOf(int p) const {
    Money sum = 0;
    for (int k = 0; k <= PlayerCount; ++k)
        sum += Debt[k][p];
    return sum;
}

Money Vendaria::OpenDebt() const {
    Money sum = 0;
    for (int d = 1; d <= PlayerCount; ++d)
        sum += DebtOf(d);
    return sum;
}

} // namespace vz
