/*
 * Binds type names and field names used in templates to the controller classes, after registering
 * the engine's service components.
 */
#include "core/controllers/ControllerComponents.h"

#include "core/controllers/AdManager.h"
#include "core/controllers/AudioController.h"
#include "core/controllers/ChannelManager.h"
#include "core/controllers/GameController.h"
#include "core/controllers/Popup.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/services/ServiceComponents.h"
#include "engine/ui/TutorialOverlay.h"

namespace TOLVE {

void RegisterControllerComponents() {
  using engine::ComponentRegistry;
  engine::RegisterServiceComponents();
  // A panel with no class of its own (placeholders, plain notices).
  ComponentRegistry::Register<Popup>("Popup")
      .Field("backgroundColor", &Popup::backgroundColor)
      .Field("destroyTime", &Popup::destroyTime);
  // The quoted names are what templates refer to, so renaming a member must not change them.
  ComponentRegistry::Register<GameController>("GameController")
      .Field("tutorialBG", &GameController::tutorialBG)
      .Field("tutorialFinger", &GameController::tutorialFinger);
  // This type and the two below expose no fields; AdManager, for one, fills its ids from the
  // service settings.
  ComponentRegistry::Register<AudioController>("AudioController");
  ComponentRegistry::Register<AdManager>("AdManager");
  ComponentRegistry::Register<ChannelManager>("ChannelManager");
}

}  // namespace TOLVE
