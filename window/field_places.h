// field_places.h: the window's controls of each ownable field, their names and where they lie:
// its click area (a flag on a country), its owner and mortgage marks and its building strip.
// They belong to the window's layout; the board only says which fields can be owned and which
// are countries, and the table is checked against that when the program is compiled. The
// control table, the handles of the rules and the artwork generator, which paints the flags'
// frames under them, read it.
#pragma once

#include "board/board_data.h"

#include <iterator>
#include <string_view>
#include <tuple>
#include <utility>

namespace vz::layout {

struct Place {
    int left, top, width, height; // twips
};

// The click area (a flag on a country), the owner mark, the mortgage mark and the building
// strip (width 0: none, off the countries).
struct FieldControls {
    int field;
    Place area, owner, mortgage, strip;
};

// The sorts of a field's controls.
enum class FieldControl { Area, OwnerMark, MortgageMark, BuildingStrip };

// The name the window gives field f's control of a sort, or "" where the field has none: every
// ownable field has a click area (a country's flag, elsewhere a bare picture) and owner and
// mortgage marks, a country also a building strip.
constexpr std::string_view fieldControlName(FieldControl sort, int f) {
    if (!board::isOwnable(f)) return "";
    switch (sort) {
    case FieldControl::Area:
        return board::isCountry(f) ? "Zastava" : "Nezastava";
    case FieldControl::OwnerMark:
        return "Vlasnik";
    case FieldControl::MortgageMark:
        return "Hipoteka";
    case FieldControl::BuildingStrip:
        return board::isCountry(f) ? "Objekti" : "";
    }
    return "";
}

// clang-format off
inline constexpr FieldControls kFieldControls[] = {
    {2, {1455, 720, 615, 420}, {1155, 840, 255, 255}, {1155, 540, 255, 255}, {1455, 540, 615, 160}},
    {4, {3285, 720, 615, 420}, {2985, 840, 255, 255}, {2985, 540, 255, 255}, {3285, 540, 615, 160}},
    {6, {5115, 540, 615, 605}, {4815, 840, 255, 255}, {4815, 540, 255, 255}, {0, 0, 0, 0}},
    {7, {6030, 720, 615, 420}, {5730, 840, 255, 255}, {5730, 540, 255, 255}, {6030, 540, 615, 160}},
    {9, {7860, 720, 615, 420}, {7560, 840, 255, 255}, {7560, 540, 255, 255}, {7860, 540, 615, 160}},
    {10, {8775, 720, 615, 420}, {8475, 840, 255, 255}, {8475, 540, 255, 255}, {8775, 540, 615, 160}},
    {12, {9390, 1440, 420, 615}, {9390, 1155, 255, 255}, {9675, 1155, 255, 255}, {9810, 1440, 160, 615}},
    {13, {9390, 2370, 583, 605}, {9390, 2055, 255, 255}, {9675, 2055, 255, 255}, {0, 0, 0, 0}},
    {14, {9390, 3270, 420, 615}, {9390, 2985, 255, 255}, {9675, 2985, 255, 255}, {9810, 3270, 160, 615}},
    {15, {9390, 4185, 420, 615}, {9390, 3900, 255, 255}, {9675, 3900, 255, 255}, {9810, 4185, 160, 615}},
    {16, {9390, 5115, 583, 605}, {9390, 4815, 255, 255}, {9675, 4815, 255, 255}, {0, 0, 0, 0}},
    {17, {9390, 6030, 420, 615}, {9390, 5745, 255, 255}, {9674, 5745, 255, 255}, {9810, 6030, 160, 615}},
    {19, {9390, 7860, 420, 615}, {9390, 7575, 255, 255}, {9675, 7575, 255, 255}, {9810, 7860, 160, 615}},
    {20, {9390, 8775, 420, 615}, {9390, 8475, 255, 255}, {9675, 8475, 255, 255}, {9810, 8775, 160, 615}},
    {22, {8490, 9390, 615, 420}, {9090, 9390, 255, 285}, {9090, 9675, 255, 255}, {8490, 9811, 615, 160}},
    {24, {6645, 9390, 615, 420}, {7260, 9390, 255, 255}, {7260, 9675, 255, 255}, {6645, 9810, 615, 160}},
    {25, {5730, 9390, 615, 420}, {6345, 9390, 255, 255}, {6345, 9675, 255, 255}, {5730, 9810, 615, 160}},
    {26, {4815, 9390, 615, 583}, {5430, 9390, 255, 255}, {5430, 9675, 255, 255}, {0, 0, 0, 0}},
    {27, {3900, 9390, 615, 420}, {4515, 9390, 255, 255}, {4515, 9675, 255, 255}, {3900, 9810, 615, 160}},
    {28, {2985, 9405, 615, 420}, {3600, 9390, 255, 255}, {3600, 9675, 255, 255}, {2985, 9810, 615, 160}},
    {29, {2070, 9390, 615, 583}, {2685, 9390, 255, 255}, {2685, 9675, 255, 255}, {0, 0, 0, 0}},
    {30, {1155, 9390, 615, 420}, {1770, 9390, 255, 255}, {1770, 9675, 255, 255}, {1155, 9810, 615, 160}},
    {32, {735, 8475, 420, 615}, {870, 9090, 255, 255}, {570, 9090, 255, 255}, {570, 8475, 160, 615}},
    {33, {735, 7560, 420, 615}, {870, 8175, 255, 255}, {570, 8175, 255, 255}, {570, 7560, 160, 615}},
    {35, {735, 5730, 420, 615}, {870, 6330, 255, 255}, {570, 6330, 255, 255}, {570, 5730, 160, 615}},
    {36, {570, 4815, 583, 605}, {855, 5415, 255, 255}, {570, 5415, 255, 255}, {0, 0, 0, 0}},
    {38, {735, 2985, 420, 615}, {855, 3600, 255, 255}, {570, 3600, 255, 255}, {570, 2985, 160, 615}},
    {40, {735, 1155, 420, 615}, {855, 1770, 255, 255}, {570, 1770, 255, 255}, {570, 1155, 160, 615}},
};
// clang-format on

// The controls lie over exactly the ownable fields, a building strip over exactly the countries.
constexpr bool fieldControlsFitTheKinds() {
    int row = 0;
    for (int f = 1; f <= kFields; ++f) {
        if (!board::isOwnable(f)) continue;
        if (row >= static_cast<int>(std::size(kFieldControls))) return false;
        const FieldControls& c = kFieldControls[row++];
        if (c.field != f || (c.strip.width > 0) != board::isCountry(f)) return false;
    }
    return row == static_cast<int>(std::size(kFieldControls));
}
static_assert(fieldControlsFitTheKinds(), "one row of controls for each ownable field, in board order");

// The lines between the fields, and the inner edges of the ring, in the window's pixels: field i
// of a side (counted from the corner where the side starts, clockwise) lies between kFieldGrid[i]
// and kFieldGrid[i + 1]. The ring runs from the first pixel to the last of the window's 703, the
// corners outside the first and the last line. The artwork is drawn on these lines.
inline constexpr int kFieldGrid[10] = {75, 137, 198, 259, 320, 381, 442, 503, 564, 627};
inline constexpr int kBoardEnd = 703;

// Where field f lies on the window, its whole square (twips): the corners 1, 11, 21 and 31 at the
// top left, top right, bottom right and bottom left, the top row left to right from field 2, the
// right column downwards, the bottom row right to left and the left column upwards.
constexpr Place fieldCell(int f) {
    constexpr int outer = 1, inner = kFieldGrid[0], far = kFieldGrid[9];
    constexpr int px = 15; // twips to the pixel
    // The run along a side, and across it: the start row or column of the side.
    auto along = [](int i) { return std::pair{kFieldGrid[i], kFieldGrid[i + 1]}; };
    int x0 = outer, x1 = inner, y0 = outer, y1 = inner;
    const int side = (f - 1) / 10, i = (f - 1) % 10; // i 0: the corner that starts the side
    if (i == 0) {
        if (side == 1 || side == 2) x0 = far, x1 = kBoardEnd;
        if (side == 2 || side == 3) y0 = far, y1 = kBoardEnd;
    } else if (side == 0) {
        std::tie(x0, x1) = along(i - 1);
    } else if (side == 1) {
        x0 = far, x1 = kBoardEnd;
        std::tie(y0, y1) = along(i - 1);
    } else if (side == 2) {
        std::tie(x0, x1) = along(9 - i);
        y0 = far, y1 = kBoardEnd;
    } else {
        std::tie(y0, y1) = along(9 - i);
    }
    return {x0 * px, y0 * px, (x1 - x0) * px, (y1 - y0) * px};
}

} // namespace vz::layout
