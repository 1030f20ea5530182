#pragma once
// Currency: an amount of one currency. The type of every cost, reward and
// balance change: a currency id (see core/GameIds.h) and a Number count.

#include <string>
#include <utility>

#include "core/amount/Number.h"

namespace TOLVE {

struct Currency {
  std::string currency;
  Number count;

  Currency() = default;
  Currency(std::string currencyId, Number amount)
      : currency(std::move(currencyId)), count(std::move(amount)) {}

  // The name the player sees: the display name of one of the sixteen
  // currencies, or for an artifact's own material ("<artifact id>_sp") the
  // artifact's name with the material name suffix. Anything else, and a
  // material whose artifact is not in the loaded artifact table, has the
  // blank text.
  std::string GetDisplayName() const;
};

}  // namespace TOLVE
