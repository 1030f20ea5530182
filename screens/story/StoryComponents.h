#pragma once
// Registers the story dialog and the first-run narration with the template
// registry under their type names: DialogUI, FirstLoadingUI. Calling it
// again is harmless.

namespace TOLVE {

void RegisterStoryComponents();

}  // namespace TOLVE
