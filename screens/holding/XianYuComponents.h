#pragma once
// Registers the holdings shop and the owned-holdings list with their rows
// under their type names: XianYuUI, XianYuItem, XianYuGetedUI,
// XianYuGetedItem. Calling it again is harmless.

namespace TOLVE {

void RegisterXianYuComponents();

}  // namespace TOLVE
