// business_rules.h: the few rules that the player's menu and the business share: what it
// costs to lift a mortgage, what the amount box suggests and how it reads.
#pragma once

#include "game/vendaria.h"

#include <string>

namespace vz {

// 110 % of the mortgage value, the fraction dropped: 150 gives 82, 60 gives 33.
Money UnmortgageCost(int price);

// What the amount box suggests for another player's mortgaged field: a tenth of its mortgage
// value, the fraction dropped (200 gives 10).
Money MortgagedFieldOffer(int price);

// The amount in the box: all its digits in order, blanks and anything else ignored; 0 when
// there are none.
Money AmountInBox(const std::string& text);

} // namespace vz
