// dice.cpp: the roll of the dice. It throws, counts the rolls of the turn, keeps the jail
// counter and the rule of three doubles, and starts the walk that the next tick carries out.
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
    if (TurnHeldUp()) return;
    const int p = CurrentPlayer;
    Message("");
    PutTokenOnSpot(p);
    // The offer to buy the field last stopped on lapses with the next roll.
    for (int f = 1; f <= kFields; ++f)
        if (Owner[f] == kLanded) Owner[f] = 0;
    ui.businessPanel.setVisible(false);

    const int d1 = Die(pf.random->next());
    const int d2 = Die(pf.random->next());
    DiceSum = d1 + d2;
    ui.dicePanel.set(dice_panel::kFirstDiePicture, ui.dieFace(d1).picture());
    ui.dicePanel.set(dice_panel::kSecondDiePicture, ui.dieFace(d2).picture());
    form.announce(ui.dicePanel, lang::diceThrown(LanguageIndex(), d1, d2));
    ++DoublesCount;
    if (JailTurns[p] > 1) --JailTurns[p];
    ShowJailTurns(p);

    const bool doubles = d1 == d2;
    if (!doubles || DoublesCount == 3) {
        ui.rollButton.setVisible(false);
        ui.nextButton.setVisible(true);
    }
    if (!doubles && JailTurns[p] > 0) return; // still in jail: the token stays

    if (doubles && DoublesCount == 3) {
        SendToJail(p);
        Message(lang::text(lang::Txt::ThreeDoubles, LanguageIndex()));
        return;
    }
    StartWalk(p, 1, (Position[p] + DiceSum - 1) % kFields + 1);
    if (doubles && JailTurns[p] > 0) JailTurns[p] = 0; // doubles open the jail
    ShowJailTurns(p);
}

} // namespace vz
