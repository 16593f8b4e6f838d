// board.cpp: the field names in the language of the moment.
// The board's fixed tables are the constants of board/board_data.h.
#include "game/vendaria.h"

#include "lang/text_util.h"

namespace vz {

void Vendaria::SetFieldName(int f, const std::string& name) {
    if (f < 1 || f > kFields) return;
    FieldName[f] = lang::padTo12(name);
}

} // namespace vz
