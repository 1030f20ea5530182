#pragma once
// Registers the reward popup and the offline earnings with the template
// registry under their type names: RewardUI, OfflineEarnUI. Calling it again
// is harmless.

namespace TOLVE {

void RegisterRewardComponents();

}  // namespace TOLVE
