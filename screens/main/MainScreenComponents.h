#pragma once
// Registers the main screen's components with the template registry under
// their type names: GameUI and ImageClickDetector. Calling it again is
// harmless.

namespace TOLVE {

void RegisterMainScreenComponents();

}  // namespace TOLVE
