#pragma once
// Registers the secret-realm page and its realm rows with the template
// registry under their type names: MiJingUI, MiJingItem. Calling it again is
// harmless.

namespace TOLVE {

void RegisterMiJingComponents();

}  // namespace TOLVE
