/*
 * Advances the timed features by one step per call, each tick walking a config table and its
 * record list side by side by index and stopping at the shorter one. Trips and training areas pay
 * through PayScaledRewards, which can run listeners, so they update their countdown or hit points
 * first and pay from copied rewards. Secret realms only refill tickets and raise nothing.
 */
#include "core/rules/FeatureTimers.h"

#include <climits>
#include <cstdint>
#include <vector>

#include "core/GameIds.h"
#include "core/config/GlobalConfig.h"
#include "core/rules/YunYouRules.h"
#include "core/state/DataController.h"
#include "core/state/GameRandom.h"

namespace TOLVE {

namespace {

// Multiplies in 64 bits and clamps, since 35791395 minutes already make 2147483700 seconds, more
// than an int32 holds.
std::int32_t CooldownSeconds(std::int32_t minutes) {
  const std::int64_t seconds = static_cast<std::int64_t>(minutes) * 60;
  if (seconds > INT32_MAX) return INT32_MAX;
  if (seconds < INT32_MIN) return INT32_MIN;
  return static_cast<std::int32_t>(seconds);
}

}  // namespace

// A balance of 250 gives 1 + 2 = 3, so rewards are tripled.
Number RewardFactor(std::string_view attributeId) {
  return Number::IntAdd(1, Number::DivideFloat(DataController::GetAmount(attributeId), 100.f));
}

void PayScaledRewards(const std::vector<Currency>& rewards, std::string_view attributeId, PopupType source) {
  for (const Currency& reward : rewards) {
    DataController::Add(Currency(reward.currency, Number::Multiply(reward.count, RewardFactor(attributeId))), source);
  }
}

void TickYunYou() {
  // Sizes are read again before every index: a listener may change the lists.
  for (std::size_t i = 0; i < GlobalConfig::YunYouConfig.size() && i < DataController::YunYouRecords.size(); ++i) {
    YunYouTime& trip = DataController::YunYouRecords[i];
    if (!trip.running) continue;
    if (trip.secondsLeft >= 1) {
      --trip.secondsLeft;
      continue;
    }
    // The round being paid still counts in roundsLeft, so 1 means this is the last one and the
    // trip stops.
    if (trip.roundsLeft >= 2) {
      --trip.roundsLeft;
      trip.secondsLeft = YunYouRules::kRoundSeconds;
    } else {
      trip.running = false;
    }
    // Copies: paying raises events whose listeners may change the tables or
    // the records.
    const YunYouData row = GlobalConfig::YunYouConfig[i];
    PayScaledRewards(row.rewards, Ids::kMeili, PopupType::YunYou);

    // A drop chance of 0 never pays, even on a draw of exactly 0.
    const float draw = GameRandom::Value();
    if (row.extraDropProbility > 0.f && draw <= row.extraDropProbility && i < DataController::YunYouRecords.size()) {
      // Looked up afresh because a listener of the payment may have moved the list's storage,
      // leaving trip dangling.
      YunYouTime& paid = DataController::YunYouRecords[i];
      paid.extraDrop = Number::Add(paid.extraDrop, row.extraDropReward.count);
    }
    DataController::YunYouChanged.Raise();
  }
}

void TickLiLian() {
  for (std::size_t i = 0; i < GlobalConfig::LiLianConfig.size() && i < DataController::LiLianRecords.size(); ++i) {
    LiLianAttack& area = DataController::LiLianRecords[i];
    if (!area.IsAutoFight()) continue;
    area.enemyHp = Number::SubtractInt(area.enemyHp, 1);
    if (area.enemyHp.rawValue <= 0) {
      area.enemyHp = area.enemy.hp;
      const std::vector<Currency> rewards = area.enemy.rewards;
      PayScaledRewards(rewards, Ids::kJiyuan, PopupType::LiLian);
    }
    DataController::LiLianChanged.Raise();
  }
}

void TickMiJing() {
  for (std::size_t i = 0; i < GlobalConfig::MiJingConfig.size() && i < DataController::MiJingRecords.size(); ++i) {
    MiJingTime& realm = DataController::MiJingRecords[i];
    const MiJingData& row = GlobalConfig::MiJingConfig[i];
    if (realm.tickets < row.maxCount && realm.cooldownSeconds >= 1) --realm.cooldownSeconds;
    // Runs in the same tick as the countdown, so a cooldown of 1 gives its ticket now and one
    // minute lasts 60 ticks; at full tickets the cooldown stands still.
    if (realm.cooldownSeconds <= 0 && realm.tickets < row.maxCount) {
      ++realm.tickets;
      realm.cooldownSeconds = CooldownSeconds(row.cooldownMintue);
    }
  }
}

}  // namespace TOLVE
