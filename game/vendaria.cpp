// vendaria.cpp: the window object's construction and the two ways it speaks to players.
#include "game/vendaria.h"

namespace vz {

Vendaria::Vendaria(Form& f, const Platform& platform)
    : form(f), pf(platform), ui(f), titleStrip(ui, *platform.window), StepTimer(platform.clock) {
    form.setSink(this);
}

Vendaria::~Vendaria() {
    form.setSink(nullptr);
}

void Vendaria::Message(const std::string& text) {
    ui.messageBar.setCaption(text);
}

void Vendaria::Beep() {
    pf.beeper->beep();
}

} // namespace vz
