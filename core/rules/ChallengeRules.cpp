/*
 * Keeps the ladder of opponents, tracks the hit points of a duel and pays the reward for a win. A
 * Duel is built, begun and then fed hits until one of them ends it. VictoryOver records the
 * opponent's index and whether the win is a first one, and TakeReward or TakeVideoReward pays from
 * that record through Grant. The running flag is shared through DataController, while begun_
 * belongs to a single Duel and keeps it from starting twice.
 */
#include "core/rules/ChallengeRules.h"

#include <algorithm>
#include <cmath>

#include "core/config/GlobalConfig.h"
#include "core/rules/VideoBonus.h"
#include "core/state/DataController.h"

namespace TOLVE::ChallengeRules {

namespace {

RuleResult CheckReward(const Victory& victory) {
  // This test comes first because VictoryOver leaves firstWin false for an opponent without a row,
  // which would otherwise be refused as AlreadyDone.
  if (victory.index < 0) return RuleResult::Refused(RuleRefusal::Invalid);
  if (!victory.firstWin || victory.rewarded) return RuleResult::Refused(RuleRefusal::AlreadyDone);
  return RuleResult::Done();
}

RewardResult Grant(Victory& victory, std::int32_t factor) {
  // Marks this Victory as paid, so a second take with the same object is refused by CheckReward.
  victory.rewarded = true;
  PlayerInfo& player = DataController::Player;
  // A win at index 4 moves the ladder to 5; if it already stands at 7 it stays there, and the
  // opponent is not marked again. The reward is added in both cases.
  if (player.challengeIndex < victory.index + 1) {
    player.challengeIndex = victory.index + 1;
    DataController::MarkObtained(victory.opponent.id, RewardType::challenge);
  }
  const Currency& reward = victory.opponent.reward;
  const Currency granted(reward.currency, factor == 1 ? reward.count : Number::MultiplyInt(reward.count, factor));
  DataController::Add(granted, PopupType::None);
  return {RuleResult::Done(), granted};
}

}  // namespace

std::int32_t IndexOf(const ChallengeData& opponent) {
  const auto& table = GlobalConfig::ChallengeConfig;
  for (std::size_t i = 0; i < table.size(); ++i) {
    // Comparing addresses first lets a row of the table find its own position even when another
    // row has the same id.
    if (&table[i] == &opponent) return static_cast<std::int32_t>(i);
  }
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (table[i].id == opponent.id) return static_cast<std::int32_t>(i);
  }
  return -1;
}

Standing StandingOf(std::int32_t index) {
  const std::int32_t ladder = DataController::Player.challengeIndex;
  if (ladder < index) return Standing::Locked;
  return index < ladder ? Standing::Beaten : Standing::Open;
}

bool IsFirstWin(const ChallengeData& opponent) {
  const std::int32_t index = IndexOf(opponent);
  return index >= 0 && index >= DataController::Player.challengeIndex;
}

Victory VictoryOver(const ChallengeData& opponent) {
  Victory victory;
  victory.index = IndexOf(opponent);
  victory.opponent = opponent;
  victory.firstWin = IsFirstWin(opponent);
  return victory;
}

RewardResult TakeReward(Victory& victory) {
  const RuleResult check = CheckReward(victory);
  if (!check) return {check};
  return Grant(victory, 1);
}

RewardResult TakeVideoReward(Victory& victory) {
  const RuleResult check = CheckReward(victory);
  if (!check) return {check};
  return Grant(victory, VideoBonus::DrawFactor());
}

// ---- Duel ---------------------------------------------------------------------------

Duel::Duel(const ChallengeData& opponent)
    : playerHp(opponent.hp.rawValue), opponentHp(opponent.hp.rawValue), opponent_(opponent) {
  // Clears the shared flag, so one left set by an earlier duel does not make Begin fail.
  DataController::ChallengeRunning = false;
}

bool Duel::Begin() {
  if (begun_ || DataController::ChallengeRunning) return false;
  begun_ = true;
  DataController::ChallengeRunning = true;
  return true;
}

bool Duel::Running() const { return DataController::ChallengeRunning; }

void Duel::End() { DataController::ChallengeRunning = false; }

Number Duel::PlayerPower() { return DataController::GetBaseClickExp(); }

Number Duel::PlayerDamage() { return DataController::GetClickExp(); }

Number Duel::OpponentDamage() const { return Number(opponent_.attack.rawValue); }

Duel::Hit Duel::ApplyHit(std::int32_t side, const Number& damage) {
  Hit hit;
  if (!Running() || (side != kPlayer && side != kOpponent)) return hit;
  hit.counted = true;
  // This has to be a reference: the subtraction must change the side's stored hit points, not a
  // copy.
  Number& hp = side == kOpponent ? opponentHp : playerHp;
  hp = hp - damage;

  const float full = static_cast<float>(opponent_.hp.rawValue);
  // Both sides start with the opponent's hit points, so one full value serves for either. A full
  // of 0 gives a ratio of 0, which ends the duel at the first counted hit.
  const float ratio = full > 0 ? static_cast<float>(hp.rawValue) / full : 0.0f;
  // std::clamp would let a NaN through, because comparisons with it are false, so it is turned
  // into 0 first.
  hit.ratio = std::isnan(ratio) ? 0.0f : std::clamp(ratio, 0.0f, 1.0f);
  if (hit.ratio <= 0) {
    hit.ended = true;
    hit.won = side == kOpponent;
    DataController::ChallengeRunning = false;
    return hit;
  }
  // With a full of 100, a player left with 15 has a ratio of 0.15 and is low on health; one left
  // with 30 is not.
  hit.lowHealth = side == kPlayer && hit.ratio < kLowHealthRatio;
  return hit;
}

}  // namespace TOLVE::ChallengeRules
