#pragma once
// One holding's figures from its table row and its saved state: whether it
// is owned, its level, and what it earns and costs. A holding bought once is
// at level 1; each upgrade adds one level. At level L it earns
// incomeBase + incomeAdd x (L - 1) spirit stones a second, and its next
// upgrade costs priceBase + priceAdd x L trade money (the first purchase
// costs priceBase).

#include <cstdint>
#include <string>

#include "core/amount/Number.h"
#include "core/config/ConfigRecords.h"

namespace TOLVE {

struct XianYuHolding {
  bool owned = false;
  std::int32_t level = 1;
  Number incomeNow;   // nothing (the default amount) when not owned
  Number incomeNext;  // after the next purchase
  Number price;       // of the next purchase

  // From the save store.
  static XianYuHolding Of(const XianYuData& data);
  static XianYuHolding Of(const XianYuData& data, bool owned, std::int32_t level);
  // The save key of the holding's level.
  static std::string LevelKey(const XianYuData& data);
};

}  // namespace TOLVE
