#pragma once
// Registers the attribute panel and its row with the template registry
// under their type names: AttributeUI, AttributeItem. Calling it again is
// harmless.

namespace TOLVE {

void RegisterAttributeComponents();

}  // namespace TOLVE
