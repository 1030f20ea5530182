#pragma once
// Texts and asset names of the technique panel and its rows.

#include <string_view>

namespace TOLVE::GongFaTexts {

inline constexpr std::string_view kRowTemplate = "templates/rows/GongFaItem";
// Followed by the technique id.
inline constexpr std::string_view kIconPrefix = "sprites/gongfa/";
// {0} the tap bonus in percent.
inline constexpr std::string_view kDescFormat = "Tap bonus +{0}%";
// {0} videos watched, {1} videos needed.
inline constexpr std::string_view kVideoCountFormat = "{0}/{1}";
inline constexpr std::string_view kLockedText = "Learn the technique above first";

}  // namespace TOLVE::GongFaTexts
