#pragma once
// Enumerations read from table cells. A cell names a member in any letter
// case ("xlv", "MiJing") or gives its number; see CellConverterRegistry.

#include <cstdint>

namespace TOLVE {

// Who speaks a story step: the player, or the fixed companion speaker.
enum class DialogType : std::int32_t { player = 0, xlv = 1 };

// Which daily counter a mission counts.
enum class MissionType : std::int32_t {
  yunyou = 0,
  mijing = 1,
  xunbao = 2,
  liandan = 3,
  paoshang = 4,
  daolv = 5,
  store = 6,
  autoclick = 7,
  nitiangaiming = 8,
  shenqi = 9,
  lingmai = 10,
};

}  // namespace TOLVE
