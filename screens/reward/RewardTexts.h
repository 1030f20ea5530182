#pragma once
// Texts and sprite paths of the reward popup and the offline earnings.

#include <string_view>

namespace TOLVE::RewardTexts {

// ---- Reward popup -------------------------------------------------------------
inline constexpr std::string_view kDefaultIcon = "sprites/ui/reward_default";
// Followed by the row id.
inline constexpr std::string_view kGongFaIconPrefix = "sprites/gongfa/";
inline constexpr std::string_view kShenQiIconPrefix = "sprites/shenqi/";
inline constexpr std::string_view kLingMaiIconPrefix = "sprites/lingmai/";
// Before the companion's line in the speech bubble.
inline constexpr std::string_view kCompanionLinePrefix = "";

// The text of a spirit-stone reward (duel rewards, the main quest): {0} the
// amount.
inline constexpr std::string_view kRewardContentFormat = "{0} Spirit Stones";

// ---- Offline earnings -----------------------------------------------------------
// {0} whole hours, {1} the remaining minutes.
inline constexpr std::string_view kDurationFormat = "You were away for {0} h {1} min";
// {0} the amount offered.
inline constexpr std::string_view kExpFormat = "{0}";
inline constexpr std::string_view kLingshiFormat = "{0}";
// The text of the reward popup: prefix, amount, unit (joining text, amount,
// unit): "You gathered 10800 Exp and 1350 Spirit Stones".
inline constexpr std::string_view kRewardPrefix = "You gathered ";
inline constexpr std::string_view kExpUnit = " Exp";
inline constexpr std::string_view kLingshiUnit = " Spirit Stones";
inline constexpr std::string_view kJoining = " and ";

}  // namespace TOLVE::RewardTexts
