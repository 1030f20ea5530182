/*
 * Fills the reward popup and closes it on a touch or the Back key. ShowReward stores the callback,
 * starts the endless light and tip animations, picks the icon and plays the sound. OnUpdate adds
 * up the time shown, and both ways of closing go through Dismiss, which holds the time limit and
 * the guard against closing twice.
 */
#include "screens/reward/RewardUI.h"

#include <string>
#include <utility>

#include "core/config/GlobalConfig.h"
#include "core/controllers/AudioController.h"
#include "core/controllers/ResourceManager.h"
#include "core/state/GameRandom.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/common/PanelInput.h"
#include "screens/reward/RewardTexts.h"

namespace TOLVE {

namespace {

constexpr float kLightTurnSeconds = 3.0f;  // 180 degrees: 60 degrees a second
constexpr engine::Color kTipPulseColor{0.5f, 0.5f, 0.5f, 1.0f};

engine::SpritePtr LoadIcon(std::string_view prefix, const std::string& id) {
  return ResourceManager::Instance().Load<engine::Sprite>(std::string(prefix) + id, ResourceType::Sprite);
}

}  // namespace

void RewardUI::ShowReward(RewardType rewardType, std::string id, std::string content, std::function<void()> callback) {
  onClosed = std::move(callback);

  if (engine::SceneObject* light = lightObj.Get()) {
    // Each incremental loop goes on from where the last one ended, and linear easing keeps the
    // speed even, so the half turns join into one steady rotation.
    engine::Tweens::RotateZ(light->GetTransform(), 180.0f, kLightTurnSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
    light->SetActive(true);
  }
  if (tipText) {
    engine::Tweens::ColorTo(*tipText, kTipPulseColor, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
  }
  if (rewardText) {
    rewardText->Owner()->SetActive(true);
    rewardText->SetText(std::move(content));
  }
  // Hidden first, because only a companion reward with a line to say turns the bubble on again.
  if (secDialog) secDialog->SetActive(false);

  // The icon for kinds without a case of their own. The other cases overwrite it even when their
  // load gives nothing, so a missing icon ends in the warning below and not in this default.
  engine::SpritePtr icon = ResourceManager::Instance().Load<engine::Sprite>(RewardTexts::kDefaultIcon, ResourceType::Sprite);
  switch (rewardType) {
    case RewardType::gongfa:
      icon = LoadIcon(RewardTexts::kGongFaIconPrefix, id);
      break;
    case RewardType::shenqi:
      icon = LoadIcon(RewardTexts::kShenQiIconPrefix, id);
      break;
    case RewardType::lingmai:
      icon = LoadIcon(RewardTexts::kLingMaiIconPrefix, id);
      break;
    case RewardType::daolv: {
      icon = ResourceManager::Instance().LoadDaoLvSprite(id, true);
      const auto& lines = GlobalConfig::DaoLvDialogConfig;
      if (secDialog && !lines.empty()) {
        // The index needs Range to leave out its upper bound: with 4 lines the picks are 0 to 3.
        // The check for an empty table above keeps the range from being empty.
        const auto pick = static_cast<std::size_t>(GameRandom::Range(0, static_cast<std::int32_t>(lines.size())));
        if (auto* line = secDialog->GetComponentInChildren<engine::Text>(true)) {
          line->SetText(std::string(RewardTexts::kCompanionLinePrefix) + lines[pick].dialog);
        }
        secDialog->SetActive(true);
      }
      break;
    }
    default:
      break;
  }
  if (!icon) engine::Log::Warning("reward popup: no icon for '" + id + "'");

  if (rewardIcon) {
    if (icon) rewardIcon->GetTransform().SetSize(icon->NativeSize());
    rewardIcon->SetSprite(icon);
  }
  if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(SfxType::reward);
}

void RewardUI::OnUpdate(float dt) {
  shownTime += dt;
  // A press counts only while this popup is topmost, so a touch meant for a panel above it does
  // not close it.
  if (engine::Input::PointerDownThisFrame() && PanelInput::IsTopmost(*this)) Dismiss();
}

bool RewardUI::OnBackKey() { return PanelInput::IsTopmost(*this) && Dismiss(); }

bool RewardUI::Dismiss() {
  // At exactly 0.5 seconds the popup still stays; the time must be past the limit.
  if (shownTime <= minShowTime || closing) return false;
  // Set before the callback runs, so a call that comes back here during it returns false.
  closing = true;
  if (onClosed) {
    auto callback = std::move(onClosed);
    onClosed = nullptr;
    callback();
  }
  Close();
  return true;
}


}  // namespace TOLVE
