#include "core/rules/LianDanLuRules.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/GameIds.h"
#include "core/config/GlobalConfig.h"
#include "core/state/DataController.h"
#include "core/state/GameRandom.h"

namespace TOLVE::LianDanLuRules {

namespace {

Currency Fire() { return Currency(std::string(Ids::kFurnaceFire), Number(kFirePerBrew)); }

// The experience of pills worth `multiplier` normal-pill multipliers: the
// multiplier x the experience of a tap now.
Number PillExp(std::int64_t multiplier) { return Number(multiplier) * DataController::GetClickExp(); }

std::int32_t LastLevel() { return static_cast<std::int32_t>(GlobalConfig::LianDanLuConfig.size()) - 1; }

}  // namespace

Offer Query() {
  Offer offer;
  const auto& rows = GlobalConfig::LianDanLuConfig;
  offer.hasFurnace = !rows.empty();
  if (!offer.hasFurnace) return offer;
  const PlayerInfo& player = DataController::Player;
  const auto level =
      static_cast<std::size_t>(std::clamp<std::int64_t>(player.lianDanluLevel, 0, static_cast<std::int64_t>(LastLevel())));
  offer.furnace = rows[level];
  offer.atLastLevel = player.lianDanluLevel >= LastLevel();
  offer.normalExp = PillExp(offer.furnace.danMultExp);
  offer.bestExp = PillExp(kPerfectMultiplier * offer.furnace.danMultExp);
  offer.bestPercent = Number::FromFloat(offer.furnace.bestProbaility * 100.f) + DataController::GetAmount(Ids::kQigan);
  offer.fireOn = player.useLiandanFire;
  offer.fireHeld = DataController::GetAmount(Ids::kFurnaceFire);
  offer.brewAffordable =
      (!offer.fireOn || DataController::HasEnough(Fire())) && !DataController::FirstShort(offer.furnace.cost);
  offer.upgradeCost = Currency(std::string(Ids::kFurnaceMaterial), Number(offer.furnace.upgradeCount));
  offer.upgradeAffordable = DataController::HasEnough(offer.upgradeCost);
  return offer;
}

BrewResult Brew() {
  const Offer offer = Query();
  if (!offer.hasFurnace) return {RuleResult::Refused(RuleRefusal::NotAvailable)};
  if (offer.fireOn && !DataController::HasEnough(Fire())) return {RuleResult::Short(Fire())};
  if (const std::optional<Currency> missing = DataController::FirstShort(offer.furnace.cost)) {
    return {RuleResult::Short(*missing)};
  }
  for (const Currency& entry : offer.furnace.cost) DataController::Spend(entry, PopupType::LianDanLu);

  // Both comparisons are strict, the perfect one first: probaility is the
  // whole success chance, and a normal pill takes the band between the two.
  BrewResult brewed{RuleResult::Done()};
  const float v = GameRandom::Value();
  const float bestChance =
      offer.furnace.bestProbaility + static_cast<float>(DataController::GetAmount(Ids::kQigan).rawValue) / 100.f;
  if (v < bestChance) {
    brewed.outcome = Outcome::Best;
    brewed.exp = offer.bestExp;
  } else if (v < offer.furnace.probaility) {
    brewed.outcome = Outcome::Normal;
    brewed.exp = offer.normalExp;
  } else if (offer.fireOn) {
    // The fire turns the failure into a normal pill and is used up doing so
    // (the check above made sure one was in stock; a cost paid in fire may
    // have taken it since, and the balance never goes below zero for it).
    if (DataController::HasEnough(Fire())) DataController::Spend(Fire(), PopupType::LianDanLu);
    brewed.outcome = Outcome::Rescued;
    brewed.exp = offer.normalExp;
  } else {
    brewed.outcome = Outcome::Failed;
    brewed.exp = Number(0);
  }
  if (brewed.outcome != Outcome::Failed) {
    DataController::Add(Currency(std::string(Ids::kExp), brewed.exp), PopupType::LianDanLu);
  }
  DataController::AddMissionProgress(MissionType::liandan);
  DataController::Player.lianDanCount += 1;
  return brewed;
}

RuleResult Upgrade() {
  const Offer offer = Query();
  if (!offer.hasFurnace) return RuleResult::Refused(RuleRefusal::NotAvailable);
  if (offer.atLastLevel) return RuleResult::Refused(RuleRefusal::AtMaximum);
  if (!offer.upgradeAffordable) return RuleResult::Short(offer.upgradeCost);
  DataController::Spend(offer.upgradeCost, PopupType::LianDanLu);
  PlayerInfo& player = DataController::Player;
  player.lianDanluLevel = std::clamp(player.lianDanluLevel + 1, std::int32_t{1}, LastLevel());
  return RuleResult::Done();
}

RuleResult ToggleFire() {
  PlayerInfo& player = DataController::Player;
  if (!player.useLiandanFire && !DataController::HasEnough(Fire())) return RuleResult::Short(Fire());
  player.useLiandanFire = !player.useLiandanFire;
  return RuleResult::Done();
}

}  // namespace TOLVE::LianDanLuRules
