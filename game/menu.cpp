// menu.cpp: the player's menu. Which fields a player may pick, which of the six businesses
// the picked field allows, the amount box, and the information panels of the fields.
#include "game/business_rules.h"
#include "game/vendaria.h"

#include "lang/text_util.h"
#include "lang/texts.h"

namespace vz {

namespace {

bool classicRules(Vendaria& v) {
    return v.C("pravila").value();
}

// Calls f(u) for every field u of the colour group of country field i: the fields of its
// block of five that carry the same group.
template <class F> void forGroup(const Vendaria& v, int i, F f) {
    int b = (i - 1) / 5 * 5;
    for (int u = b + 1; u <= b + 5; ++u)
        if (v.Group[u] == v.Group[i]) f(u);
}

bool groupHasBuildings(const Vendaria& v, int i) {
    bool any = false;
    forGroup(v, i, [&](int u) { any = any || v.Buildings[u] > 0; });
    return any;
}

bool groupHasMoreBuildingsThan(const Vendaria& v, int i) {
    bool more = false;
    forGroup(v, i, [&](int u) { more = more || v.Buildings[u] > v.Buildings[i]; });
    return more;
}

Money totalDebt(const Vendaria& v, int p) {
    Money sum = 0;
    for (int k = 0; k <= v.PlayerCount; ++k)
        sum += v.Debt[k][p];
    return sum;
}

bool isSelectable(Vendaria& v, int i) {
    const int m = v.MenuPlayer;
    if (v.Owner[i] == 0 || v.Owner[i] == kNotOwnable) return false;
    const bool own = v.Owner[i] == m;
    const bool mortgaged = v.Mortgaged[i] == 1;
    const bool classic = classicRules(v);
    // Under classic rules a field of one's own that is behind the others of its group in
    // buildings allows only a building, and that needs cash.
    if (classic && own && groupHasMoreBuildingsThan(v, i) && v.Cash[v.Owner[i]] < v.HouseCost[i])
        return false;
    if (mortgaged && !own) return true;
    if (mortgaged && own) return v.Cash[m] >= UnmortgageCost(v.Price[i]);
    bool blocked = !own && (classic ? groupHasBuildings(v, i) : v.Buildings[i] > 0);
    return !blocked;
}

} // namespace

Money UnmortgageCost(int price) {
    return static_cast<Money>(1.1 * 0.5 * price);
}

int ChosenField(Vendaria& v) {
    return v.FieldByCaption(v.C("Odabir_terena").caption());
}

void Vendaria::OpenPlayerMenu(int p) {
    if (WalkPending()) return; // not while a walk is armed or under way
    if (p < 1 || p > 4) return;
    Control& panel = C("Picture1", p);
    C("Vlasnik_p").setPicture(panel.picture());
    C("Ime_l").setCaption(panel.imee());
    C("Gotovina_l").setCaption(lang::numberText(Cash[p]));
    C("Dug_l").setCaption(lang::numberText(totalDebt(*this, p)));
    MenuPlayer = p;
    Selectable.fill(0);
    for (int i = 2; i <= kFields; ++i)
        Selectable[i] = isSelectable(*this, i) ? 1 : 0;
    C("Odabir_terena").setCaption("");
    UpdateBusinessOptions();
    C("Posao_podloga").setVisible(true);
}

void Vendaria::ChooseField(int f) {
    if (f < 1 || f > kFields) return;
    ShowFieldInfo(f);
    if (!C("Posao_podloga").visible() || Selectable[f] == 0) {
        Beep();
        return;
    }
    C("Odabir_terena").setCaption(" " + FieldName[f]);
    UpdateBusinessOptions();
}

void Vendaria::UpdateBusinessOptions() {
    const int m = MenuPlayer;
    if (m < 1 || m > 4) return;
    const int li = LanguageIndex();
    for (int k = 1; k <= 6; ++k) {
        Control& op = C("Posao_op", k);
        op.setEnabled(false);
        op.setValue(false);
    }
    C("Posao_op", 5).setEnabled(true);
    C("Cifra").setVisible(false);
    C("Posao_op", 6).setEnabled(JailTurns[m] > 0 && (JailLicence[m] == 1 || Cash[m] >= 50));

    Control& buy = C("Posao_op", 1);
    buy.setCaption(lang::text(lang::Txt::CapPosaoOp1, li));
    const int i = ChosenField(*this);
    if (i == 0) return;
    const bool own = Owner[i] == m;
    const bool mortgaged = Mortgaged[i] == 1;
    const bool country = Group[i] < 9;
    const bool classic = classicRules(*this);
    if (mortgaged && own) buy.setCaption(lang::text(lang::Txt::Unmortgage, li));

    buy.setEnabled((Buildings[i] == 0 && !own) || mortgaged);

    bool build = country && own && Buildings[i] < 5 && Cash[m] >= HouseCost[i];
    if (build && classic) {
        forGroup(*this, i, [&](int u) {
            build = build && Owner[u] == m && Mortgaged[u] == 0 && Buildings[u] >= Buildings[i];
        });
    } else if (build) {
        // Own rules: the whole group has found owners (the field just landed on counts),
        // whoever they are.
        forGroup(*this, i, [&](int u) { build = build && Owner[u] != 0; });
        build = build && !mortgaged;
    }
    C("Posao_op", 2).setEnabled(build);

    bool sell = Buildings[i] > 0 && own && !(classic && groupHasMoreBuildingsThan(*this, i));
    C("Posao_op", 3).setEnabled(sell);

    bool mortgage = Buildings[i] == 0 && own && !mortgaged && !(classic && groupHasBuildings(*this, i));
    C("Posao_op", 4).setEnabled(mortgage);
}

void Vendaria::ChooseBusiness(int k) {
    const int i = ChosenField(*this);
    Control& amount = C("Cifra");
    amount.setEnabled(false);
    amount.setVisible(false);
    if (k != 1 || i == 0) return;
    amount.setVisible(true);
    if (Mortgaged[i] == 1 && Owner[i] == MenuPlayer) {
        amount.setText(lang::numberText(UnmortgageCost(Price[i]))); // fixed: the box stays locked
    } else if (Mortgaged[i] == 1) {
        amount.setText(lang::numberText(static_cast<Money>(0.1 * 0.5 * Price[i])));
        amount.setEnabled(true);
    } else {
        amount.setText(lang::numberText(Price[i]));
        amount.setEnabled(true);
    }
}

bool Vendaria::CifraKeyFilter(char32_t ch) {
    return (ch >= U'0' && ch <= U'9') || ch == 8;
}

void Vendaria::CifraChanged() {
    // Whatever reached the box (a paste, a dropped text) keeps only its plain digits, five at
    // most: the amount is never a sign, a letter or a digit of another script.
    Control& amount = C("Cifra");
    std::string digits;
    for (char ch : amount.text())
        if (ch >= '0' && ch <= '9' && digits.size() < 5) digits += ch;
    if (digits != amount.text()) amount.setText(digits);
}

Money CifraAmount(const std::string& text) {
    Money a = 0;
    for (char ch : text)
        if (ch >= '0' && ch <= '9') a = a * 10 + (ch - '0');
    return a;
}

void Vendaria::ShowFieldInfo(int f) {
    if (GameStarted == 0) return;
    if (f < 1 || f > kFields) return;
    Control& country = C("Info_terena");
    Control& transport = C("Info_sredstva");
    Control& utility = C("Info_VS");
    if (f != InfoField) {
        country.setVisible(false);
        transport.setVisible(false);
        utility.setVisible(false);
    }
    InfoField = f;
    const Picture owner{Store::VlasnikIm, Owner[f] == kLanded ? 0 : Owner[f]};
    const Picture mortgage{Store::HipotIm, Mortgaged[f]};
    const std::string name = " " + FieldName[f];
    auto value = [&](const char* label, Money v) { C(label).setCaption(" " + lang::numberText(v)); };

    if (Group[f] >= 1 && Group[f] <= 8) {
        C("Grad_ID").setCaption(name);
        C("Vlasnik_ID").setPicture(owner);
        C("Hipoteka_ID").setPicture(mortgage);
        value("Teren_v", Price[f]);
        value("Kuca_v", HouseCost[f]);
        value("Hotel_v", 5 * HouseCost[f]);
        value("Teren_r", Rent[0][f]);
        value("Grupa_r", 2 * Rent[0][f]);
        value("Kuca1_r", Rent[1][f]);
        value("Kuca2_r", Rent[2][f]);
        value("Kuca3_r", Rent[3][f]);
        value("Kuca4_r", Rent[4][f]);
        value("Hotel_r", Rent[5][f]);
        country.setVisible(true);
    } else if (Group[f] == 9) {
        C("Sredstvo_SR").setCaption(name);
        C("Vlasnik_SR").setPicture(owner);
        C("Hipoteka_SR").setPicture(mortgage);
        transport.setVisible(true);
    } else if (Group[f] == 10) {
        C("Naziv_VS").setCaption(name);
        C("Vlasnik_VS").setPicture(owner);
        C("Hipoteka_VS").setPicture(mortgage);
        utility.setVisible(true);
    }
}

} // namespace vz
