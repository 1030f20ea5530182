#pragma once
// The treasure hunt turns hunt tokens into prizes: a hunt of n draws costs
// n tokens and makes n independent draws over the prize table, each prize
// as likely as its weight (a weight of 0 is never drawn; the same prize can
// come up more than once). Every prize drawn is paid at once. A hunt counts
// once for the daily mission, however many draws it makes.

#include <cstdint>
#include <vector>

#include "core/amount/Currency.h"
#include "core/config/ConfigRecords.h"
#include "core/rules/RuleResult.h"

namespace TOLVE::XunBaoRules {

// The tokens a hunt of that many draws costs.
Currency Price(std::int32_t draws);

// n weighted draws with replacement over the prize table, in draw order; a
// draw that meets no prize (a draw of exactly the total weight, or a total
// of 0) yields nothing.
std::vector<XunBaoData> Draw(std::int32_t n);

struct HuntResult {
  RuleResult result;
  std::vector<XunBaoData> drawn;  // the prizes paid, in draw order
};

// Spends the tokens, draws and pays every prize drawn. Invalid for no draws.
HuntResult Hunt(std::int32_t draws);

}  // namespace TOLVE::XunBaoRules
