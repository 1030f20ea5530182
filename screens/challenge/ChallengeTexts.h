#pragma once
// Texts, templates and sprite names of the duels: the opponent list, the
// duel screen and its projectiles, and the result screen.

#include <string_view>

#include "core/CommonTexts.h"
#include "core/controllers/ResourceManager.h"

namespace TOLVE::ChallengeTexts {

// ---- Templates --------------------------------------------------------------------
inline constexpr std::string_view kRowTemplate = "templates/rows/ChallengeListItem";
inline constexpr std::string_view kPlayerBulletTemplate = "templates/effects/ChallengeBulletPlayer";
inline constexpr std::string_view kBossBulletTemplate = "templates/effects/ChallengeBulletBoss";

// ---- Sprites ------------------------------------------------------------------------
// An opponent's pictures: sprites/challenge/<id><suffix>.
inline constexpr std::string_view kRowIconSuffix = Texts::kBlank;
inline constexpr std::string_view kPortraitSuffix = SpritePaths::kVariantSuffix;
// The icon that rides the opponent's health bar: prefix + id + suffix.
inline constexpr std::string_view kBarIconPrefix = SpritePaths::kChallengePrefix;
inline constexpr std::string_view kBarIconSuffix = "_bar";
// The row button's looks: an opponent to fight, an opponent beaten.
inline constexpr std::string_view kChallengeSprite = "sprites/ui/btn_challenge";
inline constexpr std::string_view kBeatenSprite = "sprites/ui/btn_done";

// ---- Texts ----------------------------------------------------------------------------
// {0} the opponent's attack.
inline constexpr std::string_view kListPowerFormat = "Power {0}";
// {0} a side's power in the duel: the player's base tap, the opponent's attack.
inline constexpr std::string_view kDuelPowerFormat = "Power {0}";
inline constexpr std::string_view kChallengeText = "Challenge";
inline constexpr std::string_view kBeatenText = "Beaten";
inline constexpr std::string_view kWinTitle = "Victory!";
inline constexpr std::string_view kLoseTitle = "Defeated";
// {0} the spirit stones of a first win.
inline constexpr std::string_view kResultRewardFormat = "{0}";

}  // namespace TOLVE::ChallengeTexts
