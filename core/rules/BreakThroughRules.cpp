/*
 * Prices the next level, tells what a press of the upgrade button leads to, and takes the payment.
 * Press and BreakThrough each build a fresh offer through Query and stop when its check fails.
 * Press leaves the balances to BreakThrough, which spends both prices and then adds the level.
 */
#include "core/rules/BreakThroughRules.h"

#include "core/CommonTexts.h"
#include "core/GameIds.h"
#include "core/config/GlobalConfig.h"
#include "core/rules/TutorialRules.h"
#include "core/state/DataController.h"

namespace TOLVE::BreakThroughRules {

Offer Query() {
  Offer offer;
  offer.level = DataController::GetAmount(Ids::kLevel);
  offer.nextLevel = offer.level + 1;
  offer.stonePrice = Currency(std::string(Ids::kLingshi), DataController::GetUpgradeCost(Ids::kLingshi));
  offer.expPrice = Currency(std::string(Ids::kExp), DataController::GetUpgradeCost(Ids::kExp));
  if (!DataController::HasEnough(offer.stonePrice)) {
    offer.check = RuleResult::Short(offer.stonePrice);
  } else if (!DataController::HasEnough(offer.expPrice)) {
    offer.check = RuleResult::Short(offer.expPrice);
  }
  return offer;
}

PressResult Press() {
  const Offer offer = Query();
  if (!offer.check) return {offer.check};
  PressResult pressed;
  pressed.tutorialMoved = TutorialRules::BreakThroughPressed();
  for (const LevelData& row : GlobalConfig::LevelConfig) {
    // A next level without a row of its own, or with a row whose showAni is not 1, leaves
    // realmScreens empty.
    if (Number(row.level) == offer.nextLevel && row.showAni == 1) {
      pressed.realmScreens = row.name;
      break;
    }
  }
  return pressed;
}

RuleResult BreakThrough() {
  const Offer offer = Query();
  if (!offer.check) return offer.check;
  // Both prices were fixed in the offer before the level rises, so the payment is for the old
  // level.
  DataController::Spend(offer.stonePrice, PopupType::GameUI);
  DataController::Spend(offer.expPrice, PopupType::GameUI);
  DataController::Add(Currency(std::string(Ids::kLevel), Number(1)), PopupType::GameUI);
  DataController::ClickBonusChanged.Raise();
  return RuleResult::Done();
}

std::string RealmName(const Number& level) {
  std::string name(Texts::kBlank);
  for (const LevelData& row : GlobalConfig::LevelConfig) {
    // Stopping here relies on rows sorted by rising level. With rows at 1, 10 and 20, level 15
    // stops at the row for 20 and keeps the name from the row for 10.
    if (level < Number(row.level)) break;
    name = row.name;
  }
  return name;
}

}  // namespace TOLVE::BreakThroughRules
