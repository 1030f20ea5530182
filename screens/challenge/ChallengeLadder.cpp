/*
 * Finds an opponent's place in the duel table and moves the player's position on after a win.
 */
#include "screens/challenge/ChallengeLadder.h"

#include "core/config/GlobalConfig.h"
#include "core/state/DataController.h"

namespace TOLVE::ChallengeLadder {

std::int32_t IndexOf(const ChallengeData& opponent) {
  const auto& table = GlobalConfig::ChallengeConfig;
  for (std::size_t i = 0; i < table.size(); ++i) {
    // Comparing addresses first gives the exact row even if two rows share an id.
    if (&table[i] == &opponent) return static_cast<std::int32_t>(i);
  }
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (table[i].id == opponent.id) return static_cast<std::int32_t>(i);
  }
  return -1;
}

void Advance(std::int32_t index, const ChallengeData& opponent) {
  PlayerInfo& player = DataController::Player;
  // With a position of 4, a win at index 4 moves it to 5 and marks the opponent; a win at index 2
  // compares 4 with 3 and changes nothing.
  if (player.challengeIndex < index + 1) {
    player.challengeIndex = index + 1;
    DataController::MarkObtained(opponent.id, RewardType::challenge);
  }
}

}  // namespace TOLVE::ChallengeLadder
