// dice.cpp: the roll of the dice. It throws, counts the rolls of the turn, keeps the jail
// counter and the rule of three doubles, and arms the walk that the next tick carries out.
#include "game/vendaria.h"

#include "lang/texts.h"

namespace vz {

namespace {
// One die from one draw in [0, 1). A source that strays outside that range still gives a
// face the dice panel can show.
int Die(double r) {
    int d = static_cast<int>(r * 6) + 1;
    return d < 1 ? 1 : d > 6 ? 6 : d;
}
} // namespace

void Vendaria::RollDice() {
    // A walk already armed or under way belongs to this roll: a second roll before it has
    // begun would move the token from the wrong field.
    if (WalkPending()) {
        Beep();
        return;
    }
    if (OpenDebt() > 0) {
        Message(lang::text(lang::Txt::PayDebts, LanguageIndex()));
        Beep();
        return;
    }
    const int p = CurrentPlayer;
    Message("");
    TokenX[p] = SlotX[p][Position[p]];
    TokenY[p] = SlotY[p][Position[p]];
    // The offer to buy the field last stopped on lapses with the next roll.
    for (int f = 1; f <= kFields; ++f)
        if (Owner[f] == kLanded) Owner[f] = 0;
    C("Posao_podloga").setVisible(false);

    const int d1 = Die(pf.random->next());
    const int d2 = Die(pf.random->next());
    DiceSum = d1 + d2;
    Control& dice = C("Picture2");
    dice.setPrvaKockaa(C("Zuta_kocka", d1).picture());
    dice.setDrugaKockaa(C("Zuta_kocka", d2).picture());
    ++DoublesCount;
    if (JailTurns[p] > 1) --JailTurns[p];
    ShowJailTurns(p);

    const bool doubles = d1 == d2;
    if (!doubles || DoublesCount == 3) {
        C("Baci_kocke").setVisible(false);
        C("Slijedeci").setVisible(true);
    }
    if (!doubles && JailTurns[p] > 0) return; // still in jail: the token stays

    C("Timer1").setInterval(kWalkInterval);
    if (doubles && JailTurns[p] > 0) JailTurns[p] = 0; // doubles open the jail
    ShowJailTurns(p);

    if (doubles && DoublesCount == 3) {
        WalkDirection = -1;
        WalkPosition[p] = (Position[p] + 38) % kFields + 1;
        WalkAxis = TurnAxis[2][WalkPosition[p]];
        Position[p] = 11;
        JailTurns[p] = 4;
        ShowJailTurns(p);
        Message(lang::text(lang::Txt::ThreeDoubles, LanguageIndex()));
    } else {
        WalkDirection = 1;
        WalkPosition[p] = Position[p] % kFields + 1;
        WalkAxis = TurnAxis[0][WalkPosition[p]];
        Position[p] = (Position[p] + DiceSum - 1) % kFields + 1;
    }
}

} // namespace vz
