// picture_stores.h: the window's picture stores and their names, in one table: the name of the
// image controls each store stands for (as the window and the trace call them) and the stem of
// its artwork files ("zuta_kocka_" + index). The title strip's pieces are single controls
// whose names also finish their file names ("title_" + "ul").
#pragma once

#include "ui/control.h"

#include <cstdint>
#include <string>

namespace vz {

// The stores that the window's pictures are copied from.
enum class Store : std::uint8_t {
    None,
    DieFace,         // die faces 1..6
    OwnerMark,       // owner marks 0..4
    MortgageMark,    // mortgage marks 0..1
    RowBuildings,    // building strips for the top and bottom rows 0..5 (0 empty)
    ColumnBuildings, // building strips for the side columns 0..5 (0 empty)
    Token,           // the players' token faces 1..4
    BoardArt,        // board artwork 0..7
    Title,           // title strip pieces (see TitlePiece)
};

enum TitlePiece : int { TitleLeft = 0, TitleMiddle = 1, TitleRight = 2, TitleMin = 3, TitleClose = 4 };

struct StoreNames {
    Store store;
    const char* name;     // "Zuta_kocka"; "None" for no picture
    const char* fileStem; // "zuta_kocka_"; "" for no picture
};

const StoreNames& storeNames(Store s);
// The control name of a title strip piece ("ul"), or "" for an index that is no piece.
const char* titlePieceName(int piece);
// The stem of a picture's artwork file ("dio_3", "title_ul"), "" for no picture.
std::string pictureFile(const Picture& p);

// Tells the control model how the window's pictures are named (BuildWindow does it).
void namePictures();

} // namespace vz
