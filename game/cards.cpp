// cards.cpp: the two decks of fourteen cards. Deck A lies on fields 8, 23 and 37, deck B on
// fields 3, 18 and 34. The top card is applied to the player on the field, its text shown,
// and it goes under the deck: the order dealt at the start of play repeats all game.
#include "game/vendaria.h"

#include "lang/texts.h"

namespace vz {

namespace {

enum class Effect { Credit, Charge, Repair, Forward, ToStart, Back, BackSteps, Jail, Licence };

struct Card {
    Effect effect;
    int amount; // money for credit and charge, the field or the steps for a move
};

// What the two repair cards charge for each house and for each hotel of the player.
constexpr Money kRepairPerHouse = 25;
constexpr Money kRepairPerHotel = 100;

// Row k - 1 is card k; the texts are in lang/.
constexpr Card kDeckA[14] = {
    {Effect::Charge, 15},   // 1 driving without a licence
    {Effect::Charge, 20},   // 2 discotheque
    {Effect::BackSteps, 3}, // 3 three steps backward
    {Effect::Repair, 0},    // 4 reparation
    {Effect::Credit, 100},  // 5 lottery
    {Effect::Credit, 150},  // 6 shares
    {Effect::Forward, 36},  // 7 airport
    {Effect::Jail, 0},      // 8 to the jail
    {Effect::Charge, 150},  // 9 wedding
    {Effect::Forward, 25},  // 10 Germany
    {Effect::Forward, 38},  // 11 USA
    {Effect::Licence, 0},   // 12 free exit from the jail
    {Effect::Forward, 12},  // 13 Denmark
    {Effect::ToStart, 0},   // 14 to the start field
};

constexpr Card kDeckB[14] = {
    {Effect::Credit, 50},  // 1 bank
    {Effect::Repair, 0},   // 2 highway
    {Effect::Charge, 50},  // 3 assurance
    {Effect::Charge, 10},  // 4 restaurant
    {Effect::Credit, 10},  // 5 car race
    {Effect::Back, 2},     // 6 back to Haiti
    {Effect::ToStart, 0},  // 7 to the start field
    {Effect::Credit, 100}, // 8 heritage
    {Effect::Licence, 0},  // 9 free exit from the jail
    {Effect::Charge, 50},  // 10 doctor
    {Effect::Jail, 0},     // 11 to the jail
    {Effect::Credit, 50},  // 12 shares
    {Effect::Charge, 30},  // 13 casino
    {Effect::Credit, 100}, // 14 lottery
};

// Applies a card to the current player, shows its text and puts it under the deck.
void DrawCard(Vendaria& v, std::array<int, 15>& deck, const Card (&cards)[14], char name) {
    const int p = v.CurrentPlayer;
    const int k = deck[1];
    const Card card = (k >= 1 && k <= 14) ? cards[k - 1] : Card{Effect::Credit, 0};

    switch (card.effect) {
    case Effect::Credit:
        if (card.amount > 0) v.Credit(p, card.amount);
        break;
    case Effect::Charge:
        v.Charge(p, 0, card.amount);
        break;
    case Effect::Repair: {
        Money total = 0;
        for (int i = 1; i <= kFields; ++i)
            if (v.Owner[i] == p && v.Buildings[i] > 0)
                total += v.Buildings[i] == board::kHotel ? kRepairPerHotel : v.Buildings[i] * kRepairPerHouse;
        if (total > 0) v.Charge(p, 0, total);
        break;
    }
    case Effect::Forward:
        // Behind the token: the walk passes the start field and pays the bonus on the way.
        if (v.Position[p] > card.amount) v.DiceSum = 0;
        v.StartWalk(p, 1, card.amount);
        break;
    case Effect::ToStart:
        v.StartWalk(p, 1, board::kStartField); // the landing on the start field pays the bonus
        break;
    case Effect::Back:
        v.StartWalk(p, -1, card.amount);
        break;
    case Effect::BackSteps:
        v.StartWalk(p, -1, (v.Position[p] + kFields - card.amount - 1) % kFields + 1);
        break;
    case Effect::Jail:
        v.SendToJail(p);
        break;
    case Effect::Licence:
        v.JailLicence[p] = 1;
        break;
    }
    v.Message(lang::cardText(name, k, v.LanguageIndex()));

    for (int i = 1; i <= 13; ++i)
        deck[i] = deck[i + 1];
    deck[14] = k;
}

} // namespace

void Vendaria::DrawCardA() {
    DrawCard(*this, DeckA, kDeckA, 'A');
}
void Vendaria::DrawCardB() {
    DrawCard(*this, DeckB, kDeckB, 'B');
}

} // namespace vz
