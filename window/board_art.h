// board_art.h: where the pieces of the board's artwork lie on the window: the four strips of the
// board, and over the Croatian board the right column's names and the three stores of Croatian
// labels, each held by its picture store Dio(n). Painting the board copies them there, the
// control table sizes their stores by them, and the artwork generator cuts them from the painted
// board at the same places.
#pragma once

#include <iterator>

namespace vz::layout {

struct ArtPiece {
    int store;                    // Dio(store)
    int left, top, width, height; // the window's pixels it covers, at 15 twips to the pixel
    int storeHeight;              // the rows of its picture: the bottom labels keep one row more
    bool croatian;                // painted only over the Croatian board
    // A store of labels, copied pixel for pixel but for the key colour, which lets the English
    // strip show through; the other pieces are copied whole.
    bool keyed;
};

// In the order of painting. The English strips cover every place the Croatian pieces go, so
// going back to English needs no clearing.
// clang-format off
inline constexpr ArtPiece kBoardArt[] = {
    {0, 1, 1, 702, 75, 75, false, false},     // the top strip
    {2, 1, 627, 702, 75, 75, false, false},   // the bottom strip
    {1, 1, 77, 75, 548, 548, false, false},   // the left strip
    {3, 627, 77, 75, 548, 548, false, false}, // the right strip
    {7, 689, 77, 13, 548, 548, true, false},  // the right column's names, copied whole
    {6, 1, 672, 702, 29, 30, true, true},     // the bottom row's labels
    {5, 1, 77, 24, 488, 488, true, true},     // the left column's labels
    {4, 1, 1, 702, 75, 75, true, true},       // the top row's labels
};
// clang-format on

inline constexpr int kArtStores = static_cast<int>(std::size(kBoardArt));

// The piece that store Dio(n) holds.
constexpr const ArtPiece& artPiece(int store) {
    for (const ArtPiece& a : kBoardArt)
        if (a.store == store) return a;
    return kBoardArt[0];
}

constexpr bool oneStoreEach() {
    for (int n = 0; n < kArtStores; ++n)
        if (artPiece(n).store != n) return false;
    return true;
}
static_assert(oneStoreEach(), "one piece for each of the stores Dio(0) .. Dio(7)");

} // namespace vz::layout
