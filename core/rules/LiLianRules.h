#pragma once
// Training battles. Each area has a current enemy with hit points: an
// attack deals 1 damage, and a kill pays the enemy's rewards times the
// Fortune factor (FeatureTimers.h) and restores its hit points. Automatic
// fight is bought per enemy, in the order of the area's enemies; while the
// current enemy fights automatically the feature timers deal the damage,
// 1 a second, and there is no manual attack or purchase for it.
//
// The enemy list offers the area's enemies in the order of the enemy
// table: with k enemies bought, the first k + 1 can be chosen and each
// later one waits for the automatic fight of the enemy listed before it.
// Choosing an enemy makes it current at full hit points.
//
// An area opens once the balance of its unlock currency reaches the unlock
// amount (a realm level).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/amount/Currency.h"
#include "core/config/ConfigRecords.h"
#include "core/rules/RuleResult.h"

namespace TOLVE::LiLianRules {

// What the area's row shows.
struct Offer {
  bool found = false;  // the index names an area (and its record)
  bool locked = false;
  bool autoFight = false;  // the current enemy fights automatically
  Currency autoPrice;      // automatic fight for the current enemy
  bool affordable = false;
};

// The area at that row of the training table.
Offer Query(std::size_t index);

struct AttackResult {
  RuleResult result;
  bool killed = false;  // the rewards were paid and the hit points restored
};

// 1 damage to the current enemy; a kill pays its rewards times the Fortune
// factor. Refused while the enemy fights automatically.
AttackResult Attack(std::size_t index);

// Pays automatic fight for the current enemy.
RuleResult BuyAutoFight(std::size_t index);

// ---- The enemy list ---------------------------------------------------------

enum class EnemyState : std::uint8_t {
  Current,    // the area's current enemy
  Choosable,  // can be made current
  Locked,     // waits for the automatic fight of the enemy before it
};

struct EnemyEntry {
  LiLianEnemyData enemy;
  std::int32_t position = 0;  // in the list
  EnemyState state = EnemyState::Locked;
  // Locked: the name of the enemy whose automatic fight comes first (blank
  // when the area names none there).
  std::string autoFightFirst;
};

// The area's enemies as the list shows them: the enemy table's rows whose
// ids the area names (ids trimmed of white space), in the enemy table's
// order.
std::vector<EnemyEntry> Enemies(std::size_t index);

// Makes the enemy at that position of the list current, at full hit points
// (damage done to the previous one is dropped).
RuleResult ChooseEnemy(std::size_t index, std::int32_t position);

}  // namespace TOLVE::LiLianRules
