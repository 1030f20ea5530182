#pragma once
// Texts, sprite paths and template names of the trade-run screen, its rows
// and its popups. The holdings screens share the money-unit suffix and the
// not-enough-trade-money toast.

#include <array>
#include <string_view>

namespace TOLVE::PaoShangTexts {

// A market row's buy button, while the money and the hold take a unit.
inline constexpr std::string_view kBuySprite = "sprites/ui/btn_primary";

// ---- Trade screen ----------------------------------------------------------------
// {0} = years left.
inline constexpr std::string_view kYearsLeftFormat = "{0} years left";
// {0} = the permit balance; the start confirmation shows the same.
inline constexpr std::string_view kPermitFormat = "Permits: {0}";
// {0} = units carried, {1} = capacity.
inline constexpr std::string_view kCapacityFormat = "Hold {0} / {1}";
inline constexpr std::string_view kNoRunToast = "Start a trade run first";
// A start asked for while a run is going.
inline constexpr std::string_view kRunGoingToast = "Finish this trade run first";
inline constexpr std::string_view kNoCapacityToast = "Your hold is full";
inline constexpr std::string_view kNotTradedToast = "Nobody here buys that this year";

// Row templates.
inline constexpr std::string_view kMarketRowTemplate = "templates/rows/PaoShangItem";
inline constexpr std::string_view kCargoRowTemplate = "templates/rows/PaoShangGeted";
// The rules panel, opened from the trade screen.
inline constexpr std::string_view kRuleScreen = "PaoShangRuleUI";

// Icons of market and cargo rows, followed by the goods id.
inline constexpr std::string_view kMarketIconPrefix = "sprites/paoshang/";
inline constexpr std::string_view kCargoIconPrefix = "sprites/paoshang/";

// After a price in trade money (cargo rows, start stake, holdings).
inline constexpr std::string_view kMoneySuffix = " Yuanbao";

// The colour of a market row's price and tag by its price band:
// opening + style + separator + text + closing.
inline constexpr std::string_view kStyleOpening = "<color=";
inline constexpr std::string_view kStyleSeparator = ">";
inline constexpr std::string_view kPriceClosing = "</color>";
inline constexpr std::string_view kTagClosing = "</color>";
// Styles 1 to 5 (ultra-low to ultra-high) and the default for any other tag:
// cheap goods in jade, dear goods in gold and cinnabar.
inline constexpr std::string_view kStyleUltraLow = "#5ff2b0";
inline constexpr std::string_view kStyleLow = "#8ee3c8";
inline constexpr std::string_view kStyleNormal = "#f6f0e1";
inline constexpr std::string_view kStyleHigh = "#f2c95b";
inline constexpr std::string_view kStyleUltraHigh = "#ff7a6b";
inline constexpr std::string_view kStyleDefault = "#b9b0e6";

// ---- Popups -------------------------------------------------------------------------
// {0} = units the next capacity purchase adds.
inline constexpr std::string_view kCapacityStepFormat = "+{0} hold space";
// {0} = goods name, {1} = total price.
inline constexpr std::string_view kBuyFormat = "Buy {0} for {1} Yuanbao";
inline constexpr std::string_view kSellFormat = "Sell {0} for {1} Yuanbao";
// After the chosen count of the buy and sell popups.
inline constexpr std::string_view kCountSuffix = " pcs";
// Capacity purchase and holdings purchase.
inline constexpr std::string_view kNotEnoughMoneyToast = "Not enough Yuanbao";

}  // namespace TOLVE::PaoShangTexts
