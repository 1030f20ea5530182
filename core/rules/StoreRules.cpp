/*
 * Sells store bundles along two paths, told apart by the currency id of the price: TakeVideoGood
 * hands out one bundle against the day's shared count, and Buy trades a balance for a number of
 * units. The queries only read, and both executes work out the limit again themselves. Refusals
 * return before the first write, so they leave balances, count and mission untouched.
 */
#include "core/rules/StoreRules.h"

#include <limits>

#include "core/GameIds.h"
#include "core/state/DataController.h"

namespace TOLVE::StoreRules {

bool IsVideoGood(const StoreItemData& good) { return good.price.currency == Ids::kVideoPrice; }

// The day is part of the key, so a new day starts from the default 0 without a reset.
std::string TodayVideoKey() { return std::string(Ids::kStoreVideoPrefix) + DataController::Today(); }

std::int32_t TodayVideoCount() { return DataController::Load(TodayVideoKey(), std::int32_t{0}); }

VideoOffer QueryVideo() {
  VideoOffer offer;
  offer.today = TodayVideoCount();
  // The higher limit is tested first because 20 also passes the next test: 9 needs a video, 10 to
  // 19 are free, 20 is sold out.
  if (offer.today >= kDailyMaximum) {
    offer.step = VideoStep::SoldOut;
  } else if (offer.today >= kVideoPurchases) {
    offer.step = VideoStep::Free;
  } else {
    offer.step = VideoStep::NeedsVideo;
  }
  return offer;
}

RuleResult TakeVideoGood(const StoreItemData& good, bool videoWatched) {
  if (!IsVideoGood(good)) return RuleResult::Refused(RuleRefusal::Invalid);
  // Today's count now, not when the button was pressed: a video watched
  // across midnight counts for the new day.
  const VideoOffer offer = QueryVideo();
  if (offer.step == VideoStep::SoldOut) return RuleResult::Refused(RuleRefusal::AtMaximum);
  if (offer.step == VideoStep::NeedsVideo && !videoWatched) return RuleResult::Refused(RuleRefusal::NotAvailable);
  DataController::Add(good.item, PopupType::Store);
  DataController::AddMissionProgress(MissionType::store);
  DataController::Save(TodayVideoKey(), offer.today + 1);
  return RuleResult::Done();
}

std::int32_t MaxAffordable(const Number& balance, const Number& unitPrice) {
  if (unitPrice.rawValue <= 0) return 0;
  const std::int64_t units = Number::Divide(balance, unitPrice).rawValue;
  if (units <= 0) return 0;
  // Clamped before the cast, since a larger count would not fit the 32-bit result.
  if (units > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(units);
}

QuantityOffer QueryQuantity(const StoreItemData& good) {
  QuantityOffer offer;
  offer.unitPrice = good.price;
  // A video good keeps 0 units and not affordable, because its currency id marks a video, not a
  // balance.
  if (IsVideoGood(good)) return offer;
  offer.maxUnits = MaxAffordable(DataController::GetAmount(good.price.currency), good.price.count);
  offer.affordable = DataController::HasEnough(good.price);
  return offer;
}

RuleResult Buy(const StoreItemData& good, std::int32_t units) {
  // A price of 0 has to stop here: MaxAffordable returns 0 for it, and the refusal would read
  // NotEnough.
  if (IsVideoGood(good) || units <= 0 || good.price.count.rawValue <= 0) {
    return RuleResult::Refused(RuleRefusal::Invalid);
  }
  const Currency total(good.price.currency, Number::MultiplyInt(good.price.count, units));
  // Against the balance now: it may have changed since the quantity was
  // chosen. Counted in units, so a total too large to hold is refused too.
  if (units > MaxAffordable(DataController::GetAmount(good.price.currency), good.price.count)) {
    // With 250 held at 100 a unit, two units are covered, so asking for three ends here with a
    // price of 300.
    return RuleResult::Short(total);
  }
  DataController::Spend(total, PopupType::Store);
  DataController::Add(Currency(good.item.currency, Number::MultiplyInt(good.item.count, units)), PopupType::Store);
  DataController::AddMissionProgress(MissionType::store);
  return RuleResult::Done();
}

}  // namespace TOLVE::StoreRules
