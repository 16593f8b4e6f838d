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
    int amount; // money for credit and charge, the field for a move
};

// Row k - 1 is card k; the texts are in lang/.
constexpr Card kDeckA[14] = {
    {Effect::Charge, 15},   {Effect::Charge, 20},  {Effect::BackSteps, 3}, {Effect::Repair, 0},
    {Effect::Credit, 100},  {Effect::Credit, 150}, {Effect::Forward, 36},  {Effect::Jail, 11},
    {Effect::Charge, 150},  {Effect::Forward, 25}, {Effect::Forward, 38},  {Effect::Licence, 0},
    {Effect::Forward, 12},  {Effect::ToStart, 1},
};

constexpr Card kDeckB[14] = {
    {Effect::Credit, 50},   {Effect::Repair, 0},   {Effect::Charge, 50},   {Effect::Charge, 10},
    {Effect::Credit, 10},   {Effect::Back, 2},     {Effect::ToStart, 1},   {Effect::Credit, 100},
    {Effect::Licence, 0},   {Effect::Charge, 50},  {Effect::Jail, 11},     {Effect::Credit, 50},
    {Effect::Charge, 30},   {Effect::Credit, 100},
};

// Applies a card to the current player, shows its text and puts it under the deck.
void DrawCard(Vendaria& v, std::array<int, 15>& deck, const Card (&cards)[14], char name) {
    const int p = v.CurrentPlayer;
    const int k = deck[1];
    const Card card = (k >= 1 && k <= 14) ? cards[k - 1] : Card{Effect::Credit, 0};

    auto startForward = [&](int destination) {
        v.WalkDirection = 1;
        v.WalkPosition[p] = v.Position[p] % kFields + 1;
        v.WalkAxis = v.TurnAxis[0][v.WalkPosition[p]];
        v.Position[p] = destination;
    };
    auto startBackward = [&](int destination) {
        v.WalkDirection = -1;
        v.WalkPosition[p] = (v.Position[p] + 38) % kFields + 1;
        v.WalkAxis = v.TurnAxis[2][v.WalkPosition[p]];
        v.Position[p] = destination;
    };
    auto arm = [&] { v.C("Timer1").setInterval(kWalkInterval); };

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
            if (v.Owner[i] == p && v.Buildings[i] > 0) total += v.Buildings[i] == 5 ? 100 : v.Buildings[i] * 25;
        if (total > 0) v.Charge(p, 0, total);
        break;
    }
    case Effect::Forward:
        // Behind the token: the walk passes the start field and pays the bonus on the way.
        if (v.Position[p] > card.amount) v.DiceSum = 0;
        startForward(card.amount);
        arm();
        break;
    case Effect::ToStart:
        startForward(1); // the landing on field 1 pays the bonus
        arm();
        break;
    case Effect::Back:
        startBackward(card.amount);
        arm();
        break;
    case Effect::BackSteps:
        startBackward((v.Position[p] + 36) % kFields + 1);
        arm();
        break;
    case Effect::Jail:
        startBackward(11);
        v.JailTurns[p] = 4;
        v.ShowJailTurns(p);
        arm();
        break;
    case Effect::Licence:
        v.JailLicence[p] = 1;
        break;
    }
    v.Message(lang::cardText(name, k, v.LanguageIndex()));

    for (int i = 1; i <= 13; ++i) deck[i] = deck[i + 1];
    deck[14] = k;
}

} // namespace

void Vendaria::DrawCardA() { DrawCard(*this, DeckA, kDeckA, 'A'); }
void Vendaria::DrawCardB() { DrawCard(*this, DeckB, kDeckB, 'B'); }

} // namespace vz
