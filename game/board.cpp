// board.cpp: the board's fixed tables (prices, building costs, rents) and field names.
#include "game/vendaria.h"

#include "lang/text_util.h"

namespace vz {

namespace {

struct FieldData {
    int price;
    std::array<int, 6> rent;
};

// Index = field number. Fields that cannot be owned have price 0 and no rents; transport
// and utility fields keep only their base amount at level 0.
constexpr FieldData kBoard[kFields + 1] = {
    {0, {}},
    {0, {}},                                 // 1 start
    {60, {2, 10, 30, 90, 160, 250}},         // 2 Haiti
    {0, {}},                                 // 3 card B
    {60, {4, 20, 60, 180, 320, 450}},        // 4 Brazil
    {0, {}},                                 // 5 property tax
    {200, {25}},                             // 6 Highway
    {100, {6, 30, 90, 270, 400, 550}},       // 7 Egypt
    {0, {}},                                 // 8 card A
    {100, {6, 30, 90, 270, 400, 550}},       // 9 Mexico
    {120, {8, 40, 100, 300, 450, 600}},      // 10 Japan
    {0, {}},                                 // 11 jail
    {140, {10, 50, 150, 450, 620, 750}},     // 12 Denmark
    {150, {20}},                             // 13 Current
    {140, {10, 50, 150, 450, 620, 750}},     // 14 Sweden
    {160, {12, 60, 180, 500, 700, 900}},     // 15 India
    {200, {25}},                             // 16 Railway
    {180, {14, 70, 200, 550, 750, 950}},     // 17 Israel
    {0, {}},                                 // 18 card B
    {180, {14, 70, 200, 550, 750, 950}},     // 19 Kenya
    {200, {16, 80, 220, 600, 800, 1000}},    // 20 Italy
    {0, {}},                                 // 21 free corner
    {220, {18, 90, 250, 700, 880, 1050}},    // 22 Turkey
    {0, {}},                                 // 23 card A
    {220, {18, 90, 250, 700, 880, 1050}},    // 24 China
    {240, {20, 100, 300, 750, 900, 1100}},   // 25 Germany
    {200, {25}},                             // 26 Harbour
    {260, {22, 110, 330, 800, 1000, 1200}},  // 27 Russia
    {260, {22, 110, 330, 800, 1000, 1200}},  // 28 Spain
    {150, {20}},                             // 29 Water
    {280, {24, 120, 360, 850, 1050, 1250}},  // 30 France
    {0, {}},                                 // 31 go to jail
    {300, {26, 130, 400, 900, 1100, 1300}},  // 32 UK
    {300, {26, 130, 400, 900, 1100, 1300}},  // 33 Australia
    {0, {}},                                 // 34 card B
    {320, {28, 150, 450, 1000, 1200, 1400}}, // 35 Canada
    {200, {25}},                             // 36 Airport
    {0, {}},                                 // 37 card A
    {350, {35, 200, 500, 1100, 1300, 1500}}, // 38 USA
    {0, {}},                                 // 39 luxury tax
    {400, {50, 200, 600, 1400, 1700, 2000}}, // 40 Croatia
};

} // namespace

void Vendaria::FillTables() {
    for (int f = 1; f <= kFields; ++f) {
        HouseCost[f] = (f - 1) / 10 * 50 + 50;
        Price[f] = kBoard[f].price;
        for (int level = 0; level <= 5; ++level) Rent[level][f] = kBoard[f].rent[level];
    }
}

void Vendaria::SetFieldName(int f, const std::string& name) {
    if (f < 1 || f > kFields) return;
    FieldName[f] = lang::padTo12(name);
}

int Vendaria::FieldByCaption(const std::string& caption, int from) const {
    std::string wanted = lang::trimBlanks(caption);
    for (int f = from < 1 ? 1 : from; f <= kFields; ++f) {
        // Entries never assigned (the fields that cannot be owned) match nothing, not
        // even an empty caption.
        if (FieldName[f].empty()) continue;
        if (lang::trimBlanks(FieldName[f]) == wanted) return f;
    }
    return 0;
}

} // namespace vz
