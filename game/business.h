// business.h: the six businesses of the player's menu. The menu shows one option button for
// each, numbered in this order, so a business's number is the index of its option.
#pragma once

namespace vz {

enum class Business {
    Buy = 1,      // buying the chosen field, or lifting its mortgage when it is one's own
    Build,        // buying a building from the bank
    SellBuilding, // selling a building to the bank
    Mortgage,
    Bankrupt,
    LeaveJail,
};

inline constexpr Business kBusinesses[] = {Business::Buy,      Business::Build,    Business::SellBuilding,
                                           Business::Mortgage, Business::Bankrupt, Business::LeaveJail};

// Buying, building, selling a building and mortgaging are done on the chosen field.
constexpr bool onTheChosenField(Business b) {
    return b <= Business::Mortgage;
}

} // namespace vz
