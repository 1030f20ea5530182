/*
 * Turns a cue value into its name and asset path by using the value as an index into the name
 * tables.
 */
#include "core/controllers/SoundCues.h"

#include <cstddef>

namespace TOLVE::SoundCues {

namespace {
template <std::size_t N>
std::string_view Lookup(const std::array<std::string_view, N>& names, std::int32_t index) {
  // The sign is tested before the cast, since a negative index would become a huge size_t. An
  // index outside the table gives an empty name.
  if (index < 0 || static_cast<std::size_t>(index) >= N) return {};
  return names[static_cast<std::size_t>(index)];
}
}  // namespace

std::string_view NameOf(SfxType cue) { return Lookup(kSfxNames, static_cast<std::int32_t>(cue)); }
std::string_view NameOf(BgmType cue) { return Lookup(kBgmNames, static_cast<std::int32_t>(cue)); }
std::string AssetPathOf(SfxType cue) { return std::string(kSoundFolder) + std::string(NameOf(cue)); }
std::string AssetPathOf(BgmType cue) { return std::string(kSoundFolder) + std::string(NameOf(cue)); }

}  // namespace TOLVE::SoundCues
