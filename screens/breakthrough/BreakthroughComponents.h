#pragma once
// Registers the break-through screens with the template registry under
// their type names: LevelUpUI, LevelUpSuccessUI. Calling it again is
// harmless.

namespace TOLVE {

void RegisterBreakthroughComponents();

}  // namespace TOLVE
