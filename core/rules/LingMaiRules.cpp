/*
 * Works out the next step of a vein and carries it out. Query builds the whole offer from the
 * realm level, the obtained flag and the saved level, and Buy starts from a fresh Query, so its
 * refusals and its price follow the same sums as the row. Flag and level are stored under separate
 * keys, while the income total sits on the player and has to move with them.
 */
#include "core/rules/LingMaiRules.h"

#include <string>

#include "core/GameIds.h"
#include "core/state/DataController.h"

namespace TOLVE::LingMaiRules {

namespace {

std::string LevelKey(const std::string& id) { return id + std::string(Ids::kLevelSuffix); }

Number Contribution(const LingMaiData& vein, std::int32_t level) {
  return vein.incomeBase.count + vein.incomeAdd.count * level;
}

}  // namespace

Offer Query(const LingMaiData& vein) {
  Offer offer;
  offer.locked = DataController::GetAmount(Ids::kLevel) < vein.unlock.count;
  offer.owned = DataController::IsObtained(vein.id);
  offer.level = DataController::Load(LevelKey(vein.id), std::int32_t{0});
  offer.income = offer.owned ? Contribution(vein, offer.level) : Number(0);
  // With base 5 and add 2, an unowned vein offers 5; owned at level 0 it gives 5 and offers 7.
  offer.nextIncome = offer.owned ? Contribution(vein, offer.level + 1) : vein.incomeBase.count;
  offer.price = Currency(vein.priceBase.currency, offer.owned
                                                      ? vein.priceBase.count + vein.priceAdd.count * (offer.level + 1)
                                                      : vein.priceBase.count);
  offer.affordable = DataController::HasEnough(offer.price);
  return offer;
}

BuyResult Buy(const LingMaiData& vein) {
  const Offer offer = Query(vein);
  if (offer.locked) return {RuleResult::Refused(RuleRefusal::Locked)};
  if (!offer.affordable) return {RuleResult::Short(offer.price)};

  PlayerInfo& player = DataController::Player;
  if (offer.owned) {
    DataController::Save(LevelKey(vein.id), offer.level + 1);
    // Adds just the difference between two levels, since the total already holds what the vein
    // gave before.
    player.lingmaiSecondAddExp = player.lingmaiSecondAddExp + vein.incomeAdd.count;
  } else {
    DataController::MarkObtained(vein.id, RewardType::lingmai);
    player.lingmaiSecondAddExp = player.lingmaiSecondAddExp + vein.incomeBase.count;
  }
  DataController::Spend(offer.price, PopupType::LingMai);
  DataController::AddMissionProgress(MissionType::lingmai);
  return {RuleResult::Done(), !offer.owned};
}

}  // namespace TOLVE::LingMaiRules
