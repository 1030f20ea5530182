#pragma once
// TutorialUI: the panel on the scene's tutorial overlay object. It holds the
// pointing finger and takes the overlay component of its own object; the
// highlight chain that moves them is the scene controller's.

#include "core/controllers/Popup.h"
#include "engine/core/Object.h"

namespace engine {
class HighlightMarker;
class SceneObject;
class TutorialOverlay;
}  // namespace engine

namespace TOLVE {

class TutorialUI : public Popup {
 public:
  TutorialUI();

  // Set in the template.
  engine::Ref<engine::SceneObject> tutorialFinger;
  // A highlight marker; nothing sets it.
  engine::Ref<engine::HighlightMarker> highlight;
  // The tutorial overlay of this object, taken when created.
  engine::Ref<engine::TutorialOverlay> fadeImage;

 protected:
  void OnCreate() override;
};

}  // namespace TOLVE
