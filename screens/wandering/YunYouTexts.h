#pragma once
// Texts and template paths of the wandering page and its trip rows.

#include <string_view>

namespace TOLVE::YunYouTexts {

inline constexpr std::string_view kRowTemplate = "templates/rows/YunYouItem";
// The start button's own look, while the stones cover the rounds.
inline constexpr std::string_view kStartSprite = "sprites/ui/btn_primary";

// Between two rewards of a trip: "Spirit Stones x24, Exp x100". The trailing
// separator after the last reward is cut off again.
inline constexpr std::string_view kListSeparator = ", ";

// While a trip runs: {0} the seconds until the current round pays, and
// {0} the rounds still to pay, this one included.
inline constexpr std::string_view kSecondsLeftFormat = "Next in {0} s";
inline constexpr std::string_view kRoundsLeftFormat = "Rounds left: {0}";

// The reward popup of a claimed extra drop: the reward prefix of the offline
// earnings, the amount, this joining text and the currency's name
// ("You gathered 3 Xianyuanshi").
inline constexpr std::string_view kAmountNameJoining = " ";

}  // namespace TOLVE::YunYouTexts
