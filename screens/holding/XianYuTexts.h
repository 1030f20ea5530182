#pragma once
// Texts, sprite paths and template names of the holdings shop and the
// owned-holdings list. The money-unit suffix and the not-enough-trade-money
// toast are the trade run's (screens/traderun/PaoShangTexts.h).

#include <string_view>

namespace TOLVE::XianYuTexts {

// Followed by the holding id; both row kinds use it.
inline constexpr std::string_view kIconPrefix = "sprites/xianyu/";
inline constexpr std::string_view kShopRowTemplate = "templates/rows/XianYuItem";
inline constexpr std::string_view kOwnedRowTemplate = "templates/rows/XianYuGetedItem";

// The shop row's button.
inline constexpr std::string_view kBuyLabel = "Buy";
inline constexpr std::string_view kUpgradeLabel = "Upgrade";
// {0} = name, {1} = level.
inline constexpr std::string_view kNameLevelFormat = "{0}  Lv {1}";
// {0} = spirit stones a second (income now and after the next purchase).
inline constexpr std::string_view kIncomeFormat = "+{0}/s";
// {0} = the price in trade money.
inline constexpr std::string_view kPriceFormat = "{0} Yuanbao";
// {0} = the holding's name.
inline constexpr std::string_view kAcquiredFormat = "{0} is yours!";

// The owned-holdings list: {0} = level.
inline constexpr std::string_view kOwnedLevelFormat = "Lv {0}";
inline constexpr std::string_view kNotOwned = "Not owned";
// {0} = spirit stones a second.
inline constexpr std::string_view kOwnedIncomeFormat = "{0} Spirit Stones/s";

}  // namespace TOLVE::XianYuTexts
