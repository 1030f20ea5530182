/*
 * Binds the template field names of the settings panel to its members, with matching sets of
 * button, text, track and switch for music and audio.
 */
#include "screens/setting/SettingComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/setting/SettingUI.h"

namespace TOLVE {

void RegisterSettingComponents() {
  // Each string repeats its member's spelling, including the capital in AudioButton, so renaming a
  // member does not rename the field.
  engine::ComponentRegistry::Register<SettingUI>("SettingUI")
      .Field("musicButton", &SettingUI::musicButton)
      .Field("musicText", &SettingUI::musicText)
      .Field("AudioButton", &SettingUI::AudioButton)
      .Field("audioText", &SettingUI::audioText)
      .Field("musicTrackOn", &SettingUI::musicTrackOn)
      .Field("audioTrackOn", &SettingUI::audioTrackOn)
      .Field("musicSwitch", &SettingUI::musicSwitch)
      .Field("audioSwitch", &SettingUI::audioSwitch)
      .Field("logButton", &SettingUI::logButton)
      .Field("closeButton", &SettingUI::closeButton)
      .Field("destroyTime", &SettingUI::destroyTime);
}

}  // namespace TOLVE
