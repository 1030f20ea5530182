#pragma once
// Registers the wandering page and its trip rows with the template registry
// under their type names: YunYouUI, YunYouItem. Calling it again is harmless.

namespace TOLVE {

void RegisterYunYouComponents();

}  // namespace TOLVE
