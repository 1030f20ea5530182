/*
 * Ties template field names to the members of the two story panels.
 */
#include "screens/story/StoryComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "screens/story/DialogUI.h"
#include "screens/story/FirstLoadingUI.h"

namespace TOLVE {

// The strings are the names templates use; the compiler checks the member pointers but not the
// strings. destroyTime is inherited, yet it is bound for each type separately.
void RegisterStoryComponents() {
  engine::ComponentRegistry::Register<DialogUI>("DialogUI")
      .Field("nameText", &DialogUI::nameText)
      .Field("dialogText", &DialogUI::dialogText)
      .Field("tipText", &DialogUI::tipText)
      .Field("destroyTime", &DialogUI::destroyTime);
  engine::ComponentRegistry::Register<FirstLoadingUI>("FirstLoadingUI")
      .Field("dialogTxt", &FirstLoadingUI::dialogTxt)
      .Field("tipTxt", &FirstLoadingUI::tipTxt)
      .Field("destroyTime", &FirstLoadingUI::destroyTime);
}

}  // namespace TOLVE
