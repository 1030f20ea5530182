/*
 * Derives a mission's state from a daily counter and a dated claim flag, and pays the reward
 * through that state. The date is part of the key, so a new day finds no flag and needs no reset.
 */
#include "core/rules/MissionRules.h"

#include "core/GameIds.h"
#include "core/state/DataController.h"

namespace TOLVE::MissionRules {

std::string ClaimedKey(std::string_view missionId) {
  return std::string(missionId) + std::string(Ids::kDailySeparator) + DataController::Today();
}

Progress Query(const MissionData& mission) {
  Progress progress;
  progress.today = DataController::GetMissionProgress(mission.type);
  // Tested before the counter, which still meets the target after a claim.
  if (DataController::IsObtained(ClaimedKey(mission.id))) {
    progress.state = State::Claimed;
  } else if (progress.today >= mission.count) {
    progress.state = State::Claimable;
  }
  return progress;
}

RuleResult Claim(const MissionData& mission) {
  const Progress progress = Query(mission);
  if (progress.state == State::Claimed) return RuleResult::Refused(RuleRefusal::AlreadyDone);
  if (progress.state == State::Underway) return RuleResult::Refused(RuleRefusal::NotAvailable);
  // Marked before paying, so a query made during the payment already sees Claimed.
  DataController::MarkObtained(ClaimedKey(mission.id), RewardType::mission);
  DataController::Add(mission.reward, PopupType::Mission);
  return RuleResult::Done();
}

}  // namespace TOLVE::MissionRules
