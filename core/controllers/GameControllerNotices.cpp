// GameController: floating currency notices, toasts and the debug console.

#include <string>
#include <utility>

#include "core/CommonTexts.h"
#include "core/controllers/GameController.h"
#include "core/controllers/ResourceManager.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/debug/DebugConsole.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TOLVE {

namespace {

// A notice or a toast: its template built under the safe area, or null
// (logged) when that cannot be done.
engine::SceneObject* BuildUnder(engine::SceneObject* parent, std::string_view templatePath) {
  auto effect = ResourceManager::Instance().Load<engine::Template>(templatePath, ResourceType::Prefab);
  if (!effect) {
    engine::Log::Error("no template '" + std::string(templatePath) + "'");
    return nullptr;
  }
  try {
    return effect->Instantiate(parent, false);
  } catch (const std::exception& e) {
    engine::Log::Error(e.what());
    return nullptr;
  }
}

}  // namespace

void GameController::QueueCurrencyNotice(Currency amount, bool gain) {
  noticeQueue.emplace_back(std::move(amount), gain);
}

void GameController::ShowCurrencyNotice(const Currency& amount, bool gain) {
  engine::SceneObject* notice = BuildUnder(SafeArea.Get(), ControllerTexts::kNoticeTemplate);
  if (!notice) return;
  engine::Transform& rect = notice->GetTransform();
  rect.SetLocalPosition({0, 300, 0});

  auto* text = notice->GetComponentInChildren<engine::Text>(true);
  if (text) {
    std::string line(gain ? ControllerTexts::kGainPrefix : ControllerTexts::kLossPrefix);
    line += amount.GetDisplayName();
    line += Texts::kNameAmountSeparator;
    line += amount.count.ToString();
    text->SetText(std::move(line));
  }

  // It rises 200 units over 2 s and fades out over its second second; the
  // text's fade ends its life (the rise does when it has no text).
  engine::Ref<engine::SceneObject> owner(notice);
  auto destroy = [owner] { engine::Destroy(owner.Get()); };
  engine::Tween rise = engine::Tweens::MoveY(rect, 500, 2.0f).SetEase(engine::Ease::Linear);
  if (auto* image = notice->GetComponent<engine::Image>()) engine::Tweens::Fade(*image, 0, 1.0f).SetDelay(1.0f);
  if (text) {
    engine::Tweens::Fade(*text, 0, 1.0f).SetDelay(1.0f).OnComplete(destroy);
  } else {
    rise.OnComplete(destroy);
  }
}

void GameController::ShowToast(std::string message) {
  engine::SceneObject* toast = BuildUnder(SafeArea.Get(), ControllerTexts::kToastTemplate);
  if (!toast) return;
  engine::Transform& rect = toast->GetTransform();
  rect.SetLocalPosition({-1000, 0, 0});
  engine::Ref<engine::Text> text(toast->GetComponentInChildren<engine::Text>(true));
  if (text) text->SetText(std::move(message));
  engine::Ref<engine::Image> image(toast->GetComponent<engine::Image>());
  engine::Ref<engine::SceneObject> owner(toast);

  // Slide in (0.2 s), rise (2 s), fade out (2 s), then go: 4.2 s in all.
  engine::Tweens::MoveX(rect, 0, 0.2f).OnComplete([owner, text, image] {
    if (!owner) return;
    engine::Tweens::MoveY(owner->GetTransform(), 200, 2.0f).OnComplete([owner, text, image] {
      if (!owner) return;
      auto destroy = [owner] { engine::Destroy(owner.Get()); };
      if (image) {
        engine::Tween fade = engine::Tweens::Fade(*image, 0, 2.0f);
        if (!text) fade.OnComplete(destroy);
      }
      if (text) {
        engine::Tweens::Fade(*text, 0, 2.0f).OnComplete(destroy);
      } else if (!image) {
        destroy();
      }
    });
  });
}

void GameController::FindDebugConsole(engine::SceneObject& canvasRoot) {
  debugConsole = canvasRoot.GetComponent<engine::DebugConsole>();
  if (!debugConsole) engine::Log::Warning("the main canvas has no debug console");
}

void GameController::ShowLog() {
  if (debugConsole) debugConsole->Show();
}

void GameController::HideLog() {
  if (debugConsole) debugConsole->Hide();
}

}  // namespace TOLVE
