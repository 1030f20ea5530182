/*
 * Works out a holding's income and price by linear growth from its table row. The one-argument Of
 * reads ownership and level from the save store and passes them on; the other overload does the
 * arithmetic on its arguments alone.
 */
#include "screens/holding/XianYuHolding.h"

#include <string>

#include "core/GameIds.h"
#include "core/amount/NumberTexts.h"
#include "core/state/DataController.h"

namespace TOLVE {

std::string XianYuHolding::LevelKey(const XianYuData& data) { return data.id + std::string(Ids::kLevelSuffix); }

XianYuHolding XianYuHolding::Of(const XianYuData& data) {
  return Of(data, DataController::IsObtained(data.id), DataController::Load(LevelKey(data), std::int32_t{1}));
}

XianYuHolding XianYuHolding::Of(const XianYuData& data, bool owned, std::int32_t level) {
  const Number& b = data.incomeBase.count;
  const Number& a = data.incomeAdd.count;
  const Number& p = data.priceBase.count;
  const Number& q = data.priceAdd.count;
  XianYuHolding h;
  h.owned = owned;
  h.level = level;
  if (owned) {
    // With base 10, step 3 and level 3, income is 10 + 3 x 2 = 16 now and 10 + 3 x 3 = 19 next.
    h.incomeNow = Number::Add(b, Number::MultiplyInt(a, level - 1));
    h.incomeNext = Number::Add(b, Number::MultiplyInt(a, level));
    h.price = Number::Add(p, Number::MultiplyInt(q, level));
  } else {
    h.incomeNow = Number(NumberTexts::kZeroAmount);
    h.incomeNext = b;
    h.price = p;
  }
  return h;
}

}  // namespace TOLVE
