#pragma once
// Texts, template and sprite paths of the treasure hunt.

#include <string_view>

namespace TOLVE::XunBaoTexts {

inline constexpr std::string_view kRowTemplate = "templates/rows/XunBaoItem";
// Followed by the prize's id.
inline constexpr std::string_view kIconPrefix = "sprites/xunbao/";

// Before the token balance.
inline constexpr std::string_view kTokenPrefix = "Hunt Tokens: ";
// A drawn prize's amount: {0} the amount.
inline constexpr std::string_view kCountFormat = "x{0}";

}  // namespace TOLVE::XunBaoTexts
