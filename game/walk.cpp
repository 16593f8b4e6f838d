// walk.cpp: the token's walk, field by field along the edges of the board in steps of 192
// twips, each step lasting at least 25 ms. The walk runs inside one tick of Timer1 and lets
// the window handle its events while each step waits, so dragging, the help and the field
// information keep working while a token walks.
#include "game/vendaria.h"

#include "lang/texts.h"

#include <cmath>
#include <cstdlib>

namespace vz {

// A walk is armed and waits for its tick, or the token is on its way: the interval of Timer1
// stays non-zero from the arming until the token has arrived.
bool Vendaria::WalkPending() const { return form.get("Timer1").interval() != 0; }

namespace {
// Clears the walking flag however the walk is left. Closing the window in the middle of a
// walk ends the program from inside the wait; nothing here may hold that up.
struct WalkingFlag {
    bool& flag;
    explicit WalkingFlag(bool& f) : flag(f) { flag = true; }
    ~WalkingFlag() { flag = false; }
};
} // namespace

void Vendaria::WalkToken() {
    if (walking) return;
    WalkingFlag guard(walking);
    const int p = CurrentPlayer;
    Control& timer = C("Timer1");
    Control& dice = C("Picture2");
    timer.setEnabled(false);
    dice.setEnabled(false);
    SyncButtonsEnabled();

    // The step's deadline in counter units: 25 ms after its start, plus the stopwatch's own
    // reading cost, which the stopwatch takes off every reading.
    const auto stepCounts = static_cast<std::int64_t>(
        std::ceil(kStepMicros * static_cast<double>(StepTimer.frequency()) / 1e6));

    for (;;) {
        StepTimer.StartTimer();
        for (int i = 1; i <= 4; ++i) C("Picture1", i).setEnabled(false);

        // Heading from the start field to field 2. A walk that a card sent past field 40
        // (DiceSum 0) collects the bonus here, once; a dice walk collects it on landing.
        if (WalkPosition[p] == 2 && WalkDirection == 1 && Position[p] != DiceSum + 1) {
            Message(lang::text(lang::Txt::GoBonusWalk, LanguageIndex()));
            if (DiceSum == 0) {
                Credit(p, 200);
                DiceSum = -1;
            }
        }

        if (std::abs(SlotX[p][Position[p]] - TokenX[p]) < kStep && std::abs(SlotY[p][Position[p]] - TokenY[p]) < kStep)
            break;

        const int tx = SlotX[p][WalkPosition[p]];
        const int ty = SlotY[p][WalkPosition[p]];
        if (WalkAxis == 0) {
            if (tx < TokenX[p]) TokenX[p] -= kStep;
            if (TokenX[p] < tx) TokenX[p] += kStep;
        }
        if (WalkAxis == 1) {
            if (ty < TokenY[p]) TokenY[p] -= kStep;
            if (TokenY[p] < ty) TokenY[p] += kStep;
        }
        // Close to the line of the spot: settle on it and turn to the other axis.
        if (WalkAxis == 0 && std::abs(TokenX[p] - tx) < kStep) {
            TokenX[p] = tx;
            WalkAxis = 1;
        }
        if (WalkAxis == 1 && std::abs(TokenY[p] - ty) < kStep) {
            TokenY[p] = ty;
            WalkAxis = 0;
        }
        if (std::abs(TokenX[p] - tx) < kStep && std::abs(TokenY[p] - ty) < kStep) {
            TokenX[p] = tx;
            TokenY[p] = ty;
            WalkPosition[p] = (WalkPosition[p] + WalkDirection + 39) % kFields + 1;
            WalkAxis = TurnAxis[1 - WalkDirection][WalkPosition[p]];
        }
        MoveToken(p, TokenX[p], TokenY[p]);

        // Wait out the rest of the step in the event loop, never by spinning. An event may
        // wake the wait early; the stopwatch decides when the step is over.
        const std::int64_t deadline = StepTimer.startCount() + StepTimer.overhead() + stepCounts;
        StepTimer.StopTimer();
        while (StepTimer.TimeElapsed(1000000) < kStepMicros) {
            pf.pump->waitUntil(deadline);
            StepTimer.StopTimer();
        }
    }

    TokenX[p] = SlotX[p][Position[p]];
    TokenY[p] = SlotY[p][Position[p]];
    MoveToken(p, TokenX[p], TokenY[p]);
    timer.setInterval(0);
    timer.setEnabled(true);
    ResolveLanding(); // may arm the next walk: the go-to-jail field, a move card
    if (Owner[Position[p]] == 0) Owner[Position[p]] = kLanded;
    for (int i = 1; i <= 4; ++i)
        if (Bankrupt[i] == 0) C("Picture1", i).setEnabled(true);
    dice.setEnabled(true);
    SyncButtonsEnabled();
}

} // namespace vz
