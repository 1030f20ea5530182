#pragma once
// Texts of the bonus offers: auto-cultivation, the tap multiplier and the
// flying treasure.

#include <string_view>

namespace TOLVE::BonusTexts {

// ---- Auto-cultivation -------------------------------------------------------------
// The offer: {0} the time granted ("5 min", "90 s").
inline constexpr std::string_view kAutoClickOfferFormat = "Watch a short video and your cultivator taps by itself for {0}.";
// {0} whole minutes; {0} seconds.
inline constexpr std::string_view kMinutesFormat = "{0} min";
inline constexpr std::string_view kSecondsFormat = "{0} s";

// ---- Tap multiplier -----------------------------------------------------------------
// Both carry the multiplier after one more video ({0}); at the highest
// multiplier, that multiplier.
inline constexpr std::string_view kDoubleLevelNextFormat = "x{0}";
inline constexpr std::string_view kDoubleLevelCurrentFormat = "Every tap gives {0} times the experience";

// ---- Flying treasure ----------------------------------------------------------------
// After the amounts on the panel.
inline constexpr std::string_view kExpSuffix = " Exp";
inline constexpr std::string_view kLingshiSuffix = " Spirit Stones";
// The reward popup: prefix, experience, separator, spirit stones, suffix:
// "You caught the flying treasure: 600 Exp and 100 Spirit Stones".
inline constexpr std::string_view kRewardPrefix = "You caught the flying treasure: ";
inline constexpr std::string_view kRewardSeparator = " Exp and ";

}  // namespace TOLVE::BonusTexts
