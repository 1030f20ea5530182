#pragma once
// Registers the treasure hunt and its prize rows with the template registry
// under their type names: XunBaoUI, XunBaoItem. Calling it again is
// harmless.

namespace TOLVE {

void RegisterXunBaoComponents();

}  // namespace TOLVE
