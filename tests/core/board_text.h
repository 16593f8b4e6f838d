// board_text.h: a board position written as a person would note it down, for every fixture.
// Items are separated by blanks or line breaks, so a position may take a few lines:
//   7:2     field 7 belongs to player 2 (0: the bank's, 7: offered to the player who stopped on it,
//           127: a field nobody can own)
//   7:2m    ... and is mortgaged
//   7:2b3   ... with 3 buildings on it (5: a hotel)
//   $2=150  player 2 holds 150 in cash
// Fields the text names lose what they had; the rest of the board stays as it was. Then the
// capitals are brought in line with the cash and the holdings, and the panels and the marks
// on the board show them, through the game's own procedures.
#pragma once

#include "game/invariants.h"
#include "game/vendaria.h"

#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vz::test {

struct BoardField {
    int field = 0, owner = 0;
    bool mortgaged = false;
    int buildings = 0;
};

struct BoardPosition {
    std::vector<BoardField> fields;
    std::vector<std::pair<int, Money>> cash; // player, cash
};

// Throws std::invalid_argument naming the first item that is not one of the above.
inline BoardPosition parseBoard(std::string_view text) {
    BoardPosition board;
    std::istringstream in{std::string(text)};
    std::string item;
    while (in >> item) {
        auto wrong = [&] { return std::invalid_argument("board: cannot read '" + item + "'"); };
        std::istringstream one(item);
        char sign = 0;
        if (item.front() == '$') {
            int p = 0;
            Money amount = 0;
            one >> sign >> p >> sign;
            if (!one || sign != '=' || !(one >> amount) || !one.eof() || p < 1 || p > 4) throw wrong();
            board.cash.emplace_back(p, amount);
            continue;
        }
        BoardField f;
        one >> f.field >> sign >> f.owner;
        if (!one || sign != ':' || f.field < 1 || f.field > kFields) throw wrong();
        for (char flag = 0; one >> flag;) {
            if (flag == 'm')
                f.mortgaged = true;
            else if (flag != 'b' || !(one >> f.buildings))
                throw wrong();
        }
        board.fields.push_back(f);
    }
    return board;
}

// Every capital made to fit cash and holdings again, and shown with the marks on the board.
inline void balanceBoard(Vendaria& v) {
    for (int p = 1; p <= v.PlayerCount; ++p) {
        if (v.Bankrupt[p] == 1) continue;
        v.Capital[p] = Worth(v, p);
        v.ShowCapital(p);
    }
    v.ShowOwnersAndMortgages();
    for (int f = 1; f <= kFields; ++f)
        v.ShowBuildings(f);
}

inline void setBoard(Vendaria& v, std::string_view text) {
    const BoardPosition board = parseBoard(text);
    for (const BoardField& f : board.fields) {
        v.Owner[f.field] = f.owner;
        v.Mortgaged[f.field] = f.owner == kNotOwnable ? kNotOwnable : f.mortgaged ? 1 : 0;
        v.Buildings[f.field] = f.buildings;
    }
    for (auto [p, amount] : board.cash)
        v.Cash[p] = amount;
    balanceBoard(v);
}

} // namespace vz::test
