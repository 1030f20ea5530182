#pragma once
// Wandering trips: the player picks 1, 10 or 100 rounds (saved per trip),
// pays the trip's cost times the rounds at once and sets out; the feature
// timers then pay the rewards round by round (FeatureTimers.h) and may leave
// an extra drop, claimed later as xianyuanshi.
//
// A trip opens once the balance of its unlock currency reaches the unlock
// amount (a realm level). A running trip cannot be started again.
//
// The first trip row takes part in the tutorial: reaching it at plot 4
// step 1 moves the story to step 2 (the row then points at its start
// button), and starting any trip at plot 4 step 2 begins plot 5.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/amount/Currency.h"
#include "core/amount/Number.h"
#include "core/config/ConfigRecords.h"
#include "core/rules/RuleResult.h"

namespace TOLVE::YunYouRules {

// The rounds the row offers; a saved choice that is none of them reads as
// the default.
inline constexpr std::array<std::int32_t, 3> kRoundChoices{1, 10, 100};
inline constexpr std::int32_t kDefaultRounds = 1;
// A round counts down from this many seconds, then pays on the next tick.
inline constexpr std::int32_t kRoundSeconds = 10;

// The save key of a trip's rounds choice.
std::string RoundsKey(std::string_view tripId);
bool IsOffered(std::int32_t rounds);

// What the trip's row shows.
struct Offer {
  bool found = false;  // the index names a trip (and its record)
  bool locked = false;
  bool running = false;
  std::int32_t rounds = kDefaultRounds;  // the saved choice, as offered
  Currency price;                        // cost x rounds
  std::vector<Currency> rewards;         // the listed rewards x rounds (without the Charm bonus)
  bool affordable = false;
  std::int32_t secondsLeft = 0;
  std::int32_t roundsLeft = 0;
  Number extraDrop;  // waiting to be claimed, in xianyuanshi
};

// The trip at that row of the wandering table.
Offer Query(std::size_t index);

// Saves the rounds choice of the trip; only an offered choice is taken.
RuleResult ChooseRounds(std::size_t index, std::int32_t rounds);

// Starts the trip with its saved rounds: pays cost x rounds, sets the trip
// running with its first round counting down, counts the daily wandering
// mission and moves the tutorial from plot 4 step 2 to plot 5.
RuleResult Start(std::size_t index);

struct ClaimResult {
  RuleResult result;
  Currency drop;  // the xianyuanshi paid
};

// Pays the trip's extra drop in xianyuanshi (with no floating notice) and
// empties it.
ClaimResult ClaimExtraDrop(std::size_t index);

// The first trip reached at plot 4 step 1 moves the story to step 2; true
// when it did (the row then points at its start button).
bool ReachFirstTrip(std::size_t index);

}  // namespace TOLVE::YunYouRules
