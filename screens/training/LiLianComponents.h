#pragma once
// Registers the training page, its area rows, the enemy list and its rows
// with the template registry under their type names: LiLianUI, LiLianItem,
// LiLianEnemyUI, LiLianEnemyItem. Calling it again is harmless.

namespace TOLVE {

void RegisterLiLianComponents();

}  // namespace TOLVE
