#pragma once
// Companions: obtained once, for their price or by a watched rewarded
// video, then levelled from 1 to 100 and starred up to five times.
//
// An obtained companion at level L gives incomeBase + incomeAdd x (L - 1)
// experience a second; the upgrade from L costs priceBase + priceAdd x L,
// paid in priceAdd's currency. The upgrade that reaches level 20 grants
// lv20AddClick, the one that reaches 100 grants star1AddClick and lights the
// first star; stars 2 to 5 come one video each with their own click bonus.
// The player's totals are PlayerInfo::daoLvSecondAddExp and daolvAddClick.
//
// A card may be locked until another companion (named by its unlock) has a
// stored level of at least unlock's amount; the other companion counts as
// level 0 until an upgrade has stored a level, though its own card shows 1.
// Every action on a locked card is refused.
//
// Every obtain, upgrade and star raises DataController::DaoLvChanged, which
// the cards and the main screen's portraits redraw on.

#include <cstdint>
#include <string>

#include "core/amount/Currency.h"
#include "core/amount/Number.h"
#include "core/config/ConfigRecords.h"
#include "core/rules/RuleResult.h"

namespace TOLVE::DaoLvRules {

// The level a companion starts at, and the last one; the upgrade from 99
// reaches it and lights the first star.
inline constexpr std::int32_t kFirstLevel = 1;
inline constexpr std::int32_t kMaxLevel = 100;
inline constexpr std::int32_t kMaxStars = 5;
// The level whose reaching grants lv20AddClick.
inline constexpr std::int32_t kBonusLevel = 20;

// What the card offers now.
enum class Action : std::uint8_t {
  Get,       // obtain for the price
  Video,     // obtain by watching a video
  Upgrade,   // the next level, for the price
  Star,      // the next star, by watching a video
  FullStar,  // all stars shine: nothing left
};

struct Card {
  bool locked = false;
  std::string lockedBy;        // the name of the companion the lock waits for
  std::int64_t lockLevel = 0;  // the stored level that companion must reach
  bool obtained = false;
  std::int32_t level = kFirstLevel;  // the stored level, kFirstLevel while none is stored
  std::int32_t stars = 0;
  Number income;  // experience a second now (0 while not obtained)
  Action action = Action::Get;
  // Get: the price of obtaining; once obtained: the upgrade from the level,
  // in priceAdd's currency (also shown at the last level); Video: none.
  Currency price;
  // The price of a Get or an Upgrade is covered now; true where nothing is
  // paid.
  bool affordable = true;
};

Card Query(const DaoLvData& companion);

// Obtains the companion for its price: marks it obtained, starts its
// income, pays, and counts the daily companion mission. A companion priced
// in videos is Invalid here.
RuleResult Obtain(const DaoLvData& companion);
// The same after a watched video, without paying; only for a companion
// priced in videos.
RuleResult ObtainByVideo(const DaoLvData& companion);

// An upgrade or a star, and the click bonus it granted (the reward popup
// shows it).
struct Grant {
  RuleResult result;
  bool bonusGranted = false;  // a milestone (or a star) added a click bonus
  float clickBonus = 0.f;     // the fraction added (0.05 = 5 %)
};

// One level up for the price: stores the level, adds incomeAdd to the
// income, grants the level-20 or level-100 bonus (and the first star),
// pays, and counts the daily companion mission. AtMaximum at the last level.
Grant Upgrade(const DaoLvData& companion);
// The next star after a watched video (at the last level only): stores it
// and adds its click bonus. AtMaximum once all stars shine. Not a mission.
Grant AddStar(const DaoLvData& companion);

}  // namespace TOLVE::DaoLvRules
