// invariants.cpp: the checks of invariants.h, in the order they are listed there.
#include "game/invariants.h"

#include "lang/text_util.h"

#include <sstream>

namespace vz {

namespace {

std::string fieldText(int f) {
    return "field " + std::to_string(f) + ": ";
}
std::string playerText(int p) {
    return "player " + std::to_string(p) + ": ";
}

// Walks only players 1..PlayerCount, returning the first complaint found. Cash and debt signs are
// checked before the bankrupt and capital rules, so a negative cash value is reported even for a
// bankrupt player.
std::optional<std::string> checkPlayers(const Vendaria& v) {
    for (int p = 1; p <= v.PlayerCount; ++p) {
        const Money worth = Worth(v, p);
        if (v.Cash[p] < 0) return playerText(p) + "cash " + std::to_string(v.Cash[p]) + " is negative";
        for (int k = 0; k <= 4; ++k) {
            if (v.Debt[k][p] < 0) return playerText(p) + "negative debt to " + std::to_string(k);
            // A debt may be owed only to the bank (k = 0) or to another player in this game. With
            // three players, a debt to 4 or to oneself is reported.
            if (v.Debt[k][p] != 0 && (k > v.PlayerCount || k == p))
                return playerText(p) + "owes " + std::to_string(k) + ", who is not a creditor";
        }
        // A bankrupt player must have zero cash, capital and worth. That makes the
        // capital-equals-worth comparison hold trivially, so it is made only for players still in
        // the game.
        if (v.Bankrupt[p] == 1) {
            if (v.Cash[p] != 0 || v.Capital[p] != 0 || worth != 0)
                return playerText(p) + "bankrupt but still has cash, capital or fields";
            for (int k = 0; k <= 4; ++k)
                if (v.Debt[k][p] != 0) return playerText(p) + "bankrupt but still owes " + std::to_string(k);
            if (v.ui.playerPanel(p).enabled()) return playerText(p) + "bankrupt but the panel is enabled";
            if (v.ui.token(p).visible()) return playerText(p) + "bankrupt but the token is shown";
        } else if (v.Capital[p] != worth) {
            return playerText(p) + "capital " + std::to_string(v.Capital[p]) +
                   " but cash and fields are worth " + std::to_string(worth);
        }
        // Runs for bankrupt players too, so their panel must show the text numberText gives for 0.
        const std::string shown = v.ui.playerPanel(p).get(player_panel::kCapitalText);
        if (shown != lang::numberText(v.Capital[p]))
            return playerText(p) + "panel shows '" + shown + "' for capital " + std::to_string(v.Capital[p]);
    }
    return std::nullopt;
}

std::optional<std::string> checkFields(const Vendaria& v) {
    for (int f = 1; f <= kFields; ++f) {
        const int o = v.Owner[f], m = v.Mortgaged[f], b = v.Buildings[f], g = v.Group[f];
        const bool ownable = g != kNotOwnable;
        // The owner and mortgage codes must both be kNotOwnable exactly when the group is. A
        // non-ownable field with owner 0 fails here.
        if ((o == kNotOwnable) != !ownable || (m == kNotOwnable) != !ownable)
            return fieldText(f) + "owner " + std::to_string(o) + ", mortgage " + std::to_string(m) +
                   " and group " + std::to_string(g) + " disagree";
        if (!ownable) {
            if (b != 0) return fieldText(f) + "buildings on a field that cannot be owned";
            continue;
        }
        // kLanded is accepted as an owner code besides the bank and live players; it marks a
        // pending purchase offer.
        const bool player = o >= 1 && o <= v.PlayerCount;
        if (!player && o != 0 && o != kLanded) return fieldText(f) + "owner code " + std::to_string(o);
        if (player && v.Bankrupt[o] == 1)
            return fieldText(f) + "owned by bankrupt player " + std::to_string(o);
        if (m != 0 && m != 1) return fieldText(f) + "mortgage code " + std::to_string(m);
        if (m == 1 && !player) return fieldText(f) + "the bank's field is mortgaged";
        if (b < 0 || b > 5) return fieldText(f) + std::to_string(b) + " buildings";
        if (b > 0 && (g < 1 || g > 8)) return fieldText(f) + "buildings off a country field";
        // Buildings need a player owner and no mortgage. Combined with the group check, a
        // mortgaged country field with 1 house fails.
        if (b > 0 && (!player || m == 1))
            return fieldText(f) + "buildings on a field that is not a player's or mortgaged";

        Control* owner = v.ui.ownerMark(f);
        // A null control fails too. A field at kLanded must show the same mark picture as the
        // bank's (index 0), not index 7.
        if (!owner || owner->picture() != Picture{Store::OwnerMark, o == kLanded ? 0 : o})
            return fieldText(f) + "owner mark does not show owner " + std::to_string(o);
        Control* mark = v.ui.mortgageMark(f);
        if (!mark || mark->picture() != Picture{Store::MortgageMark, m})
            return fieldText(f) + "mortgage mark does not show " + std::to_string(m);
        // Only country fields have a building strip; its picture store depends on whether the
        // field lies on a row or a column.
        if (board::isCountry(f)) {
            Control* strip = v.ui.buildingStrip(f);
            if (!strip || strip->picture() !=
                              Picture{board::onRow(f) ? Store::RowBuildings : Store::ColumnBuildings, b})
                return fieldText(f) + "building strip does not show " + std::to_string(b);
        }
    }
    return std::nullopt;
}

std::optional<std::string> checkDeck(const std::array<int, 15>& deck, const char* name) {
    std::array<int, 15> seen{};
    for (int s = 1; s <= 14; ++s) {
        int card = deck[s];
        // The range test comes first, so seen is never indexed outside 1..14. The post-increment
        // flags a card on its second appearance, and the whole deck is then listed.
        if (card < 1 || card > 14 || seen[card]++ > 0) {
            std::ostringstream out;
            out << "deck " << name << " is not the cards 1..14 once each:";
            for (int t = 1; t <= 14; ++t)
                out << ' ' << deck[t];
            return out.str();
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> CheckInvariants(const Vendaria& v) {
    // Checked even before a game starts; everything below waits for GameStarted.
    if (v.ui.rollButton.visible() && v.ui.nextButton.visible()) return "roll and next button both shown";
    if (v.GameStarted == 0) return std::nullopt;
    if (auto e = checkFields(v)) return e;
    if (auto e = checkPlayers(v)) return e;
    if (auto e = checkDeck(v.DeckA, "A")) return e;
    return checkDeck(v.DeckB, "B");
}

} // namespace vz
