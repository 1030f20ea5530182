#pragma once
// Registers the alchemy furnace with the template registry under its type
// name: LianDanLuUI. Calling it again is harmless.

namespace TOLVE {

void RegisterLianDanComponents();

}  // namespace TOLVE
