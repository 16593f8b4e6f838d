// Board tables, spots, turning axes and field names.
#include "game_fixture.h"

namespace vz::test {
namespace {

class Board : public GameFixture {
  protected:
    void SetUp() override { startUp(); }
};

TEST_F(Board, TablesHoldTheGroupsPricesAndRentsOfTheBoard) {
    Vendaria& v = g();
    struct Case {
        int field, group, price, houseCost;
        std::array<int, 6> rent;
    };
    const Case cases[] = {
        {1, 127, 0, 50, {}},
        {2, 1, 60, 50, {2, 10, 30, 90, 160, 250}},
        {3, 127, 0, 50, {}},
        {10, 2, 120, 50, {8, 40, 100, 300, 450, 600}},
        {12, 3, 140, 100, {10, 50, 150, 450, 620, 750}},
        {38, 8, 350, 200, {35, 200, 500, 1100, 1300, 1500}},
        {40, 8, 400, 200, {50, 200, 600, 1400, 1700, 2000}},
        // Transport and utilities hold only their base rent: the rules reckon the rest from
        // what else the owner holds.
        {6, 9, 200, 50, {25}},
        {13, 10, 150, 100, {20}},
        {16, 9, 200, 100, {25}},
        {26, 9, 200, 150, {25}},
        {29, 10, 150, 150, {20}},
        {36, 9, 200, 200, {25}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.field);
        EXPECT_EQ(v.Group[k.field], k.group);
        EXPECT_EQ(v.Price[k.field], k.price);
        EXPECT_EQ(v.HouseCost[k.field], k.houseCost);
        for (int level = 0; level <= 5; ++level)
            EXPECT_EQ(v.Rent[level][k.field], k.rent[level]);
    }
    int countries = 0, ownable = 0;
    for (int f = 1; f <= 40; ++f) {
        if (v.Group[f] >= 1 && v.Group[f] <= 8) {
            ++countries;
            for (int level = 1; level <= 5; ++level)
                EXPECT_GE(v.Rent[level][f], v.Rent[level - 1][f]) << f;
            // Every country group lies inside its block of five.
            EXPECT_EQ(v.Group[f], (f - 1) / 5 + 1);
        }
        ownable += v.Owner[f] != 127;
        EXPECT_EQ(v.Owner[f] == 127, v.Group[f] == 127) << f;
        EXPECT_EQ(v.Mortgaged[f] == 127, v.Group[f] == 127) << f;
    }
    EXPECT_EQ(countries, 22);
    EXPECT_EQ(ownable, 28);
}

TEST_F(Board, FieldNamesArePaddedToTwelveCharacters) {
    Vendaria& v = g();
    EXPECT_EQ(v.FieldName[2], "Haiti       ");
    EXPECT_EQ(v.FieldName[40], "Croatia     ");
    EXPECT_EQ(v.FieldName[3], ""); // the fields that cannot be owned have no name

    form.selectListItem(c("Combo1"), 1);
    EXPECT_EQ(v.FieldName[36], "Zračna luka ");
}

TEST_F(Board, SpotsOfTheTokensLieOnTheirEdges) {
    Vendaria& v = g();
    struct Case {
        int slot, field, x, y;
    };
    // One line for the top row, one for the left column, then the sides, then the corners.
    // clang-format off
    const Case cases[] = {
        {1, 2, 1784, 288},  {2, 2, 1528, 288},  {3, 2, 1272, 288},  {4, 2, 1720, 224},
        {1, 40, 320, 1198}, {2, 40, 320, 1454}, {3, 40, 320, 1710}, {4, 40, 256, 1262},
        {1, 12, 9986, 1784}, {4, 22, 8590, 10050},
        {1, 1, 698, 570},   {4, 11, 9954, 698}, {3, 21, 10090, 9698}, {4, 31, 314, 9578},
    };
    // clang-format on
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << k.slot << " field " << k.field);
        EXPECT_EQ(v.SlotX[k.slot][k.field], k.x);
        EXPECT_EQ(v.SlotY[k.slot][k.field], k.y);
    }
    // At every corner the token first leaves the line it came along.
    EXPECT_EQ(v.TurnAxis[0][11], 0);
    EXPECT_EQ(v.TurnAxis[0][12], 0);
    EXPECT_EQ(v.TurnAxis[0][1], 1);
    EXPECT_EQ(v.TurnAxis[0][21], 1);
    EXPECT_EQ(v.TurnAxis[2][1], 0);
    EXPECT_EQ(v.TurnAxis[2][11], 1);
    EXPECT_EQ(v.TurnAxis[2][21], 0);
    EXPECT_EQ(v.TurnAxis[2][31], 1);
    for (int f = 0; f <= 40; ++f)
        EXPECT_EQ(v.TurnAxis[1][f], 0);
}

} // namespace
} // namespace vz::test
