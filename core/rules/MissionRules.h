#pragma once
// Daily missions. Each mission watches one daily counter (counted by the
// features' own rules) and is complete when today's value reaches its
// target; a complete mission is claimed once a local day for its reward,
// under a flag kept with the mission id and today's date.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/config/ConfigRecords.h"
#include "core/rules/RuleResult.h"

namespace TOLVE::MissionRules {

// The key of a mission's claimed flag today.
std::string ClaimedKey(std::string_view missionId);

enum class State : std::uint8_t { Underway, Claimable, Claimed };

struct Progress {
  std::int32_t today = 0;  // today's counter
  State state = State::Underway;
};

Progress Query(const MissionData& mission);

// Marks today's claim and pays the reward. NotAvailable while today's
// counter is below the target; AlreadyDone once claimed today.
RuleResult Claim(const MissionData& mission);

}  // namespace TOLVE::MissionRules
