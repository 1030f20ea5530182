#pragma once
// Registers the companion screen's component types with the template
// registry (DaoLvUI, DaoLvItem).

namespace TOLVE {

void RegisterDaoLvComponents();

}  // namespace TOLVE
