// buttons.cpp: the jail mark on a player panel, and the four main buttons following the
// dice panel, whose Enabled and Visible are the one switch for all four.
#include "game/vendaria.h"

namespace vz {

void Vendaria::ShowJailTurns(int p) {
    if (p < 1 || p > 4) return;
    C("Picture1", p)
        .setJaile(JailTurns[p] == 0
                      ? std::string()
                      : lang::text(lang::Txt::JailMarkPrefix, 0) + std::to_string(JailTurns[p] - 1));
}

void Vendaria::SyncButtonsEnabled() {
    bool on = C("Picture2").enabled();
    for (const char* b : {"novaigra", "pomocic", "Baci_kocke", "Slijedeci"}) C(b).setEnabled(on);
}

void Vendaria::SyncButtonsVisible() {
    bool on = C("Picture2").visible();
    for (const char* b : {"novaigra", "pomocic", "Baci_kocke", "Slijedeci"}) C(b).setVisible(on);
}

} // namespace vz
