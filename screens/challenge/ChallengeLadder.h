#pragma once
// The duel ladder: the opponents of ChallengeConfig in table order, beaten
// one after the other. PlayerInfo::challengeIndex counts the opponents
// beaten, which is also the table index of the next one.

#include <cstdint>

#include "core/config/ConfigRecords.h"

namespace TOLVE::ChallengeLadder {

// The opponent's position in GlobalConfig::ChallengeConfig: the record
// itself or, for a copy of one, the first row with its id; -1 when the
// table does not hold it.
std::int32_t IndexOf(const ChallengeData& opponent);

// The ladder step of a first win over the opponent at table index i: the
// ladder moves on to i + 1 (it never moves back) and the opponent is marked
// as obtained.
void Advance(std::int32_t index, const ChallengeData& opponent);

}  // namespace TOLVE::ChallengeLadder
