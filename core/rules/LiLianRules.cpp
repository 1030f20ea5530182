/*
 * Handles manual fights, the purchase of automatic fight and the choice of enemy for one training
 * area, named by its index. At pairs the area's table row with its record, and an index lacking
 * either yields a refusal or an empty answer. Query and Enemies only read, while Attack,
 * BuyAutoFight and ChooseEnemy change the record, whose autoCount decides which entries Enemies
 * marks as locked.
 */
#include "core/rules/LiLianRules.h"

#include <algorithm>
#include <string_view>

#include "core/CommonTexts.h"
#include "core/GameIds.h"
#include "core/config/GlobalConfig.h"
#include "core/rules/FeatureTimers.h"
#include "core/state/DataController.h"

namespace TOLVE::LiLianRules {

namespace {

// Points into the global lists without owning anything, so it can go stale when a listener changes
// them; look it up again after a call that raises events.
struct Area {
  const LiLianData* row = nullptr;
  LiLianAttack* record = nullptr;
  explicit operator bool() const { return row && record; }
};

Area At(std::size_t index) {
  if (index >= GlobalConfig::LiLianConfig.size() || index >= DataController::LiLianRecords.size()) return {};
  return {&GlobalConfig::LiLianConfig[index], &DataController::LiLianRecords[index]};
}

bool Locked(const LiLianData& area) { return DataController::GetAmount(area.unlock.currency) < area.unlock.count; }

std::string Trimmed(const std::string& text) {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  const std::size_t first = text.find_first_not_of(kSpace);
  // Without this return, substr would be given npos as its start and throw.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string EnemyName(const std::string& id) {
  for (const LiLianEnemyData& row : GlobalConfig::LiLianEnemyConfig) {
    if (row.id == id) return row.name;
  }
  return std::string(Texts::kBlank);
}

}  // namespace

Offer Query(std::size_t index) {
  Offer offer;
  const Area area = At(index);
  if (!area) return offer;
  offer.found = true;
  offer.locked = Locked(*area.row);
  offer.autoFight = area.record->IsAutoFight();
  offer.autoPrice = area.record->enemy.unlockAutoCost;
  offer.affordable = DataController::HasEnough(offer.autoPrice);
  return offer;
}

AttackResult Attack(std::size_t index) {
  const Area area = At(index);
  if (!area) return {RuleResult::Refused(RuleRefusal::Invalid)};
  if (Locked(*area.row)) return {RuleResult::Refused(RuleRefusal::Locked)};
  // An enemy on automatic fight is fought by the timers alone.
  if (area.record->IsAutoFight()) return {RuleResult::Refused(RuleRefusal::AlreadyDone)};
  LiLianAttack& record = *area.record;
  record.enemyHp = Number::SubtractInt(record.enemyHp, 1);
  if (record.enemyHp.rawValue > 0) return {RuleResult::Done(), false};
  // Restored before the payment, so listeners find the enemy at full hit points and record is not
  // touched once they have run.
  record.enemyHp = record.enemy.hp;
  // A copy: paying raises events whose listeners may change the record.
  const std::vector<Currency> rewards = record.enemy.rewards;
  PayScaledRewards(rewards, Ids::kJiyuan, PopupType::LiLian);
  return {RuleResult::Done(), true};
}

RuleResult BuyAutoFight(std::size_t index) {
  const Area area = At(index);
  if (!area) return RuleResult::Refused(RuleRefusal::Invalid);
  if (Locked(*area.row)) return RuleResult::Refused(RuleRefusal::Locked);
  if (area.record->IsAutoFight()) return RuleResult::Refused(RuleRefusal::AlreadyDone);
  const Currency price = area.record->enemy.unlockAutoCost;
  if (!DataController::HasEnough(price)) return RuleResult::Short(price);
  DataController::Spend(price, PopupType::LiLian);
  // The list lets the player choose only enemies up to the first without
  // automatic fight, so this opens it for the current enemy. Found again:
  // the spend raises events whose listeners may touch the lists.
  if (const Area paid = At(index)) ++paid.record->autoCount;
  return RuleResult::Done();
}

std::vector<EnemyEntry> Enemies(std::size_t index) {
  std::vector<EnemyEntry> entries;
  const Area area = At(index);
  if (!area) return entries;
  std::vector<std::string> ids;
  // The search below compares ids exactly, so stray spaces in the area's list would hide an enemy.
  for (const std::string& id : area.row->enemys) ids.push_back(Trimmed(id));

  std::int32_t position = 0;
  for (const LiLianEnemyData& enemy : GlobalConfig::LiLianEnemyConfig) {
    if (std::find(ids.begin(), ids.end(), enemy.id) == ids.end()) continue;
    EnemyEntry entry;
    entry.enemy = enemy;
    entry.position = position;
    if (area.record->enemy.id == enemy.id) {
      entry.state = EnemyState::Current;
    } else if (position - 1 >= area.record->autoCount) {
      entry.state = EnemyState::Locked;
      // The enemy the area lists just before this position.
      const auto before = static_cast<std::size_t>(position - 1);
      entry.autoFightFirst = before < ids.size() ? EnemyName(ids[before]) : std::string(Texts::kBlank);
    } else {
      entry.state = EnemyState::Choosable;
    }
    entries.push_back(std::move(entry));
    // Counts the area's enemies only, not the table rows skipped above; ChooseEnemy takes this
    // number as its position.
    ++position;
  }
  return entries;
}

// Rebuilds the list, so the position is read against the order and lock states that hold now, not
// those of an earlier Enemies call.
RuleResult ChooseEnemy(std::size_t index, std::int32_t position) {
  const std::vector<EnemyEntry> entries = Enemies(index);
  if (position < 0 || static_cast<std::size_t>(position) >= entries.size()) {
    return RuleResult::Refused(RuleRefusal::Invalid);
  }
  const EnemyEntry& entry = entries[static_cast<std::size_t>(position)];
  if (entry.state == EnemyState::Current) return RuleResult::Refused(RuleRefusal::AlreadyDone);
  if (entry.state == EnemyState::Locked) return RuleResult::Refused(RuleRefusal::Locked);
  // Needs no check: a non-empty list proves that the area exists, and nothing since has changed
  // the lists.
  LiLianAttack& record = *At(index).record;
  record.enemyIndex = position;
  record.enemy = entry.enemy;
  // Set together with the enemy, or the new one would start with the hit points left to the
  // previous one.
  record.enemyHp = entry.enemy.hp;
  return RuleResult::Done();
}

}  // namespace TOLVE::LiLianRules
