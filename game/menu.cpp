// menu.cpp: the player's menu. Which fields a player may pick, which of the six businesses
// the picked field allows, the amount box, and the information panels of the fields.
#include "game/business_rules.h"
#include "game/vendaria.h"

#include "lang/text_util.h"
#include "lang/texts.h"

namespace vz {

namespace {

bool classicRules(Vendaria& v) {
    return v.ui.classicRulesBox.value();
}

// True when any field of i's group has at least one building.
bool groupHasBuildings(const Vendaria& v, int i) {
    bool any = false;
    for (int u : board::groupFields(i))
        any = any || v.Buildings[u] > 0;
    return any;
}

// True when some field of i's group has more buildings than i. The field i itself can never count,
// since it is not above itself.
bool groupHasMoreBuildingsThan(const Vendaria& v, int i) {
    bool more = false;
    for (int u : board::groupFields(i))
        more = more || v.Buildings[u] > v.Buildings[i];
    return more;
}

// Decides whether player MenuPlayer may pick field i in the menu. Unowned and unownable fields
// never qualify. A field marked kLanded is neither of these nor the player's own, so it is judged
// like another player's field.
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
    // Another player's mortgaged field can always be picked; ChooseBusiness then proposes
    // MortgagedFieldOffer.
    if (mortgaged && !own) return true;
    if (mortgaged && own) return v.Cash[m] >= UnmortgageCost(v.Price[i]);
    // Another player's field is blocked by buildings: under classic rules by any building in its
    // group, otherwise only by buildings on the field itself.
    bool blocked = !own && (classic ? groupHasBuildings(v, i) : v.Buildings[i] > 0);
    return !blocked;
}

} // namespace

// Half the price plus a tenth of that half, truncated. For example, price 200 gives 110.
Money UnmortgageCost(int price) {
    return static_cast<Money>(1.1 * 0.5 * price);
}

// A tenth of half the price, truncated. For example, price 200 gives 10.
Money MortgagedFieldOffer(int price) {
    return static_cast<Money>(0.1 * 0.5 * price);
}

// Field 1 is never selectable, because the loop starts at 2 after the fill. The choice is cleared
// before UpdateBusinessOptions, so the menu opens with only Bankrupt and possibly LeaveJail
// enabled.
void Vendaria::OpenPlayerMenu(int p) {
    if (WalkPending()) return; // not while a walk is armed or under way
    if (p < 1 || p > 4) return;
    Control& panel = ui.playerPanel(p);
    ui.menuPlayerPicture.setPicture(panel.picture());
    ui.menuPlayerName.setCaption(panel.get(player_panel::kPlayerName));
    ui.menuCash.setCaption(lang::numberText(Cash[p]));
    ui.menuDebt.setCaption(lang::numberText(DebtOf(p)));
    MenuPlayer = p;
    Selectable.fill(0);
    for (int i = 2; i <= kFields; ++i)
        Selectable[i] = isSelectable(*this, i) ? 1 : 0;
    ChooseNoField();
    UpdateBusinessOptions();
    ui.businessPanel.setVisible(true);
}

// The field's panel is shown even when the pick is refused. A refusal beeps and keeps the previous
// choice.
void Vendaria::ChooseField(int f) {
    if (f < 1 || f > kFields) return;
    ShowFieldInfo(f);
    if (!ui.businessPanel.visible() || Selectable[f] == 0) {
        Beep();
        return;
    }
    ChosenField = f;
    ui.chosenField.setCaption(" " + FieldName[f]);
    UpdateBusinessOptions();
}

void Vendaria::ChooseNoField() {
    ChosenField = 0;
    ui.chosenField.setCaption("");
}

// Every option is first disabled and unticked, then re-enabled rule by rule. Bankrupt is always
// enabled. LeaveJail needs jail turns plus either a licence or the jail fee in cash. Field options
// follow only when a field is chosen.
void Vendaria::UpdateBusinessOptions() {
    const int m = MenuPlayer;
    if (m < 1 || m > 4) return;
    const int li = LanguageIndex();
    for (Business b : kBusinesses) {
        Control& op = ui.businessOption(b);
        op.setEnabled(false);
        op.setValue(false);
    }
    ui.businessOption(Business::Bankrupt).setEnabled(true);
    ui.amountBox.setVisible(false);
    ui.businessOption(Business::LeaveJail)
        .setEnabled(JailTurns[m] > 0 && (JailLicence[m] == 1 || Cash[m] >= board::kJailFee));

    Control& buy = ui.businessOption(Business::Buy);
    buy.setCaption(lang::text(lang::Txt::CapBuy, li));
    const int i = ChosenField;
    if (i == 0) return;
    const bool own = Owner[i] == m;
    const bool mortgaged = Mortgaged[i] == 1;
    const bool country = board::isCountry(i);
    const bool classic = classicRules(*this);
    if (mortgaged && own) buy.setCaption(lang::text(lang::Txt::CapUnmortgage, li));

    // Enabled for an unbuilt field of another player, or for any mortgaged field. On the player's
    // own mortgaged field, the caption set above turns this option into Unmortgage.
    buy.setEnabled((Buildings[i] == 0 && !own) || mortgaged);

    // The building level stops at 5, the level of Rent[5], the hotel rent.
    bool build = country && own && Buildings[i] < 5 && Cash[m] >= HouseCost[i];
    // Classic rules require every field of the group to be owned by m, unmortgaged, and no lower
    // than i, so a group is built up evenly.
    if (build && classic) {
        for (int u : board::groupFields(i))
            build = build && Owner[u] == m && Mortgaged[u] == 0 && Buildings[u] >= Buildings[i];
    } else if (build) {
        // Own rules: the whole group has found owners (the field just landed on counts),
        // whoever they are.
        for (int u : board::groupFields(i))
            build = build && Owner[u] != 0;
        // Under own rules, only the chosen field's mortgage blocks building; mortgages on other
        // fields of the group do not.
        build = build && !mortgaged;
    }
    ui.businessOption(Business::Build).setEnabled(build);

    // Under classic rules, a field behind its group may not sell, so selling keeps the group even.
    bool sell = Buildings[i] > 0 && own && !(classic && groupHasMoreBuildingsThan(*this, i));
    ui.businessOption(Business::SellBuilding).setEnabled(sell);

    bool mortgage = Buildings[i] == 0 && own && !mortgaged && !(classic && groupHasBuildings(*this, i));
    ui.businessOption(Business::Mortgage).setEnabled(mortgage);
}

// The amount box appears only for Buy on a chosen field. Unmortgaging shows its fixed cost. An
// offer for another player's mortgaged field, or a purchase price, shows an editable starting
// amount.
void Vendaria::ChooseBusiness(Business b) {
    const int i = ChosenField;
    Control& amount = ui.amountBox;
    amount.setEnabled(false);
    amount.setVisible(false);
    if (b != Business::Buy || i == 0) return;
    amount.setVisible(true);
    if (Mortgaged[i] == 1 && Owner[i] == MenuPlayer) {
        amount.setText(lang::numberText(UnmortgageCost(Price[i]))); // fixed: the box stays locked
    } else if (Mortgaged[i] == 1) {
        amount.setText(lang::numberText(MortgagedFieldOffer(Price[i])));
        amount.setEnabled(true);
    } else {
        amount.setText(lang::numberText(Price[i]));
        amount.setEnabled(true);
    }
}

// Accepts ASCII digits and backspace (code 8) only.
bool Vendaria::AmountKeyFilter(char32_t ch) {
    return (ch >= U'0' && ch <= U'9') || ch == 8;
}

void Vendaria::AmountChanged() {
    // Whatever reached the box (a paste, a dropped text) keeps only its plain digits, five at
    // most: the amount is never a sign, a letter or a digit of another script.
    Control& amount = ui.amountBox;
    std::string digits;
    for (char ch : amount.text())
        if (ch >= '0' && ch <= '9' && digits.size() < 5) digits += ch;
    // Text is rewritten only when something was dropped, so a pass over already-clean text changes
    // nothing.
    if (digits != amount.text()) amount.setText(digits);
}

// Non-digit characters are skipped, so "12a3" reads as 123, and empty text reads as 0.
Money AmountInBox(const std::string& text) {
    Money a = 0;
    for (char ch : text)
        if (ch >= '0' && ch <= '9') a = a * 10 + (ch - '0');
    return a;
}

// Does nothing before play starts. Switching to a different field hides all three panels first, so
// a field without a panel, such as a tax or card field, leaves all of them hidden. The same field
// is refreshed in place.
void Vendaria::ShowFieldInfo(int f) {
    if (GameStarted == 0) return;
    if (f < 1 || f > kFields) return;
    Control& country = ui.countryInfo;
    Control& transport = ui.transportInfo;
    Control& utility = ui.utilityInfo;
    if (f != InfoField) {
        country.setVisible(false);
        transport.setVisible(false);
        utility.setVisible(false);
    }
    InfoField = f;
    const Picture owner{Store::OwnerMark, Owner[f] == kLanded ? 0 : Owner[f]};
    const Picture mortgage{Store::MortgageMark, Mortgaged[f]};
    const std::string name = " " + FieldName[f];
    auto value = [&](Control& label, Money v) { label.setCaption(lang::panelAmount(v)); };
    // The top of each panel: the field's name, its owner and its mortgage.
    auto heading = [&](Control& nameLabel, Control& ownerMark, Control& mortgageMark, int& named) {
        named = f;
        nameLabel.setCaption(name);
        ownerMark.setPicture(owner);
        mortgageMark.setPicture(mortgage);
    };

    switch (board::kindOf(f)) {
    case board::FieldKind::Country:
        heading(ui.countryName, ui.countryOwner, ui.countryMortgage, CountryPanelField);
        value(ui.countryPrice, Price[f]);
        value(ui.countryHouseCost, HouseCost[f]);
        // The hotel is shown at five house costs, and the group rent at double the base rent, the
        // same doubling that ResolveLanding charges.
        value(ui.countryHotelCost, 5 * HouseCost[f]);
        value(ui.countryRent, Rent[0][f]);
        value(ui.groupRent, 2 * Rent[0][f]);
        value(ui.houseRent1, Rent[1][f]);
        value(ui.houseRent2, Rent[2][f]);
        value(ui.houseRent3, Rent[3][f]);
        value(ui.houseRent4, Rent[4][f]);
        value(ui.hotelRent, Rent[5][f]);
        country.setVisible(true);
        break;
    case board::FieldKind::Transport:
        heading(ui.transportName, ui.transportOwner, ui.transportMortgage, TransportPanelField);
        transport.setVisible(true);
        break;
    case board::FieldKind::Utility:
        heading(ui.utilityName, ui.utilityOwner, ui.utilityMortgage, UtilityPanelField);
        utility.setVisible(true);
        break;
    default:
        break;
    }
}

} // namespace vz
