// business_rules.h: the few rules that the player's menu and the business share: what it
// costs to lift a mortgage, which field the menu has chosen, and how the amount box reads.
#pragma once

#include "game/vendaria.h"

#include <string>

namespace vz {

// 110 % of the mortgage value, the fraction dropped: 150 gives 82, 60 gives 33.
Money UnmortgageCost(int price);

// The field whose name the menu shows as chosen, 0 when none. The name is the only record
// of the choice, so the menu and the business can never disagree about it.
int ChosenField(Vendaria& v);

// The amount in the box: all its digits in order, blanks and anything else ignored; 0 when
// there are none.
Money AmountInBox(const std::string& text);

} // namespace vz
