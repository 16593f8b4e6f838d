// landing.cpp: what the field a token stops on does to its player: the start-field bonus,
// the cards, the taxes, the go-to-jail field and the rents of countries, transport and
// utilities. Buying is not done here: the walk offers an unowned field afterwards.
#include "game/vendaria.h"

#include "lang/texts.h"

namespace vz {

namespace {
bool IsOneOf(int f, std::initializer_list<int> fields) {
    for (int x : fields)
        if (f == x) return true;
    return false;
}
} // namespace

void Vendaria::ResolveLanding() {
    using lang::Txt;
    const int p = CurrentPlayer;
    const int f = Position[p];
    const int li = LanguageIndex();

    // Paid before any charge of this field, so the charge sees the bonus in cash.
    if (f == 1 || (WalkDirection == 1 && f < DiceSum + 1)) {
        Credit(p, 200);
        Message(lang::text(Txt::GoBonusLanding, li));
        // The bonus of this roll is paid. A card that then sends the token a few fields
        // ahead must not pay it a second time on arrival (a double six from field 36 to 8,
        // then the card to field 12, which is also below the roll plus one).
        DiceSum = -1;
    }

    if (IsOneOf(f, {8, 23, 37})) {
        DrawCardA();
        SettleDebts(p);
        return;
    }
    if (IsOneOf(f, {3, 18, 34})) {
        DrawCardB();
        SettleDebts(p);
        return;
    }
    if (f == 11 || f == 21) return;

    if (f == 31) {
        WalkDirection = -1;
        WalkPosition[p] = 30;
        WalkAxis = TurnAxis[2][30];
        Position[p] = 11;
        JailTurns[p] = 4;
        ShowJailTurns(p);
        C("Timer1").setInterval(kWalkInterval);
        Message(lang::text(Txt::Policeman, li));
        return;
    }
    if (f == 5 || f == 39) {
        Charge(p, 0, f == 5 ? 200 : 100);
        Message(lang::text(f == 5 ? Txt::PropertyTax : Txt::LuxuryTax, li));
        return;
    }
    if (Mortgaged[f] != 0) return; // a mortgaged field yields no rent

    const int o = Owner[f];
    if (o == p || o == 0 || o == kLanded || o < 1 || o > 4) return;
    const std::string& ownerName = C("Picture1", o).imee();

    if (Group[f] >= 1 && Group[f] <= 8) {
        // Double rent when the owner holds the whole colour group (the fields of the block of
        // five with the same group); buildings never double.
        int factor = 2;
        const int b = (f - 1) / 5 * 5;
        for (int i = b + 1; i <= b + 5; ++i)
            if (Group[i] == Group[f] && Owner[i] != o) factor = 1;
        const Money rent = Buildings[f] > 0 ? Rent[Buildings[f]][f] : factor * Rent[0][f];
        Charge(p, o, rent);
        Message(lang::countryRent(li, rent, ownerName));
    } else if (Group[f] == 9) {
        int n = 0;
        for (int i : {6, 16, 26, 36})
            if (Owner[i] == o) ++n;
        const Money rent = Money{25} << (n - 1);
        Charge(p, o, rent);
        Message(lang::transportRent(li, ownerName, rent, n));
    } else if (Group[f] == 10) {
        const Money rent = Owner[13] == Owner[29] ? 100 : 20;
        Charge(p, o, rent);
        Message(lang::utilityRent(li, rent, ownerName));
    }
}

} // namespace vz
