#pragma once
// Texts and template paths of the secret-realm page and its realm rows.

#include <string_view>

namespace TOLVE::MiJingTexts {

// The enter button's own look, while a ticket and the price are there.
inline constexpr std::string_view kEnterSprite = "sprites/ui/btn_primary";

inline constexpr std::string_view kRowTemplate = "templates/rows/MiJingItem";

// The wait for the next ticket: {0} hours, {1} minutes, {2} seconds, each
// of at least two digits ("00:19:59").
inline constexpr std::string_view kCountdownFormat = "{0}:{1}:{2}";

// Ends each reward of a realm's reward list: one reward a line.
inline constexpr std::string_view kLineEnd = "\n";

inline constexpr std::string_view kNoTicketMessage = "No entry tickets left. Wait for the next one.";
inline constexpr std::string_view kFailedMessage = "The realm's guardians drove you out. Nothing found this time.";

}  // namespace TOLVE::MiJingTexts
