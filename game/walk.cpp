// walk.cpp: the token's walk, field by field along the edges of the board in steps of 192
// twips, each step lasting at least 25 ms. The walk runs inside one tick of the walk timer and lets
// the window handle its events while each step waits, so dragging, the help and the field
// information keep working while a token walks. Where the tokens stand on each field and
// which way they turn are the board's fixed tables (board_data.h).
#include "game/vendaria.h"

#include "lang/texts.h"

#include <cmath>
#include <cstdlib>

namespace vz {

// A walk is armed and waits for its tick, or the token is on its way: the interval of the
// walk timer stays non-zero from the arming until the token has arrived.
bool Vendaria::WalkPending() const {
    return ui.walkTimer.interval() != 0;
}

void Vendaria::StartWalk(int p, int direction, int destination) {
    WalkDirection = direction;
    // The first field the token heads for is the next one in its direction.
    WalkPosition[p] = direction == 1 ? Position[p] % kFields + 1 : (Position[p] + 38) % kFields + 1;
    WalkAxis = TurnAxis[1 - direction][WalkPosition[p]];
    Position[p] = destination;
    ui.walkTimer.setInterval(kWalkInterval);
}

void Vendaria::SendToJail(int p) {
    JailTurns[p] = 4;
    ShowJailTurns(p);
    StartWalk(p, -1, board::kJailField);
}

void Vendaria::PutTokenOnSpot(int p) {
    TokenX[p] = SlotX[p][Position[p]];
    TokenY[p] = SlotY[p][Position[p]];
}

void Vendaria::MoveToken(int p, int x, int y) {
    if (p < 1 || p > 4) return;
    Control& t = ui.token(p);
    t.move(x, y, t.width(), t.height());
}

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
    ui.walkTimer.setEnabled(false);
    ui.dicePanel.setEnabled(false);
    SyncButtonsEnabled();

    // The step's deadline in counter units: 25 ms after its start, plus the stopwatch's own
    // reading cost, which the stopwatch takes off every reading.
    const auto stepCounts =
        static_cast<std::int64_t>(std::ceil(kStepMicros * static_cast<double>(StepTimer.frequency()) / 1e6));

    for (;;) {
        StepTimer.StartTimer();
        DisablePanels();

        // Heading from the start field to field 2. A walk that a card sent past field 40
        // (DiceSum 0) collects the bonus here, once; a dice walk collects it on landing.
        if (WalkPosition[p] == 2 && WalkDirection == 1 && Position[p] != DiceSum + 1) {
            Message(lang::text(lang::Txt::GoBonusWalk, LanguageIndex()));
            if (DiceSum == 0) {
                Credit(p, board::kStartBonus);
                DiceSum = -1;
            }
        }

        if (std::abs(SlotX[p][Position[p]] - TokenX[p]) < kStep &&
            std::abs(SlotY[p][Position[p]] - TokenY[p]) < kStep)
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

    PutTokenOnSpot(p);
    MoveToken(p, TokenX[p], TokenY[p]);
    // Where the walk ended is told before what the field does to the player.
    const Control* area = ui.fieldArea(Position[p]);
    form.announce(ui.token(p),
                  lang::standsOn(LanguageIndex(), ui.playerPanel(p).get(player_panel::kPlayerName),
                                 area ? area->toolTip() : lang::fieldLabel(Position[p], LanguageIndex())));
    ui.walkTimer.setInterval(0);
    ui.walkTimer.setEnabled(true);
    ResolveLanding(); // may start the next walk: the go-to-jail field, a move card
    if (Owner[Position[p]] == 0) Owner[Position[p]] = kLanded;
    OpenPanels();
    ui.dicePanel.setEnabled(true);
    SyncButtonsEnabled();
}

} // namespace vz
