// buttons.cpp: the jail mark on a player panel, and the four main buttons following the
// dice panel, whose Enabled and Visible are the one switch for all four.
#include "game/vendaria.h"

namespace vz {

void Vendaria::ShowJailTurns(int p) {
    if (p < 1 || p > 4) return;
    ui.playerPanel(p).set(player_panel::kJailText,
                          JailTurns[p] == 0
                              ? std::string()
                              : lang::text(lang::Txt::JailMarkPrefix, 0) + std::to_string(JailTurns[p] - 1));
}

namespace {
std::array<Control*, 4> mainButtons(WindowControls& ui) {
    return {&ui.newGameButton, &ui.helpButton, &ui.rollButton, &ui.nextButton};
}
} // namespace

void Vendaria::SyncButtonsEnabled() {
    bool on = ui.dicePanel.enabled();
    for (Control* b : mainButtons(ui))
        b->setEnabled(on);
}

void Vendaria::SyncButtonsVisible() {
    bool on = ui.dicePanel.visible();
    for (Control* b : mainButtons(ui))
        b->setVisible(on);
}

} // namespace vz
