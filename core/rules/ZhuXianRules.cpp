/*
 * Finds the quest row the player is on, tests its goal and pays its reward. Query looks the row up
 * from the saved index and asks IsGoalMet about it, which reads balances, counters or obtained
 * flags. Claim runs Query again, so it decides on the state at that moment and not on an earlier
 * answer held by a screen.
 */
#include "core/rules/ZhuXianRules.h"

#include <charconv>
#include <cstdint>
#include <system_error>

#include "core/GameIds.h"
#include "core/amount/Number.h"
#include "core/config/GlobalConfig.h"
#include "core/rules/TutorialRules.h"
#include "core/state/DataController.h"

namespace TOLVE::ZhuXianRules {

namespace {

// A 32-bit decimal integer, the whole text and nothing else.
bool ParseTarget(std::string_view text, std::int32_t& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Parsing stops at the first character that does not fit, so "12a" fails the end test and a
  // number beyond 32 bits fails the error test.
  return !text.empty() && error == std::errc() && stop == end;
}

}  // namespace

Quest Query() {
  Quest quest;
  quest.shown = TutorialRules::Over();
  if (!quest.shown) return quest;
  const std::int32_t index = DataController::Player.zhuxianIndex;
  const auto& rows = GlobalConfig::ZhuXianConfig;
  // An index past the last row leaves row null while shown is true, which is what allComplete
  // looks for.
  if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) return quest;
  quest.row = &rows[static_cast<std::size_t>(index)];
  quest.met = IsGoalMet(quest.row->item.zhuxianType, quest.row->item.zhuxianTarget);
  return quest;
}

bool IsGoalMet(std::string_view type, std::string_view target) {
  const PlayerInfo& player = DataController::Player;
  std::int32_t n = 0;
  if (type == QuestGoals::kLevel) return ParseTarget(target, n) && DataController::GetAmount(Ids::kLevel) >= Number(n);
  if (type == QuestGoals::kAttribute) {
    if (!ParseTarget(target, n)) return false;
    // One attribute is enough: for a target of 50, a single one at 50 meets the goal with the
    // others at 0.
    for (std::string_view attribute : {Ids::kTianfu, Ids::kJiyuan, Ids::kMeili, Ids::kQigan, Ids::kLinggen}) {
      if (DataController::GetAmount(attribute) >= Number(n)) return true;
    }
    return false;
  }
  if (type == QuestGoals::kArtifacts) return ParseTarget(target, n) && player.shenqiCount >= n;
  if (type == QuestGoals::kAlchemy) return ParseTarget(target, n) && player.lianDanCount >= n;
  if (type == QuestGoals::kSecretRealms) return ParseTarget(target, n) && player.mijingCount >= n;
  if (type == QuestGoals::kDuels || type == QuestGoals::kCompanions || type == QuestGoals::kSpiritVeins ||
      type == QuestGoals::kTechniques || type == QuestGoals::kObtained) {
    // For these types the target is the save key of an obtained flag, not a number.
    return DataController::IsObtained(target);
  }
  return false;
}

ClaimResult Claim() {
  const Quest quest = Query();
  if (!quest.row) return {RuleResult::Refused(RuleRefusal::NotAvailable)};
  if (!quest.met) return {RuleResult::Refused(RuleRefusal::Locked)};
  const Currency reward = quest.row->reward;
  DataController::Add(reward, PopupType::None);
  DataController::Player.zhuxianIndex += 1;
  return {RuleResult::Done(), reward};
}

}  // namespace TOLVE::ZhuXianRules
