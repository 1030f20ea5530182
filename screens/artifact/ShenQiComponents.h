#pragma once
// Registers the artifact panel's component types with the template registry
// (ShenQiUI, ShenQiItem).

namespace TOLVE {

void RegisterShenQiComponents();

}  // namespace TOLVE
