#include "core/controllers/Popup.h"

#include <exception>
#include <string>
#include <utility>

#include "core/state/DataController.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/motion/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace TOLVE {

void Popup::Open(std::function<void()> onClosed) {
  if (opened_) {
    engine::Log::Warning("panel '" + Owner()->Name() + "' is already open");
    return;
  }
  opened_ = true;
  openOrder_ = ++lastOpened_;
  DataController::OpenPopupCount += 1;
  onClosed_ = std::move(onClosed);
  BuildOverlay();
}

void Popup::BuildOverlay() {
  engine::SceneObject* panel = Owner();
  engine::SceneObject* parent = panel->Parent();

  engine::SceneObject* overlay = engine::SceneObject::Create(std::string(kOverlayName), parent);
  auto* image = overlay->AddComponent<engine::Image>();
  image->SetSprite(engine::Sprite::FromColor(backgroundColor));
  image->SetAlphaMultiplier(0);
  image->CrossFadeAlpha(1, kOverlayFadeInSeconds);

  engine::Transform& rect = overlay->GetTransform();
  rect.SetLocalScale({1, 1, 1});
  rect.StretchToParent();
  // The overlay takes the panel's place; the panel moves up by one.
  overlay->SetSiblingIndex(panel->SiblingIndex());
  overlay_ = overlay;
}

void Popup::Close() {
  if (closing_) return;
  closing_ = true;
  try {
    OnClosing();
  } catch (const std::exception& e) {
    engine::Log::Error("closing panel '" + Owner()->Name() + "': " + e.what());
  }
  if (opened_) DataController::OpenPopupCount -= 1;
  BlockInput();
  if (auto* animator = GetComponent<engine::Animator>(); animator && animator->IsInState(0, kOpenState)) {
    animator->Play(kCloseState);
  }
  FadeOutOverlay();
  StartTask(DestroyLater());
}

void Popup::AddBackControl(engine::Button* control) {
  if (control) backControls_.emplace_back(control);
}

bool Popup::OnBackKey() {
  if (!IsOpen()) return false;
  for (const engine::Ref<engine::Button>& ref : backControls_) {
    engine::Button* control = ref.Get();
    if (!control || !control->IsInteractable() || !engine::Input::TapWouldReach(control->Owner())) continue;
    control->Click();
    return IsClosing();
  }
  return false;
}

void Popup::BlockInput() {
  auto* group = GetComponent<engine::CanvasGroup>();
  if (!group) group = Owner()->AddComponent<engine::CanvasGroup>();
  group->SetInteractable(false);
  group->SetBlocksRaycasts(false);
}

void Popup::FadeOutOverlay() {
  engine::SceneObject* overlay = overlay_.Get();
  if (!overlay) return;
  if (auto* image = overlay->GetComponent<engine::Image>()) image->CrossFadeAlpha(0, kOverlayFadeOutSeconds);
}

engine::Task Popup::DestroyLater() {
  if (onClosed_) {
    auto callback = std::move(onClosed_);
    onClosed_ = nullptr;
    try {
      callback();
    } catch (const std::exception& e) {
      engine::Log::Error("close callback of panel '" + Owner()->Name() + "': " + e.what());
    }
  }
  co_await engine::WaitSeconds(destroyTime);
  engine::Destroy(overlay_.Get());
  engine::Destroy(Owner());
}

void Popup::OnDestroy() {
  // A panel destroyed without closing (its scene unloaded, its parent
  // destroyed) is no longer open: it stops counting and takes its overlay
  // with it. The count never goes below zero, so a panel that outlives a
  // reload of the saved state (which starts the count again) cannot undo
  // the new count.
  if (opened_ && !closing_) {
    closing_ = true;
    if (DataController::OpenPopupCount > 0) DataController::OpenPopupCount -= 1;
  }
  engine::Destroy(overlay_.Get());
}

}  // namespace TOLVE
