#pragma once
// Texts and names of the missions panel and its rows.

#include <string_view>

namespace TOLVE::MissionTexts {

// The row template, built once per mission under the panel's list.
inline constexpr std::string_view kRowTemplate = "templates/rows/MissionItem";
// Today's progress: {0} the counter today, {1} the target.
inline constexpr std::string_view kProgressFormat = "{0}/{1}";

}  // namespace TOLVE::MissionTexts
