#pragma once
// Registers the technique panel's component types with the template
// registry (GongFaUI, GongFaItem).

namespace TOLVE {

void RegisterGongFaComponents();

}  // namespace TOLVE
