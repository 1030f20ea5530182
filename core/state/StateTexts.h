#pragma once
// Player-facing texts of the game state.

#include <array>
#include <string_view>

namespace TOLVE::StateTexts {

// The toast of a failed afford check; {0} = the currency's display name.
inline constexpr std::string_view kNotEnoughFormat = "Not enough {0}";

// Grade labels of an attribute value, lowest first (0-19, 20-39, 40-59,
// 60-79, 80 and above).
inline constexpr std::array<std::string_view, 5> kGradeLabels{"Poor", "Fair", "Good", "Great", "Superb"};

// Shown at start-up when the save file was damaged and set aside.
inline constexpr std::string_view kSaveMovedAside =
    "Your save file was damaged. It has been kept aside and a new journey begins.";
// Shown at start-up when no save file can be used at all.
inline constexpr std::string_view kSaveUnavailable =
    "Your progress cannot be saved on this device right now.";

}  // namespace TOLVE::StateTexts
