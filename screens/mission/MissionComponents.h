#pragma once
// Registers the missions panel and its row with the template registry
// under their type names: MissionUI, MissionItem. Calling it again is
// harmless.

namespace TOLVE {

void RegisterMissionComponents();

}  // namespace TOLVE
