#pragma once
// Registers the bonus offers with the template registry under their type
// names: AutoClickUI, DoubleClickUI, DropMoneyUI. Calling it again is
// harmless.

namespace TOLVE {

void RegisterBonusComponents();

}  // namespace TOLVE
