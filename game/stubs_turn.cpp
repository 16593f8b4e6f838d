// stubs_turn.cpp: the turn engine's procedures, until the turn engine lands.
#include "game/vendaria.h"

namespace vz {

void Vendaria::RollDice() {}
void Vendaria::WalkToken() {}
void Vendaria::ResolveLanding() {}
void Vendaria::DrawCardA() {}
void Vendaria::DrawCardB() {}

} // namespace vz
