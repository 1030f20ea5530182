#pragma once
// Texts, template and sprite paths of the store page, its rows, the
// quantity popup and the information popup.

#include <string_view>

namespace TOLVE::StoreTexts {

// The buy button's own look, while the balance covers a unit.
inline constexpr std::string_view kBuySprite = "sprites/ui/btn_primary";

inline constexpr std::string_view kRowTemplate = "templates/rows/StoreItem";
// Followed by the row id.
inline constexpr std::string_view kIconPrefix = "sprites/store/";

// Before the amount one unit gives ("x500") and after the quantity chosen
// in the quantity popup ("3 pcs").
inline constexpr std::string_view kCountPrefix = "x";
inline constexpr std::string_view kCountSuffix = " pcs";

// A video row: {0} purchases made today, {1} the daily maximum.
inline constexpr std::string_view kVideoFormat = "Today {0}/{1}";
// The quantity popup: {0} the row's name, {1} the total price, {2} the name
// of the price's currency.
inline constexpr std::string_view kBuyFormat = "Buy {0} for {1} {2}?";
inline constexpr std::string_view kDailyLimitMessage = "That is all the store gives away today. Come back tomorrow!";

// ---- What the currencies sold are for ---------------------------------------------
inline constexpr std::string_view kXianyuanshiDescription =
    "A crystal of immortal essence, the most precious coin of the cultivation world. The store takes it for "
    "most of its goods.";
inline constexpr std::string_view kLingshiDescription =
    "Stones full of spiritual energy. Break-throughs, companions, spirit veins and trips all cost them.";
inline constexpr std::string_view kRerollDescription =
    "A pill that washes the marrow and reshapes your fate: each one re-rolls your attributes once.";
inline constexpr std::string_view kFurnaceMaterialDescription =
    "Fire-hardened stone that the alchemy furnace needs to rise to its next level.";
inline constexpr std::string_view kFurnaceFireDescription =
    "A flame that never goes out. With the fire lit, a brew in the alchemy furnace never fails outright.";
inline constexpr std::string_view kHuntTokenDescription =
    "A token of the treasure hunt: every token is one search for hidden treasures.";
inline constexpr std::string_view kStoreGoodDescription =
    "Dew gathered at dawn on the immortal peaks. The alchemy furnace needs it for its pills.";
// Any other currency.
inline constexpr std::string_view kDefaultDescription = "A useful thing on the long road of cultivation.";

}  // namespace TOLVE::StoreTexts
