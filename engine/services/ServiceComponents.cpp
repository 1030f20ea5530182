#include "engine/services/ServiceComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/services/AccountLoginDialog.h"
#include "engine/services/RewardedVideoScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

namespace engine {

void RegisterServiceComponents() {
  ComponentRegistry::Register<RewardedVideoScreen>("RewardedVideoScreen")
      .Field("countdown", &RewardedVideoScreen::countdown)
      .Field("progress", &RewardedVideoScreen::progress)
      .Field("closeButton", &RewardedVideoScreen::closeButton)
      .Field("emblem", &RewardedVideoScreen::emblem);
  ComponentRegistry::Register<AccountLoginDialog>("AccountLoginDialog")
      .Field("nameField", &AccountLoginDialog::nameField)
      .Field("loginButton", &AccountLoginDialog::loginButton)
      .Field("cancelButton", &AccountLoginDialog::cancelButton)
      .Field("hint", &AccountLoginDialog::hint);
}

}  // namespace engine
