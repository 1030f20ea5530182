/*
 * Makes the small effects creatable from templates by name; most have no fields to bind.
 */
#include "screens/effects/EffectComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "screens/effects/HumanEffect.h"
#include "screens/effects/ShortLivedEffect.h"
#include "screens/effects/TutorialUI.h"
#include "screens/effects/VideoButtonDoScale.h"

namespace TOLVE {

void RegisterEffectComponents() {
  using R = engine::ComponentRegistry;
  R::Register<ClickImage>("ClickImage");
  R::Register<LightImage>("LightImage");
  R::Register<HumanEffect>("HumanEffect");
  R::Register<VideoButtonDoScale>("VideoButtonDoScale");
  // Only the finger is bound here; fadeImage is looked up on the object itself in OnCreate.
  R::Register<TutorialUI>("TutorialUI").Field("tutorialFinger", &TutorialUI::tutorialFinger);
}

}  // namespace TOLVE
