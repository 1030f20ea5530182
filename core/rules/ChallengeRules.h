#pragma once
// Duels: a ladder of opponents, the rows of ChallengeConfig beaten in table
// order. PlayerInfo::challengeIndex counts the opponents beaten, which is
// also the table index of the next one. The first win over an opponent pays
// its reward, as listed or multiplied after a rewarded video, and moves the
// ladder on; a win over an opponent already beaten pays nothing.
//
// A duel is a race. Both sides begin with the opponent's hit points; each
// tap of the player takes the click experience off the opponent, and every
// clickDelay seconds the opponent takes its attack off the player. The
// first side brought to zero or below loses. DataController::ChallengeRunning
// is set while a duel is fought.

#include <cstdint>

#include "core/amount/Currency.h"
#include "core/amount/Number.h"
#include "core/config/ConfigRecords.h"
#include "core/rules/RuleResult.h"

namespace TOLVE::ChallengeRules {

// Below this share of the hit points the player's side is low on health.
inline constexpr float kLowHealthRatio = 0.2f;

// The opponent's position in GlobalConfig::ChallengeConfig: the record
// itself or, for a copy of one, the first row with its id; -1 when the
// table does not hold it.
std::int32_t IndexOf(const ChallengeData& opponent);

enum class Standing : std::uint8_t { Locked, Open, Beaten };
// An opponent at table index i: beaten below the ladder, open at it,
// locked above it.
Standing StandingOf(std::int32_t index);

// A win over this opponent would be its first: it pays the reward.
bool IsFirstWin(const ChallengeData& opponent);

// What a won duel earns, decided when the duel is won: the first win over
// an opponent earns its reward, once; a win over an opponent already beaten
// earns nothing.
struct Victory {
  std::int32_t index = -1;  // the opponent's table index
  ChallengeData opponent;
  bool firstWin = false;
  bool rewarded = false;  // the reward has been taken
};
Victory VictoryOver(const ChallengeData& opponent);

struct RewardResult {
  RuleResult result;
  Currency granted = Currency();  // what was added
};
// The reward of a first win (no floating notice): the ladder moves on past
// the opponent (never back, should it have moved further meanwhile) and the
// opponent is marked as beaten. Refuses with AlreadyDone when the victory
// earns nothing or has been rewarded, and with Invalid for an opponent the
// table does not hold; a refusal changes nothing.
RewardResult TakeReward(Victory& victory);
// The same, the reward multiplied by a video factor drawn from 3 to 10.
RewardResult TakeVideoReward(Victory& victory);

// One duel against an opponent.
class Duel {
 public:
  // The two sides of a duel.
  static constexpr std::int32_t kPlayer = 0;
  static constexpr std::int32_t kOpponent = 1;

  Duel() = default;
  // Ready: both sides at the opponent's hit points, no duel running.
  explicit Duel(const ChallengeData& opponent);

  // The duel begins (once); false when it had begun already or another is
  // running.
  bool Begin();
  bool Running() const;
  // The duel is over (a hit that ends it does this itself).
  void End();

  // The power the player's side shows (the base click experience) and what
  // a tap deals now (the click experience, bonuses included).
  static Number PlayerPower();
  static Number PlayerDamage();
  // What each opponent hit deals: its attack as a plain amount.
  Number OpponentDamage() const;
  float OpponentDelay() const { return opponent_.clickDelay; }

  struct Hit {
    bool counted = false;  // a hit outside a running duel, or on no side, is ignored
    float ratio = 1.f;     // the side's hit points as a share of the full, within 0 .. 1
    bool ended = false;    // the hit brought the side to zero or below: the duel is over
    bool won = false;      // ended by the opponent's fall
    bool lowHealth = false;  // the player's side, still standing, below kLowHealthRatio
  };
  // A hit on `side` of `damage`.
  Hit ApplyHit(std::int32_t side, const Number& damage);

  const ChallengeData& Opponent() const { return opponent_; }
  Number playerHp;
  Number opponentHp;

 private:
  ChallengeData opponent_;
  bool begun_ = false;
};

}  // namespace TOLVE::ChallengeRules
