#pragma once
// Texts and templates of the break-through screens.

#include <string_view>

namespace TOLVE::BreakthroughTexts {

// One lightning strike of the break-through, built under the strike layer.
inline constexpr std::string_view kStrikeTemplate = "templates/effects/LevelUpStrike";
// The realm-reached screen's line: {0} the realm's name.
inline constexpr std::string_view kRealmReachedFormat = "You have reached\n{0}";

}  // namespace TOLVE::BreakthroughTexts
