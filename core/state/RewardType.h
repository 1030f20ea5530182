#pragma once
// The kind of a one-time reward, passed with DataController::RewardObtained
// so that listeners can tell which feature's flag was just set.

#include <cstdint>

namespace TOLVE {

enum class RewardType : std::int32_t {
  exp = 0,
  lingshi,
  xianyuanshi,
  gongfa,
  shenqi,
  lingmai,
  xianyu,
  daolv,
  mission,
  challenge,
};

}  // namespace TOLVE
