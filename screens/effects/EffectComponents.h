#pragma once
// Registers the small effects with the template registry under their type
// names: ClickImage, LightImage, HumanEffect, VideoButtonDoScale, TutorialUI.
// Calling it again is harmless.

namespace TOLVE {

void RegisterEffectComponents();

}  // namespace TOLVE
