#pragma once
// Texts and timing of the story dialog and the first-run narration.

#include <string_view>

namespace TOLVE::StoryTexts {

// The name over the lines of the second speaker, the spirit in the jade
// pendant (the player's own name is the one the dialog template holds).
inline constexpr std::string_view kSpiritName = "Jade Spirit";

// Typing speeds, in visible characters a second.
inline constexpr float kDialogCharsPerSecond = 15.0f;
inline constexpr float kNarrationSecondsPerChar = 0.125f;  // 8 a second

}  // namespace TOLVE::StoryTexts
