#pragma once
// Texts and template paths of the training page, its area rows and the
// enemy list.

#include <string_view>

namespace TOLVE::LiLianTexts {

// The automatic-fight button's own look, while the balance covers its price.
inline constexpr std::string_view kBuyAutoSprite = "sprites/ui/btn_secondary";

inline constexpr std::string_view kAreaRowTemplate = "templates/rows/LiLianItem";
inline constexpr std::string_view kEnemyRowTemplate = "templates/rows/LiLianEnemyItem";

// Ends each reward of a kill-reward list: one reward a line.
inline constexpr std::string_view kLineEnd = "\n";

// An enemy of the list that cannot be chosen yet: {0} the enemy whose
// automatic fight has to be bought first.
inline constexpr std::string_view kEnemyLockFormat = "Auto-fight {0} first";

// After the not-enough toast, when automatic fight cannot be paid.
inline constexpr std::string_view kCannotBuyAutoMessage = "Auto-fight could not be bought";

}  // namespace TOLVE::LiLianTexts
