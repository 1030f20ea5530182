#pragma once
// Texts of the alchemy furnace.

#include <string_view>

namespace TOLVE::LianDanTexts {

// {0} the chance of a success, in percent.
inline constexpr std::string_view kProbailityFormat = "Success {0}%";
// {0} the chance of a perfect pill, in percent (Qi Sense included).
inline constexpr std::string_view kBestProbailityFormat = "Perfect {0}%";
// The upgrade's furnace stones: {0} held, {1} needed.
inline constexpr std::string_view kUpgradeCostFormat = "{0}/{1}";
// {0} the pill brewed at this level.
inline constexpr std::string_view kDanNameFormat = "{0}";
// {0} the pills of one brew.
inline constexpr std::string_view kDanCountFormat = "x{0}";
// A brew cost: {0} held, {1} needed.
inline constexpr std::string_view kCostFormat = "{0}/{1}";
// The experience of a normal and of a perfect pill: {0} the pill, {1} the
// experience.
inline constexpr std::string_view kAddExpFormat = "{0}: +{1} Exp";
inline constexpr std::string_view kAddBestExpFormat = "Perfect {0}: +{1} Exp";
// {0} the pill fire held.
inline constexpr std::string_view kFireFormat = "Pill Fire ({0})";

// The toast of a brew that failed.
inline constexpr std::string_view kBrewFailed = "The pill crumbled to ash.";

// The looks of the brew and upgrade buttons while their prices are covered.
inline constexpr std::string_view kBrewSprite = "sprites/ui/btn_primary";
inline constexpr std::string_view kUpgradeSprite = "sprites/ui/btn_secondary";

// Decimals shown in the success chance.
inline constexpr int kPercentDecimals = 1;

}  // namespace TOLVE::LianDanTexts
