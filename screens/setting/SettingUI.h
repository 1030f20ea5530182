#pragma once
// SettingUI: the settings panel. Two switches, music and sound effects:
// each knob sits at the right on a lit track while its sound is on and at
// the left on a dark track while it is off, with a label that reads on or
// off. Flipping one saves the setting and the whole game state at once,
// slides the knob across, lights or darkens the track and mutes or unmutes
// the matching audio channel (after either flip both channels are set again
// from the settings).
//
// The log button carries a hidden gesture: counting from the panel's
// start, taps 4, 8, 12, ... show the debug console and taps 1, 5, 9, ...
// hide it.

#include <cstdint>
#include <utility>
#include <vector>

#include "core/controllers/Popup.h"
#include "engine/base/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace TOLVE {

class SettingUI : public Popup {
 public:
  // ---- Set in the template ----------------------------------------------------
  // The knobs (their local position) and labels of the two switches.
  engine::Ref<engine::SceneObject> musicButton;
  engine::Ref<engine::Text> musicText;
  engine::Ref<engine::SceneObject> AudioButton;
  engine::Ref<engine::Text> audioText;
  // The lit tracks of the two switches, shown while their sound is on.
  engine::Ref<engine::Image> musicTrackOn;
  engine::Ref<engine::Image> audioTrackOn;
  // The controls: the two switches (SetMusicOn, SetAudioOn), the log
  // button (ShowLog) and the close button.
  engine::Ref<engine::Button> musicSwitch;
  engine::Ref<engine::Button> audioSwitch;
  engine::Ref<engine::Button> logButton;
  engine::Ref<engine::Button> closeButton;

  // Taps on the log button since the panel started.
  std::int32_t logTapCount = 0;

  // Places both knobs and labels from the saved settings, without a slide
  // and without touching the audio channels.
  void Init();
  void SetMusicOn();
  void SetAudioOn();
  void ShowLog();

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnClosing() override;

 private:
  void RefreshSwitches();
  void Listen(const engine::Ref<engine::Button>& button, void (SettingUI::*handler)());

  std::vector<std::pair<engine::Ref<engine::Button>, engine::ListenerId>> listeners;
};

}  // namespace TOLVE
