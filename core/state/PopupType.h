#pragma once
// Which panel is in front. Balance changes show a floating notice only when
// the panel that caused them is the current one; grants made outside any
// panel pass None, which is never current once the state is loaded.

#include <cstdint>

namespace TOLVE {

enum class PopupType : std::int32_t {
  None = 0,
  GameUI,
  YunYou,
  LiLian,
  Mijing,
  Paoshang,
  Attribute,
  LianDanLu,
  XunBao,
  Mission,
  Store,
  GongFa,
  ShenQi,
  LingMai,
  DaoLv,
  Setting,
  Challenge,
};

}  // namespace TOLVE
