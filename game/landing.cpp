// landing.cpp: what the field a token stops on does to its player: the start-field bonus,
// the cards, the taxes, the go-to-jail field and the rents of countries, transport and
// utilities. Buying is not done here: the walk offers an unowned field afterwards.
#include "game/vendaria.h"

#include "lang/texts.h"

namespace vz {

void Vendaria::ResolveLanding() {
    using board::FieldKind;
    using lang::Txt;
    const int p = CurrentPlayer;
    const int f = Position[p];
    const int li = LanguageIndex();
    const FieldKind kind = board::kindOf(f);

    // Paid before any charge of this field, so the charge sees the bonus in cash.
    if (f == board::kStartField || (WalkDirection == 1 && f < DiceSum + 1)) {
        Credit(p, board::kStartBonus);
        Message(lang::text(Txt::GoBonusLanding, li));
        // The bonus of this roll is paid. A card that then sends the token a few fields
        // ahead must not pay it a second time on arrival (a double six from field 36 to 8,
        // then the card to field 12, which is also below the roll plus one).
        DiceSum = -1;
    }

    if (kind == FieldKind::CardA || kind == FieldKind::CardB) {
        if (kind == FieldKind::CardA)
            DrawCardA();
        else
            DrawCardB();
        SettleDebts(p);
        return;
    }
    if (kind == FieldKind::Jail || kind == FieldKind::FreeCorner) return;

    if (kind == FieldKind::GoToJail) {
        SendToJail(p);
        Message(lang::text(Txt::Policeman, li));
        return;
    }
    if (kind == FieldKind::Tax) {
        Charge(p, 0, board::kBoard[f].tax);
        Message(lang::text(f == board::kPropertyTaxField ? Txt::PropertyTax : Txt::LuxuryTax, li));
        return;
    }
    if (Mortgaged[f] != 0) return; // a mortgaged field yields no rent

    const int o = Owner[f];
    if (o == p || o == 0 || o == kLanded || o < 1 || o > 4) return;
    const std::string& ownerName = ui.playerPanel(o).get(player_panel::kPlayerName);
    // How many fields of a kind the owner holds.
    auto ownedOfKind = [&](FieldKind k) {
        int n = 0;
        for (int i : board::fieldsOfKind(k))
            if (Owner[i] == o) ++n;
        return n;
    };

    if (kind == FieldKind::Country) {
        // Double rent when the owner holds the whole colour group; buildings never double.
        int factor = 2;
        for (int i : board::groupFields(f))
            if (Owner[i] != o) factor = 1;
        const Money rent = Buildings[f] > 0 ? Rent[Buildings[f]][f] : factor * Rent[0][f];
        Charge(p, o, rent);
        Message(lang::countryRent(li, rent, ownerName));
    } else if (kind == FieldKind::Transport) {
        const int n = ownedOfKind(FieldKind::Transport);
        const Money rent = board::transportRent(n);
        Charge(p, o, rent);
        Message(lang::transportRent(li, ownerName, rent, n));
    } else if (kind == FieldKind::Utility) {
        const Money rent = board::utilityRent(ownedOfKind(FieldKind::Utility) == 2);
        Charge(p, o, rent);
        Message(lang::utilityRent(li, rent, ownerName));
    }
}

} // namespace vz
