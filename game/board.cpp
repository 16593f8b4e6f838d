// board.cpp: the field names in the language of the moment, and finding a field by its name.
// The board's fixed tables are the constants of board/board_data.h.
#include "game/vendaria.h"

#include "lang/text_util.h"

namespace vz {

void Vendaria::SetFieldName(int f, const std::string& name) {
    if (f < 1 || f > kFields) return;
    FieldName[f] = lang::padTo12(name);
}

int Vendaria::FieldByCaption(const std::string& caption, int from) const {
    std::string wanted = lang::trimBlanks(caption);
    for (int f = from < 1 ? 1 : from; f <= kFields; ++f) {
        // Entries never assigned (the fields that cannot be owned) match nothing, not
        // even an empty caption.
        if (FieldName[f].empty()) continue;
        if (lang::trimBlanks(FieldName[f]) == wanted) return f;
    }
    return 0;
}

} // namespace vz
