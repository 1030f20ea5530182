/*
 * Prices an artifact, works out its tap bonus and carries out the purchase or upgrade. Query reads
 * ownership, level and balance afresh, and Buy acts on one such snapshot, so the price paid is the
 * one tested, not that of the level just saved. Level and ownership are stored per artifact, while
 * the summed bonus and the count live in the player record.
 */
#include "core/rules/ShenQiRules.h"

#include <cmath>
#include <string>

#include "core/GameIds.h"
#include "core/amount/FloatConversion.h"
#include "core/state/DataController.h"

namespace TOLVE::ShenQiRules {

namespace {

std::string LevelKey(const std::string& id) { return id + std::string(Ids::kLevelSuffix); }

// Flooring first matters below zero: -0.5 becomes -1, where truncation alone gives 0.
std::int64_t FloorPercent(float percent) { return SaturatingTruncate(std::floor(static_cast<double>(percent))); }

}  // namespace

std::int64_t BonusPercent(const ShenQiData& artifact, std::int32_t level) {
  const float base = artifact.incomeBase * 100.0f;
  const float perLevel = (artifact.incomeAdd * static_cast<float>(level)) * 100.0f;
  // The sum is floored, not each part: 0.125 base and 0.125 per level at level 1 give 12.5 + 12.5
  // = 25, not 24.
  return FloorPercent(base + perLevel);
}

Offer Query(const ShenQiData& artifact) {
  Offer offer;
  offer.owned = DataController::IsObtained(artifact.id);
  offer.level = DataController::Load(LevelKey(artifact.id), std::int32_t{0});
  offer.bonusPercent = offer.owned ? BonusPercent(artifact, offer.level) : 0;
  offer.nextBonusPercent =
      offer.owned ? BonusPercent(artifact, offer.level + 1) : FloorPercent(artifact.incomeBase * 100.0f);
  // With base 100 and add 20, the purchase costs 100, the upgrade from level 0 costs 120 and from
  // level 3 costs 180.
  offer.price = Currency(artifact.priceBase.currency,
                         offer.owned ? artifact.priceBase.count + artifact.priceAdd.count * (offer.level + 1)
                                     : artifact.priceBase.count);
  offer.balance = DataController::GetAmount(artifact.priceBase.currency);
  offer.affordable = DataController::HasEnough(offer.price);
  return offer;
}

BuyResult Buy(const ShenQiData& artifact) {
  const Offer offer = Query(artifact);
  if (!offer.affordable) return {RuleResult::Short(offer.price)};

  PlayerInfo& player = DataController::Player;
  if (offer.owned) {
    DataController::Save(LevelKey(artifact.id), offer.level + 1);
    player.shenqiAddClick += artifact.incomeAdd;
  } else {
    DataController::MarkObtained(artifact.id, RewardType::shenqi);
    player.shenqiAddClick += artifact.incomeBase;
    player.shenqiCount += 1;
  }
  DataController::ClickBonusChanged.Raise();
  DataController::Spend(offer.price, PopupType::ShenQi);
  DataController::AddMissionProgress(MissionType::shenqi);
  return {RuleResult::Done(), !offer.owned};
}

}  // namespace TOLVE::ShenQiRules
