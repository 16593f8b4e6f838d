// vendaria.cpp: the window object's construction and the two ways it speaks to players.
#include "game/vendaria.h"

#include "lang/text_util.h"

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
    // A new message is spoken to a player who cannot see it; clearing the line is not.
    if (const std::string said = lang::trimBlanks(text); !said.empty()) form.announce(ui.messageBar, said);
}

void Vendaria::Beep() {
    pf.beeper->beep();
}

} // namespace vz
