/*
 * Shows and runs entries into secret realms. A realm is a config row and a saved record joined by
 * the same index; both Query and Enter fetch the pair through At, so a bad index ends as an empty
 * offer or an Invalid refusal. Enter makes its checks first, then pays, takes the ticket, draws
 * for success and counts the entry.
 */
#include "core/rules/MiJingRules.h"

#include <vector>

#include "core/GameIds.h"
#include "core/config/GlobalConfig.h"
#include "core/rules/FeatureTimers.h"
#include "core/state/DataController.h"
#include "core/state/GameRandom.h"

namespace TOLVE::MiJingRules {

namespace {

struct Realm {
  const MiJingData* row = nullptr;
  MiJingTime* record = nullptr;
  explicit operator bool() const { return row && record; }
};

Realm At(std::size_t index) {
  // Both tables are checked because the records may be fewer than the config rows.
  if (index >= GlobalConfig::MiJingConfig.size() || index >= DataController::MiJingRecords.size()) return {};
  return {&GlobalConfig::MiJingConfig[index], &DataController::MiJingRecords[index]};
}

}  // namespace

Offer Query(std::size_t index) {
  Offer offer;
  const Realm realm = At(index);
  if (!realm) return offer;
  offer.found = true;
  offer.tickets = realm.record->tickets;
  offer.maxCount = realm.row->maxCount;
  offer.cooldownSeconds = realm.record->cooldownSeconds;
  offer.price = realm.row->cost;
  offer.affordable = DataController::HasEnough(offer.price);
  return offer;
}

EnterResult Enter(std::size_t index) {
  const Realm realm = At(index);
  if (!realm) return {RuleResult::Refused(RuleRefusal::Invalid)};
  if (realm.record->tickets < 1) return {RuleResult::Refused(RuleRefusal::NotAvailable)};
  if (!DataController::HasEnough(realm.row->cost)) return {RuleResult::Short(realm.row->cost)};

  // A copy: paying raises events whose listeners may change the tables.
  const MiJingData row = *realm.row;
  DataController::Spend(row.cost, PopupType::Mijing);
  // The cooldown is left as it is: the timers run it.
  if (const Realm paid = At(index)) paid.record->tickets -= 1;

  // The comparison is strict, so a chance of 0 fails even on a draw of 0.
  const bool succeeded = row.probability > GameRandom::Value();
  if (succeeded) PayScaledRewards(row.rewards, Ids::kLinggen, PopupType::Mijing);
  DataController::AddMissionProgress(MissionType::mijing);
  DataController::Player.mijingCount += 1;
  return {RuleResult::Done(), succeeded};
}

}  // namespace TOLVE::MiJingRules
