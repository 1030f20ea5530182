#pragma once
// Texts and names of the main screen.

#include <array>
#include <string_view>

namespace TOLVE::MainScreenTexts {

// Before the realm level: "Lv 12".
inline constexpr std::string_view kLevelPrefix = "Lv ";
// The break-through box: {0} the level now, {1} the next.
inline constexpr std::string_view kUpgradeLevelFormat = "Lv {0}  \u2192  Lv {1}";
// {0} the base experience of a tap (its caption is in the screen's template).
inline constexpr std::string_view kBaseExpFormat = "{0}";
// The five attribute lines: {0} the grade, {1} the value.
inline constexpr std::string_view kTianfuFormat = "Talent\n<color=#8ee3c8><b>{1}</b></color>  {0}";
inline constexpr std::string_view kJiyuanFormat = "Fortune\n<color=#8ee3c8><b>{1}</b></color>  {0}";
inline constexpr std::string_view kMeiliFormat = "Charm\n<color=#8ee3c8><b>{1}</b></color>  {0}";
inline constexpr std::string_view kQiganFormat = "Qi Sense\n<color=#8ee3c8><b>{1}</b></color>  {0}";
inline constexpr std::string_view kLinggenFormat = "Spirit Root\n<color=#8ee3c8><b>{1}</b></color>  {0}";
// {0} the year of play.
inline constexpr std::string_view kYearFormat = "Year {0}";
// After the month's number.
inline constexpr std::string_view kMonthSuffix = " / 12";
// The auto-click time left: {0} minutes, {1} seconds.
inline constexpr std::string_view kAutoClickTimerFormat = "{0}m {1}s";

}  // namespace TOLVE::MainScreenTexts

namespace TOLVE::MainScreenAssets {

// The portrait of one obtained companion in the strip: its first child holds
// the image.
inline constexpr std::string_view kCompanionIconTemplate = "templates/icons/CompanionIcon";

}  // namespace TOLVE::MainScreenAssets
