#pragma once
// Texts and names of the attribute panel and its rows.

#include <string_view>

namespace TOLVE::AttributeTexts {

// The row template, built once per attribute under the panel's list.
inline constexpr std::string_view kRowTemplate = "templates/rows/AttributeItem";

// The row's first line: prefix, the attribute's name, first separator, the
// grade, second separator, the value, suffix:
// "<b>Talent</b>   Good · 45" with the value in gold.
inline constexpr std::string_view kAttributePrefix = "<b>";
inline constexpr std::string_view kFirstSeparator = "</b>   ";
inline constexpr std::string_view kSecondSeparator = " \u00b7 <color=#f2c95b>";
inline constexpr std::string_view kSuffix = "</color>";
// The row's second line: prefix, the grade, the second separator, the tier
// name, the suffix: "Good · Rare" with the tier in gold.
inline constexpr std::string_view kNamePrefix = "";

// Between two lines of the tip text.
inline constexpr std::string_view kTipSeparator = "\n";

// The re-roll pill cost: {0} the pills held, {1} the pills a re-roll takes.
inline constexpr std::string_view kRerollCostFormat = "{0}/{1}";
// The spirit stones the locks add: {0} the amount.
inline constexpr std::string_view kLingshiCostFormat = "{0}";

// The re-roll button's look while it can be paid.
inline constexpr std::string_view kRerollSprite = "sprites/ui/btn_primary";
// A re-roll with every attribute locked.
inline constexpr std::string_view kAllLockedToast = "Unlock an attribute to re-roll";

}  // namespace TOLVE::AttributeTexts
