#pragma once
// Progress of one training area (one per LiLianConfig row). The record keeps
// its own copy of the current enemy's row, saved with it.

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "core/amount/Number.h"
#include "core/config/ConfigRecords.h"
#include "core/state/RecordFields.h"

namespace TOLVE {

struct LiLianAttack {
  std::string id;                // the LiLianData id
  std::int32_t enemyIndex = 0;   // index into the area's enemy list
  LiLianEnemyData enemy;         // the current enemy
  Number enemyHp;                // its current hit points
  std::int32_t autoCount = 0;    // how many of the area's enemies fight automatically

  LiLianAttack() = default;
  LiLianAttack(std::string areaId, std::int32_t index, LiLianEnemyData current)
      : id(std::move(areaId)), enemyIndex(index), enemy(std::move(current)) {
    enemyHp = enemy.hp;
  }

  bool IsAutoFight() const { return enemyIndex < autoCount; }

  static constexpr auto Fields() {
    return std::tuple{Field("id", &LiLianAttack::id),
                      Field("enemyIndex", &LiLianAttack::enemyIndex),
                      Field("enemy", &LiLianAttack::enemy),
                      Field("enemyHp", &LiLianAttack::enemyHp),
                      Field("autoCount", &LiLianAttack::autoCount)};
  }
};

}  // namespace TOLVE
