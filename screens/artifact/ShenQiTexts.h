#pragma once
// Texts and asset names of the artifact panel and its rows (the texts the
// vein and artifact rows share are in screens/common/OwnedRow.h).

#include <string_view>

namespace TOLVE::ShenQiTexts {

inline constexpr std::string_view kRowTemplate = "templates/rows/ShenQiItem";
// Followed by the artifact id.
inline constexpr std::string_view kIconPrefix = "sprites/shenqi/";
// A tap bonus: {0} whole percent.
inline constexpr std::string_view kBonusFormat = "+{0}%";
// The price in the artifact's material: {0} the balance, {1} the price.
inline constexpr std::string_view kPriceFormat = "{0}/{1}";

}  // namespace TOLVE::ShenQiTexts
