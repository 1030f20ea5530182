/*
 * Prices and carries out the re-roll of the attributes that are not locked. Query walks the
 * attribute table, counts the locks and splits the cost from RerollCost into pills and stones.
 * Reroll starts from the same Query, so the price shown and the price paid come from one
 * calculation. Locks and values are read and saved through DataController, and nothing is kept
 * here between calls.
 */
#include "core/rules/AttributeRules.h"

#include <algorithm>
#include <optional>

#include "core/GameIds.h"
#include "core/config/GlobalConfig.h"
#include "core/rules/AttributeRoll.h"
#include "core/state/DataController.h"

namespace TOLVE::AttributeRules {

std::string LockKey(std::string_view attributeId) { return std::string(attributeId) + std::string(Ids::kLockSuffix); }

bool IsLocked(std::string_view attributeId) { return DataController::Load(LockKey(attributeId), false); }

RuleResult ToggleLock(std::string_view attributeId) {
  const auto& rows = GlobalConfig::AttributeConfig;
  // Looking the id up first keeps a lock flag from being saved under an id that no row has.
  const bool known =
      std::any_of(rows.begin(), rows.end(), [&](const AttributeData& row) { return row.id == attributeId; });
  if (!known) return RuleResult::Refused(RuleRefusal::Invalid);
  DataController::Save(LockKey(attributeId), !IsLocked(attributeId));
  return RuleResult::Done();
}

std::vector<Currency> RerollCost() {
  std::int64_t locked = 0;
  for (const AttributeData& row : GlobalConfig::AttributeConfig) {
    if (IsLocked(row.id)) ++locked;
  }
  const std::string pill(Ids::kRerollCurrency);
  if (locked == 0) return {Currency(pill, Number(1))};
  // With 2 attributes locked this is 2 pills and 6000 stones.
  return {Currency(pill, Number(locked)), Currency(std::string(Ids::kLingshi), Number(kLingshiPerLock * locked))};
}

Offer Query() {
  Offer offer;
  for (const AttributeData& row : GlobalConfig::AttributeConfig) {
    if (IsLocked(row.id)) {
      ++offer.locked;
    } else {
      offer.anyUnlocked = true;
    }
  }
  offer.cost = RerollCost();
  offer.pills = Number(0);
  offer.stones = Number(0);
  for (const Currency& entry : offer.cost) {
    if (entry.currency == Ids::kRerollCurrency) offer.pills = offer.pills + entry.count;
    if (entry.currency == Ids::kLingshi) offer.stones = offer.stones + entry.count;
  }
  offer.pillsHeld = DataController::GetAmount(Ids::kRerollCurrency);
  offer.affordable = !DataController::FirstShort(offer.cost).has_value();
  return offer;
}

RuleResult Reroll() {
  const Offer offer = Query();
  if (!offer.anyUnlocked) return RuleResult::Refused(RuleRefusal::NotAvailable);
  // The whole price is checked before the first Spend, so being short of stones cannot leave the
  // pills already taken.
  if (const std::optional<Currency> missing = DataController::FirstShort(offer.cost)) return RuleResult::Short(*missing);

  for (const Currency& entry : offer.cost) DataController::Spend(entry, PopupType::Attribute);
  for (const AttributeData& row : GlobalConfig::AttributeConfig) {
    if (IsLocked(row.id)) continue;
    // An empty draw leaves the old value in place; the price stays paid and the mission still
    // counts.
    if (const std::optional<std::int32_t> value = AttributeRoll::DrawValue(row)) {
      DataController::SetAmount(Currency(row.id, Number(*value)));
    }
  }
  DataController::AddMissionProgress(MissionType::nitiangaiming);
  return RuleResult::Done();
}

}  // namespace TOLVE::AttributeRules
