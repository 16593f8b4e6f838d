// board_data.h: the board's fixed facts, field by field (1..40, index 0 unused): what kind
// each field is, its colour group, price, rents, building cost and tax, where the tokens stand
// on it and which way a walking token turns into it. All of it is built once, when the program
// is compiled; the rules, the texts, the window's layout, the artwork generator and the tests
// read it from here. It stands on nothing but the standard library, the ground floor.
#pragma once

#include <array>
#include <cstdint>

namespace vz {

inline constexpr int kFields = 40;
template <class T> using PerField = std::array<T, kFields + 1>;

// The owner, mortgage and group code of the twelve fields that cannot be owned.
inline constexpr int kNotOwnable = 127;

namespace board {

enum class FieldKind : std::uint8_t {
    Start,      // field 1: the bonus for passing it
    Country,    // a colour group's field: buildings and rents by buildings
    Transport,  // rent by the number of transport fields the owner holds
    Utility,    // rent by whether the owner holds both utilities
    CardA,      // draws from deck A
    CardB,      // draws from deck B
    Tax,        // pays the bank a fixed tax
    Jail,       // the jail (and a mere visit when no jail turns are left)
    GoToJail,   // sends the token to the jail
    FreeCorner, // nothing happens
};

inline constexpr int kStartField = 1;
inline constexpr int kJailField = 11;
inline constexpr int kPropertyTaxField = 5; // the other tax field is the luxury tax

inline constexpr int kStartBonus = 200; // for passing the start field, or stopping on it
inline constexpr int kJailFee = 50;     // leaving the jail without a licence
inline constexpr int kHotel = 5;        // the building level of a hotel: four houses and one more

// Every transport field costs the same, and so does every utility.
inline constexpr int kTransportPrice = 200;
inline constexpr int kUtilityPrice = 150;
// The rents of transport fields and utilities go by what else their owner holds, not by
// buildings: a transport field's base rent doubles with each further transport field its owner
// holds (25, 50, 100, 200), a utility's base rent becomes 100 when its owner holds both.
inline constexpr int kTransportRent = 25;
inline constexpr int kUtilityRent = 20;
inline constexpr int kBothUtilitiesRent = 100;

// The rent of a transport field whose owner holds `held` (1..4) transport fields.
constexpr int transportRent(int held) {
    return kTransportRent << (held - 1);
}
// The rent of a utility, by whether its owner holds both.
constexpr int utilityRent(bool bothHeld) {
    return bothHeld ? kBothUtilitiesRent : kUtilityRent;
}

struct FieldData {
    FieldKind kind;
    int colourGroup; // 1..8 on a country, 0 elsewhere
    int price;       // 0 on the fields that cannot be owned
    int tax;         // what a tax field charges
    // By buildings 0..5 on a country; the base rent at 0 on transport and utilities.
    std::array<int, 6> rent;
};

// clang-format off
inline constexpr FieldData kBoard[kFields + 1] = {
    {FieldKind::FreeCorner, 0, 0, 0, {}},                                      // 0 unused
    {FieldKind::Start, 0, 0, 0, {}},                                           // 1 start
    {FieldKind::Country, 1, 60, 0, {2, 10, 30, 90, 160, 250}},                 // 2 Haiti
    {FieldKind::CardB, 0, 0, 0, {}},                                           // 3
    {FieldKind::Country, 1, 60, 0, {4, 20, 60, 180, 320, 450}},                // 4 Brazil
    {FieldKind::Tax, 0, 0, 200, {}},                                           // 5 property tax
    {FieldKind::Transport, 0, kTransportPrice, 0, {kTransportRent}},           // 6 Highway
    {FieldKind::Country, 2, 100, 0, {6, 30, 90, 270, 400, 550}},               // 7 Egypt
    {FieldKind::CardA, 0, 0, 0, {}},                                           // 8
    {FieldKind::Country, 2, 100, 0, {6, 30, 90, 270, 400, 550}},               // 9 Mexico
    {FieldKind::Country, 2, 120, 0, {8, 40, 100, 300, 450, 600}},              // 10 Japan
    {FieldKind::Jail, 0, 0, 0, {}},                                            // 11 jail
    {FieldKind::Country, 3, 140, 0, {10, 50, 150, 450, 620, 750}},             // 12 Denmark
    {FieldKind::Utility, 0, kUtilityPrice, 0, {kUtilityRent}},                 // 13 Current
    {FieldKind::Country, 3, 140, 0, {10, 50, 150, 450, 620, 750}},             // 14 Sweden
    {FieldKind::Country, 3, 160, 0, {12, 60, 180, 500, 700, 900}},             // 15 India
    {FieldKind::Transport, 0, kTransportPrice, 0, {kTransportRent}},           // 16 Railway
    {FieldKind::Country, 4, 180, 0, {14, 70, 200, 550, 750, 950}},             // 17 Israel
    {FieldKind::CardB, 0, 0, 0, {}},                                           // 18
    {FieldKind::Country, 4, 180, 0, {14, 70, 200, 550, 750, 950}},             // 19 Kenya
    {FieldKind::Country, 4, 200, 0, {16, 80, 220, 600, 800, 1000}},            // 20 Italy
    {FieldKind::FreeCorner, 0, 0, 0, {}},                                      // 21 free corner
    {FieldKind::Country, 5, 220, 0, {18, 90, 250, 700, 880, 1050}},            // 22 Turkey
    {FieldKind::CardA, 0, 0, 0, {}},                                           // 23
    {FieldKind::Country, 5, 220, 0, {18, 90, 250, 700, 880, 1050}},            // 24 China
    {FieldKind::Country, 5, 240, 0, {20, 100, 300, 750, 900, 1100}},           // 25 Germany
    {FieldKind::Transport, 0, kTransportPrice, 0, {kTransportRent}},           // 26 Harbour
    {FieldKind::Country, 6, 260, 0, {22, 110, 330, 800, 1000, 1200}},          // 27 Russia
    {FieldKind::Country, 6, 260, 0, {22, 110, 330, 800, 1000, 1200}},          // 28 Spain
    {FieldKind::Utility, 0, kUtilityPrice, 0, {kUtilityRent}},                 // 29 Water
    {FieldKind::Country, 6, 280, 0, {24, 120, 360, 850, 1050, 1250}},          // 30 France
    {FieldKind::GoToJail, 0, 0, 0, {}},                                        // 31 go to jail
    {FieldKind::Country, 7, 300, 0, {26, 130, 400, 900, 1100, 1300}},          // 32 UK
    {FieldKind::Country, 7, 300, 0, {26, 130, 400, 900, 1100, 1300}},          // 33 Australia
    {FieldKind::CardB, 0, 0, 0, {}},                                           // 34
    {FieldKind::Country, 7, 320, 0, {28, 150, 450, 1000, 1200, 1400}},         // 35 Canada
    {FieldKind::Transport, 0, kTransportPrice, 0, {kTransportRent}},           // 36 Airport
    {FieldKind::CardA, 0, 0, 0, {}},                                           // 37
    {FieldKind::Country, 8, 350, 0, {35, 200, 500, 1100, 1300, 1500}},         // 38 USA
    {FieldKind::Tax, 0, 0, 100, {}},                                           // 39 luxury tax
    {FieldKind::Country, 8, 400, 0, {50, 200, 600, 1400, 1700, 2000}},         // 40 Croatia
};
// clang-format on

constexpr FieldKind kindOf(int f) {
    return kBoard[f].kind;
}
constexpr bool isCountry(int f) {
    return f >= 1 && f <= kFields && kindOf(f) == FieldKind::Country;
}
constexpr bool isOwnable(int f) {
    return f >= 1 && f <= kFields &&
           (kindOf(f) == FieldKind::Country || kindOf(f) == FieldKind::Transport ||
            kindOf(f) == FieldKind::Utility);
}

// The top and bottom rows of the board (fields 1..10 and 21..30); the rest are the side columns.
constexpr bool onRow(int f) {
    return f <= 10 || (f >= 21 && f <= 30);
}

// ---- the tables as the rules index them: [field], or [level][field] ----

// The group code: 1..8 a country's colour group, 9 transport, 10 utility, kNotOwnable otherwise.
inline constexpr PerField<int> kGroup = [] {
    PerField<int> g{};
    for (int f = 1; f <= kFields; ++f) {
        switch (kindOf(f)) {
        case FieldKind::Country:
            g[f] = kBoard[f].colourGroup;
            break;
        case FieldKind::Transport:
            g[f] = 9;
            break;
        case FieldKind::Utility:
            g[f] = 10;
            break;
        default:
            g[f] = kNotOwnable;
            break;
        }
    }
    return g;
}();

inline constexpr PerField<int> kPrice = [] {
    PerField<int> p{};
    for (int f = 1; f <= kFields; ++f)
        p[f] = kBoard[f].price;
    return p;
}();

// A house costs 50 on the first side of the board, 100 on the second, 150 and 200 on the
// others; a hotel costs five houses.
inline constexpr PerField<int> kHouseCost = [] {
    PerField<int> h{};
    for (int f = 1; f <= kFields; ++f)
        h[f] = (f - 1) / 10 * 50 + 50;
    return h;
}();

inline constexpr std::array<PerField<int>, 6> kRent = [] {
    std::array<PerField<int>, 6> r{};
    for (int f = 1; f <= kFields; ++f)
        for (int level = 0; level <= 5; ++level)
            r[level][f] = kBoard[f].rent[level];
    return r;
}();

// A few fields of the board, in board order.
struct FieldSet {
    std::array<int, 4> fields{};
    int count = 0;
    constexpr const int* begin() const { return fields.data(); }
    constexpr const int* end() const { return fields.data() + count; }
};

// The fields of field f's colour group, f among them: the fields of its block of five that
// carry the same group code. A transport or utility field stands alone in its block.
inline constexpr PerField<FieldSet> kGroupFields = [] {
    PerField<FieldSet> all{};
    for (int f = 1; f <= kFields; ++f) {
        const int block = (f - 1) / 5 * 5;
        for (int u = block + 1; u <= block + 5; ++u)
            if (kGroup[u] == kGroup[f]) all[f].fields[all[f].count++] = u;
    }
    return all;
}();

constexpr const FieldSet& groupFields(int f) {
    return kGroupFields[f];
}

// Every field of one kind, in board order.
constexpr FieldSet fieldsOfKind(FieldKind kind) {
    FieldSet s;
    for (int f = 1; f <= kFields && s.count < 4; ++f)
        if (kindOf(f) == kind) s.fields[s.count++] = f;
    return s;
}

// ---- where the tokens stand and how they walk ----

// Where each player's token stands on each field, in twips: [slot][field], slot = player 1..4.
struct Spots {
    std::array<PerField<int>, 5> x{}, y{};
};

inline constexpr Spots kSpots = [] {
    Spots s{};
    // Along each edge, slot 1 lies on one line; slots 2 and 3 step back from it so that the
    // tokens on one field never cover each other, and slot 4 sits diagonally off.
    for (int k = 2; k <= 10; ++k) {
        const int top = k, right = k + 10, bottom = k + 20, left = k + 30;
        s.x[1][top] = 916 * k - 48;
        s.y[1][top] = 288;
        s.x[1][right] = 9986;
        s.y[1][right] = 916 * k - 48;
        s.x[1][bottom] = 10358 - 916 * k;
        s.y[1][bottom] = 9986;
        s.x[1][left] = 320;
        s.y[1][left] = 10358 - 916 * k;
        struct Offsets {
            int field, dx2, dy2, dx3, dy3, dx4, dy4;
        };
        const Offsets sides[] = {
            {top, -256, 0, -512, 0, -64, -64},
            {right, 0, -256, 0, -512, 64, -64},
            {bottom, 256, 0, 512, 0, 64, 64},
            {left, 0, 256, 0, 512, -64, 64},
        };
        for (const Offsets& o : sides) {
            const int f = o.field;
            s.x[2][f] = s.x[1][f] + o.dx2;
            s.y[2][f] = s.y[1][f] + o.dy2;
            s.x[3][f] = s.x[1][f] + o.dx3;
            s.y[3][f] = s.y[1][f] + o.dy3;
            s.x[4][f] = s.x[1][f] + o.dx4;
            s.y[4][f] = s.y[1][f] + o.dy4;
        }
    }
    // clang-format off
    const int corners[4][9] = {
        {1, 698, 570, 442, 570, 186, 570, 698, 314},
        {11, 9698, 698, 9698, 442, 9698, 186, 9954, 698},
        {21, 9578, 9698, 9834, 9698, 10090, 9698, 9578, 9954},
        {31, 570, 9578, 570, 9834, 570, 10090, 314, 9578},
    };
    // clang-format on
    for (const auto& c : corners)
        for (int slot = 1; slot <= 4; ++slot) {
            s.x[slot][c[0]] = c[2 * slot - 1];
            s.y[slot][c[0]] = c[2 * slot];
        }
    return s;
}();

// Which axis a walking token moves along first on its way into a field: 1 vertically, 0
// horizontally. [0][field] forward, [2][field] backward (row 1 - direction); row 1 is unused.
inline constexpr std::array<PerField<int>, 3> kTurnAxis = [] {
    std::array<PerField<int>, 3> t{};
    for (int f = 1; f <= kFields; ++f) {
        // Forward: into the top row and the bottom row the token first moves vertically.
        t[0][f] = onRow(f) ? 1 : 0;
        // Backward: vertical first into fields 2..11 and 22..31.
        t[2][f] = ((f >= 2 && f <= 11) || (f >= 22 && f <= 31)) ? 1 : 0;
    }
    return t;
}();

} // namespace board
} // namespace vz
