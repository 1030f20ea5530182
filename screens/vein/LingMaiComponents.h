#pragma once
// Registers the spirit-vein panel's component types with the template
// registry (LingMaiUI, LingMaiItem).

namespace TOLVE {

void RegisterLingMaiComponents();

}  // namespace TOLVE
