// marks.cpp: the owner, mortgage and building marks on the board follow the state.
#include "game/vendaria.h"

namespace vz {

void Vendaria::ShowOwnersAndMortgages() {
    for (int f = 1; f <= kFields; ++f) {
        int o = Owner[f] == kLanded ? 0 : Owner[f];
        if (o < kLanded) {
            if (Control* c = form.find("Vlasnik", f)) c->setPicture({Store::VlasnikIm, o});
        }
        if (Mortgaged[f] < 2) {
            if (Control* c = form.find("Hipoteka", f)) c->setPicture({Store::HipotIm, Mortgaged[f]});
        }
    }
}

void Vendaria::ShowBuildings(int f) {
    if (f < 1 || f > kFields) return;
    if (Group[f] == 0 || Group[f] >= 9) return;
    Control* c = form.find("Objekti", f);
    if (!c) return;
    bool row = f <= 10 || (f >= 22 && f <= 30);
    c->setPicture({row ? Store::ObjektiH : Store::ObjektiV, Buildings[f]});
}

} // namespace vz
