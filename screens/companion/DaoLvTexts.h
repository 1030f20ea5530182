#pragma once
// Texts and asset names of the companion screen and its cards.

#include <string_view>

namespace TOLVE::DaoLvTexts {

inline constexpr std::string_view kCardTemplate = "templates/rows/DaoLvItem";

// The level on a card: {0} the level, {1} the last level: "12/100".
inline constexpr std::string_view kLevelFormat = "{0}/{1}";
// The experience a second of a card: {0} the amount.
inline constexpr std::string_view kIncomeFormat = "+{0} Exp/s";
// After the upgrade price on a card (the currency's icon stands before it).
inline constexpr std::string_view kPriceSuffix = "";
// A locked card: {0} the other companion's name, {1} the level it must reach.
inline constexpr std::string_view kLockFormat = "Unlocks when {0} reaches Lv {1}";
// The reward popup of a level or star milestone: {0} the bonus in percent.
inline constexpr std::string_view kClickBonusFormat = "Tap bonus +{0}%";
inline constexpr std::string_view kAllStarsToast = "All five stars already shine";

}  // namespace TOLVE::DaoLvTexts
