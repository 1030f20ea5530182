#pragma once
// The most demanding content the shipped tables hold, for the layout check:
// every row of every table is given the longest text of each of its text
// columns, the largest amount of each amount column and the longest reward
// list of its table, so that every row shows what the widest row of its
// table would. Ids, unlock rules, conditions and price bands stay as they
// are, so every cross-reference still resolves. Balances the screens show
// are set to the widest amounts a label can be asked to show.

#include <cstdint>

#include "core/amount/Number.h"
#include "core/state/PlayerInfo.h"

namespace tolve::test {

// Call after the tables are loaded and before the screens read them.
void MakeTablesDemanding();

// The widest amount a balance label shows: 9999.99Zhao, the longest display
// text below 10^16 (a balance that large is far past anything the game
// pays, and products of it with the game's multipliers still fit in 64
// bits).
TOLVE::Number WidestBalance();
// The widest per-second rate: 9999.99Wan, small enough that a few seconds
// of it leave the widest balances' texts as they are, and 720 minutes of
// it (the longest offline time paid) stay inside 64 bits.
TOLVE::Number WidestRate();

// Saves the widest balance for every currency a screen shows as an amount
// (not the realm level), and attribute values that show the longest grade
// label.
void SaveWidestBalances();
// The widest per-second rates in a player record.
void MakeRatesDemanding(TOLVE::PlayerInfo& player);

}  // namespace tolve::test
