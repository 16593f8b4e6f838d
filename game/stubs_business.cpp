// stubs_business.cpp: the hand-over and the player's menu, until they land.
#include "game/vendaria.h"

namespace vz {

void Vendaria::NextPlayer() {}
void Vendaria::SettleDebts(int) {}
void Vendaria::OpenPlayerMenu(int) {}
void Vendaria::ChooseField(int) {}
void Vendaria::UpdateBusinessOptions() {}
void Vendaria::ChooseBusiness(int) {}
bool Vendaria::CifraKeyFilter(char32_t) { return true; }
void Vendaria::CifraChanged() {}
void Vendaria::ShowFieldInfo(int) {}
void Vendaria::CarryOutBusiness() {}

} // namespace vz
