// marks.cpp: the owner, mortgage and building marks on the board follow the state.
#include "game/vendaria.h"

namespace vz {

// The bank's landed-on mark kLanded is drawn as no owner (mark 0). Owner values of 7 or more get
// no owner mark, and mortgage values of 2 or more get no mortgage mark.
void Vendaria::ShowOwnersAndMortgages() {
    for (int f = 1; f <= kFields; ++f) {
        int o = Owner[f] == kLanded ? 0 : Owner[f];
        if (o < kLanded) {
            if (Control* c = ui.ownerMark(f)) c->setPicture({Store::OwnerMark, o});
        }
        if (Mortgaged[f] < 2) {
            if (Control* c = ui.mortgageMark(f)) c->setPicture({Store::MortgageMark, Mortgaged[f]});
        }
    }
}

void Vendaria::ShowBoardMarks() {
    ShowOwnersAndMortgages();
    // The field panel is refreshed only when one has been opened; InfoField 0 means none.
    if (InfoField > 0) ShowFieldInfo(InfoField);
}

void Vendaria::ShowBuildings(int f) {
    if (f < 1 || f > kFields) return;
    if (Control* c = ui.buildingStrip(f))
        c->setPicture({board::onRow(f) ? Store::RowBuildings : Store::ColumnBuildings, Buildings[f]});
}

} // namespace vz
