/*
 * Prices holdings and buys or upgrades them with the money of the current trade run. Query derives
 * income and price from the saved level; Buy acts on that snapshot and adds just the increase to
 * the player's income per second, so the total follows the levels. The money is read from the run
 * record, not from a DataController balance.
 */
#include "core/rules/XianYuRules.h"

#include "core/GameIds.h"
#include "core/amount/NumberTexts.h"
#include "core/rules/PaoShangRules.h"
#include "core/state/DataController.h"

namespace TOLVE::XianYuRules {

std::string LevelKey(const XianYuData& holding) { return holding.id + std::string(Ids::kLevelSuffix); }

Offer Query(const XianYuData& holding) {
  const Number& b = holding.incomeBase.count;
  const Number& a = holding.incomeAdd.count;
  const Number& p = holding.priceBase.count;
  const Number& q = holding.priceAdd.count;
  Offer offer;
  offer.owned = DataController::IsObtained(holding.id);
  offer.level = DataController::Load(LevelKey(holding), std::int32_t{1});
  // With base income 10, step 5, base price 100 and step 50, level 3 earns 20, would earn 25 next
  // and costs 250 to upgrade.
  if (offer.owned) {
    offer.income = Number::Add(b, Number::MultiplyInt(a, offer.level - 1));
    offer.nextIncome = Number::Add(b, Number::MultiplyInt(a, offer.level));
    offer.price = PaoShangRules::Money(Number::Add(p, Number::MultiplyInt(q, offer.level)));
  } else {
    offer.income = Number(NumberTexts::kZeroAmount);
    offer.nextIncome = b;
    offer.price = PaoShangRules::Money(p);
  }
  const PaoShangInfo& run = DataController::PaoShang;
  offer.affordable = run.isStart && run.yuanbao >= offer.price.count;
  return offer;
}

BuyResult Buy(const XianYuData& holding) {
  const Offer offer = Query(holding);
  // Tested before affordability, which is also false without a run; the other order would report a
  // lack of money.
  if (!DataController::PaoShang.isStart) return {RuleResult::Refused(RuleRefusal::NotAvailable)};
  if (!offer.affordable) return {RuleResult::Short(offer.price)};

  PlayerInfo& player = DataController::Player;
  if (offer.owned) {
    // The first upgrade writes level 2, since an unsaved level reads as 1.
    DataController::Save(LevelKey(holding), offer.level + 1);
    player.xianyuSecondAddLingshi = Number::Add(player.xianyuSecondAddLingshi, holding.incomeAdd.count);
  } else {
    DataController::MarkObtained(holding.id, RewardType::xianyu);
    player.xianyuSecondAddLingshi = Number::Add(player.xianyuSecondAddLingshi, holding.incomeBase.count);
  }
  PaoShangRun::SpendYuanbao(DataController::PaoShang, offer.price.count);
  // Raised last, when level, income and money are already updated.
  DataController::XianYuChanged.Raise();
  return {RuleResult::Done(), !offer.owned};
}

}  // namespace TOLVE::XianYuRules
