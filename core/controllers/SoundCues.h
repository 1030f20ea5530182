#pragma once
// The sound cues of the game. A cue's name is the name of its value, and
// the sound that plays for it is the asset at the sound folder followed by
// that name ("sounds/levelup" for SfxType::levelup).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace TOLVE {

enum class SfxType : std::int32_t {
  button = 0,
  click,
  reward,
  cloth,
  message,
  exp,
  close,
  challenge,
  clean,
  upgrade,
  pot,
  challengeResult,
  printer,
  levelup,
};

enum class BgmType : std::int32_t { bgm = 0, bgmChallenge };

namespace SoundCues {

inline constexpr std::string_view kSoundFolder = "sounds/";

// Index = the enumeration's value.
inline constexpr std::array<std::string_view, 14> kSfxNames{
    "button", "click", "reward", "cloth", "message", "exp", "close",
    "challenge", "clean", "upgrade", "pot", "challengeResult", "printer", "levelup"};
inline constexpr std::array<std::string_view, 2> kBgmNames{"bgm", "bgmChallenge"};

std::string_view NameOf(SfxType cue);
std::string_view NameOf(BgmType cue);
// "sounds/<name>".
std::string AssetPathOf(SfxType cue);
std::string AssetPathOf(BgmType cue);

}  // namespace SoundCues
}  // namespace TOLVE
