/*
 * Sets the popup's timing and dark, 60 per cent opaque background, then finds its overlay on
 * creation.
 */
#include "screens/effects/TutorialUI.h"

#include "engine/ui/TutorialOverlay.h"

namespace TOLVE {

TutorialUI::TutorialUI() {
  destroyTime = 0.5f;
  backgroundColor = engine::Color{10.0f / 255.0f, 10.0f / 255.0f, 10.0f / 255.0f, 0.6f};
}

void TutorialUI::OnCreate() { fadeImage = GetComponent<engine::TutorialOverlay>(); }

}  // namespace TOLVE
