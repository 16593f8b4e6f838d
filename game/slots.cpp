// slots.cpp: where each player's token stands on each field, which way a walking token
// turns at the corners, and placing a token on the window.
#include "game/vendaria.h"

namespace vz {

void Vendaria::FillSlots() {
    for (auto& s : SlotX) s.fill(0);
    for (auto& s : SlotY) s.fill(0);
    // Along each edge, slot 1 lies on one line; slots 2 and 3 step back from it so that
    // the tokens on one field never cover each other, and slot 4 sits diagonally off.
    for (int k = 2; k <= 10; ++k) {
        int top = k, right = k + 10, bottom = k + 20, left = k + 30;
        SlotX[1][top] = 916 * k - 48;
        SlotY[1][top] = 288;
        SlotX[1][right] = 9986;
        SlotY[1][right] = 916 * k - 48;
        SlotX[1][bottom] = 10358 - 916 * k;
        SlotY[1][bottom] = 9986;
        SlotX[1][left] = 320;
        SlotY[1][left] = 10358 - 916 * k;
        struct Offsets {
            int field, dx2, dy2, dx3, dy3, dx4, dy4;
        };
        const Offsets sides[] = {
            {top, -256, 0, -512, 0, -64, -64},
            {right, 0, -256, 0, -512, 64, -64},
            {bottom, 256, 0, 512, 0, 64, 64},
            {left, 0, 256, 0, 512, -64, 64},
        };
        for (const Offsets& o : sides) {
            int f = o.field;
            SlotX[2][f] = SlotX[1][f] + o.dx2;
            SlotY[2][f] = SlotY[1][f] + o.dy2;
            SlotX[3][f] = SlotX[1][f] + o.dx3;
            SlotY[3][f] = SlotY[1][f] + o.dy3;
            SlotX[4][f] = SlotX[1][f] + o.dx4;
            SlotY[4][f] = SlotY[1][f] + o.dy4;
        }
    }
    const int corners[4][9] = {
        {1, 698, 570, 442, 570, 186, 570, 698, 314},
        {11, 9698, 698, 9698, 442, 9698, 186, 9954, 698},
        {21, 9578, 9698, 9834, 9698, 10090, 9698, 9578, 9954},
        {31, 570, 9578, 570, 9834, 570, 10090, 314, 9578},
    };
    for (const auto& c : corners)
        for (int s = 1; s <= 4; ++s) {
            SlotX[s][c[0]] = c[2 * s - 1];
            SlotY[s][c[0]] = c[2 * s];
        }
}

void Vendaria::FillTurnAxis() {
    for (auto& row : TurnAxis) row.fill(0);
    for (int f = 1; f <= kFields; ++f) {
        // Forward: into the top row and the bottom row the token first moves vertically.
        TurnAxis[0][f] = (f <= 10 || (f >= 21 && f <= 30)) ? 1 : 0;
        // Backward: vertical first into fields 2..11 and 22..31.
        TurnAxis[2][f] = ((f >= 2 && f <= 11) || (f >= 22 && f <= 31)) ? 1 : 0;
    }
}

void Vendaria::MoveToken(int p, int x, int y) {
    if (p < 1 || p > 4) return;
    Control& t = C("Igracx", p - 1);
    t.move(x, y, t.width(), t.height());
}

} // namespace vz
