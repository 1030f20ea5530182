/*
 * Keeps the two sound switches in step with DataController::Settings and turns taps on the log
 * button into showing or hiding the console. Creation attaches the button listeners and start
 * places the switches without motion. A flip toggles the setting first and then runs
 * RefreshSwitches, which reads the setting back, so the picture and the audio channels follow the
 * stored value and not the press. Each listener is kept with its button so that destruction can
 * detach it.
 */
#include "screens/setting/SettingUI.h"

#include <string>

#include "core/controllers/GameController.h"
#include "core/state/DataController.h"
#include "engine/audio/EffectsChannel.h"
#include "engine/audio/MusicChannel.h"
#include "engine/core/SceneObject.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/setting/SettingTexts.h"

namespace TOLVE {

namespace {

// One switch: its knob, the lit track under it and its label.
struct SwitchParts {
  // These are references to the panel's own Ref fields, so a SwitchParts is good for the length of
  // one call and must not be kept beyond the panel.
  const engine::Ref<engine::SceneObject>& knob;
  const engine::Ref<engine::Image>& litTrack;
  const engine::Ref<engine::Text>& label;
};

// Sets at once the end state that RefreshSwitch slides to: on gives x 50 and alpha 1, off gives x
// -50 and alpha 0. It also sets the knob's local y and z to 0. A part that is not set is skipped.
void PlaceSwitch(const SwitchParts& parts, bool on) {
  if (engine::SceneObject* k = parts.knob.Get()) {
    k->GetTransform().SetLocalPosition({on ? SettingTexts::kKnobOnX : SettingTexts::kKnobOffX, 0, 0});
  }
  if (engine::Image* track = parts.litTrack.Get()) track->SetAlpha(on ? 1.0f : 0.0f);
  if (engine::Text* t = parts.label.Get()) t->SetText(std::string(on ? SettingTexts::kOn : SettingTexts::kOff));
}

// Slides the knob to its side and lights or darkens the track when they are
// not as the setting says, sets the label and mutes or unmutes the channel.
// A slide still under way (the switch flipped twice within the slide) is
// stopped where it is first, so the knob always ends on the side of the
// saved setting.
void RefreshSwitch(const SwitchParts& parts, bool on, void (*setMuted)(bool)) {
  if (engine::SceneObject* k = parts.knob.Get()) {
    engine::Transform& t = k->GetTransform();
    // Flipped back halfway through a slide, the knob stands near 0; the new slide then takes the
    // full 0.2 seconds for the remaining 50 units.
    engine::Tweens::Kill(t);
    const float target = on ? SettingTexts::kKnobOnX : SettingTexts::kKnobOffX;
    if (t.LocalPosition().x != target) {
      engine::Tweens::MoveX(t, target, SettingTexts::kKnobSlideSeconds).SetEase(engine::Ease::Linear);
    }
  }
  if (engine::Image* track = parts.litTrack.Get()) {
    // The slide was stopped through the transform; the fade runs on the image and has to be
    // stopped through it.
    engine::Tweens::Kill(track);
    const float alpha = on ? 1.0f : 0.0f;
    if (track->Alpha() != alpha) {
      engine::Tweens::Fade(*track, alpha, SettingTexts::kKnobSlideSeconds).SetEase(engine::Ease::Linear);
    }
  }
  if (engine::Text* t = parts.label.Get()) t->SetText(std::string(on ? SettingTexts::kOn : SettingTexts::kOff));
  // The setting says on while the channel takes muted, hence the negation. This runs even when the
  // switch's parts are not set.
  setMuted(!on);
}

}  // namespace

void SettingUI::Listen(const engine::Ref<engine::Button>& button, void (SettingUI::*handler)()) {
  // The callback holds a bare this, so it must be removed before the panel goes; the stored id
  // makes that possible.
  if (engine::Button* b = button.Get()) listeners.emplace_back(button, b->AddListener([this, handler] { (this->*handler)(); }));
}

void SettingUI::OnCreate() {
  Listen(musicSwitch, &SettingUI::SetMusicOn);
  Listen(audioSwitch, &SettingUI::SetAudioOn);
  Listen(logButton, &SettingUI::ShowLog);
  // This listener does not go through Listen, but its id joins the same list, so OnDestroy removes
  // it too.
  if (engine::Button* b = closeButton.Get()) listeners.emplace_back(closeButton, b->AddListener([this] { Close(); }));
  AddBackControl(closeButton.Get());
}

void SettingUI::OnDestroy() {
  for (auto& [button, id] : listeners) {
    // A button may be gone before the panel; its Ref then gives null and there is nothing to
    // detach.
    if (engine::Button* b = button.Get()) b->RemoveListener(id);
  }
  listeners.clear();
  Popup::OnDestroy();
}

void SettingUI::OnShow() { DataController::CurrentPopup = PopupType::Setting; }

void SettingUI::OnStart() { Init(); }

void SettingUI::OnClosing() { DataController::PopupClosed.Raise(); }

void SettingUI::Init() {
  logTapCount = 0;
  PlaceSwitch({musicButton, musicTrackOn, musicText}, DataController::Settings.isMusicOn);
  PlaceSwitch({AudioButton, audioTrackOn, audioText}, DataController::Settings.isAudioOn);
}

void SettingUI::SetMusicOn() {
  DataController::ToggleMusic();
  RefreshSwitches();
}

void SettingUI::SetAudioOn() {
  DataController::ToggleSound();
  RefreshSwitches();
}

void SettingUI::RefreshSwitches() {
  // Either flip refreshes both switches; the one not flipped already stands at its target, so it
  // starts no new slide.
  RefreshSwitch({musicButton, musicTrackOn, musicText}, DataController::Settings.isMusicOn,
                &engine::MusicChannel::SetMuted);
  RefreshSwitch({AudioButton, audioTrackOn, audioText}, DataController::Settings.isAudioOn,
                &engine::EffectsChannel::SetMuted);
}

void SettingUI::ShowLog() {
  logTapCount += 1;
  GameController* controller = GameController::Instance();
  if (logTapCount >= SettingTexts::kLogTapsToShow) {
    logTapCount = 0;
    if (controller) controller->ShowLog();
  }
  // Tap 1 makes the count 1 and hides the console, taps 2 and 3 only count, and tap 4 shows it.
  // The reset to 0 above keeps this test false on that tap and makes tap 5 count as 1 again.
  if (logTapCount == 1 && controller) controller->HideLog();
}

}  // namespace TOLVE
