// picture_stores.h: the names of the picture stores, in one table: the name of the image
// controls each store stands for (as the window and the trace call them) and the stem of
// its artwork files ("zuta_kocka_" + index). The title strip's pieces are single controls
// whose names also finish their file names ("title_" + "ul").
#pragma once

#include "ui/control.h"

namespace vz {

struct StoreNames {
    Store store;
    const char* name;     // "Zuta_kocka"; "None" for no picture
    const char* fileStem; // "zuta_kocka_"; "" for no picture
};

const StoreNames& storeNames(Store s);
// The control name of a title strip piece ("ul"), or "" for an index that is no piece.
const char* titlePieceName(int piece);

} // namespace vz
