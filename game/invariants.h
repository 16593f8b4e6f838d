// invariants.h: what must hold between any two events of a game, checked in one place so
// that every scenario test and the random-play stress test can ask after each step.
#pragma once

#include "game/vendaria.h"

#include <optional>
#include <string>

namespace vz {

// Nothing when the game is sound; otherwise a line naming the first thing found broken,
// looked for in this order:
// - the roll and the next button are never shown together;
// - owner, mortgage and building codes fit the field (127 exactly on the fields that cannot
//   be owned; otherwise owner 0, 7 or a player still in the game; mortgage 0 or 1, and only
//   on a player's field; buildings 0..5, only on a player's unmortgaged country field);
// - the owner, mortgage and building marks on the board show the state;
// - each player in the game: Capital = Cash + half the price of each unmortgaged field
//   owned + half the house cost of each building owned; cash and debts never negative;
//   the panel shows the capital; a bankrupt player has nothing, owes nothing, has a
//   disabled panel and a hidden token;
// - both decks hold each card 1..14 once.
// Players above the player count keep values from an earlier game and are not looked at;
// nor is the money before play starts.
std::optional<std::string> CheckInvariants(const Vendaria& v);

} // namespace vz
