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
// Shown at start-up when the save could be read but cannot be written.
inline constexpr std::string_view kSaveReadOnly =
    "Your save can be read but not written, so progress will not be kept this time.";
// Shown (and printed) when another copy of the game is playing on this save.
inline constexpr std::string_view kAlreadyRunning = "The game is already running on this save.";
// Toasts while playing: saving failed, and saving works again after that.
inline constexpr std::string_view kSavingStopped =
    "Saving stopped working. The game keeps trying; please don't close it yet.";
inline constexpr std::string_view kSavingWorksAgain = "Saving works again. Your progress is safe.";

}  // namespace TOLVE::StateTexts
