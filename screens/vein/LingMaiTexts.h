#pragma once
// Texts and asset names of the spirit-vein panel and its rows (the texts
// the vein and artifact rows share are in screens/common/OwnedRow.h).

#include <string_view>

namespace TOLVE::LingMaiTexts {

inline constexpr std::string_view kRowTemplate = "templates/rows/LingMaiItem";
// Followed by the vein id.
inline constexpr std::string_view kIconPrefix = "sprites/lingmai/";
// Experience a second: {0} the amount.
inline constexpr std::string_view kIncomeFormat = "{0} Exp/s";
// The price: {0} the amount.
inline constexpr std::string_view kPriceFormat = "{0}";
// A vein the player's realm has not reached: {0} the realm's name.
inline constexpr std::string_view kLockFormat = "Opens at {0}";

}  // namespace TOLVE::LingMaiTexts
