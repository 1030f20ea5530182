// GameController: floating currency notices, toasts and the debug console.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/CommonTexts.h"
#include "core/controllers/GameController.h"
#include "core/controllers/Popup.h"
#include "core/controllers/ResourceManager.h"
#include "core/state/DataController.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/FramePacing.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/debug/DebugConsole.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TutorialOverlay.h"

namespace TOLVE {

namespace {

// Notices start with their centre this far above the bottom edge of the
// safe area, over the middle of the main screen's tap zone: clear of the
// companions below and, at the top of their rise, of the tap hint, the
// quest box and the auto-tap timer above.
constexpr float kNoticeStartHeight = 700;
// The room left between two notices.
constexpr float kNoticeGap = 8;
constexpr float kNoticeSeconds = 2.0f;
// Toasts: the centre's height above the bottom edge (over the tab bar),
// how far off screen they slide in from and out to, and their times.
constexpr float kToastHeight = 100;
constexpr float kToastSlide = 1000;
constexpr float kToastSlideSeconds = 0.2f;
constexpr float kToastHoldSeconds = 2.0f;
constexpr float kToastFadeSeconds = 2.0f;
// How long a toast shows before one waiting may take its place.
constexpr double kToastReadSeconds = 1.5;
// How often a waiting tutorial highlight looks whether its control can be
// pressed, while nothing else brings a frame.
constexpr double kTutorialCheckSeconds = 0.1;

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

// The local y of the safe area's bottom edge.
float BottomOf(const engine::SceneObject* safeArea) {
  return safeArea ? safeArea->GetTransform().LocalRect().y : 0.0f;
}

bool IsMainScreenPopup(PopupType popup) {
  switch (popup) {
    case PopupType::GameUI:
    case PopupType::YunYou:
    case PopupType::LiLian:
    case PopupType::Mijing:
    case PopupType::Store:
      return true;
    default:
      return false;
  }
}

}  // namespace

void GameController::QueueCurrencyNotice(Currency amount, bool gain) {
  QueuedNotice notice;
  notice.amount = std::move(amount);
  notice.gain = gain;
  notice.ofMainScreen = IsMainScreenPopup(DataController::CurrentPopup);
  notice.lastOpened = Popup::LastOpened();
  noticeQueue.push_back(std::move(notice));
}

bool GameController::NoticeScreenInFront(const QueuedNotice& notice) const {
  const Popup* front = FrontPanel();
  if (!front) return true;
  // The main screen stays the current screen while offers and rewards that
  // do not claim a screen of their own are open over it.
  if (notice.ofMainScreen && mainScreen_) return front == mainScreen_.Get();
  return front->OpenOrder() <= notice.lastOpened;
}

void GameController::ShowCurrencyNotice(const Currency& amount, bool gain) {
  engine::SceneObject* notice = BuildUnder(SafeArea.Get(), ControllerTexts::kNoticeTemplate);
  if (!notice) return;
  engine::Transform& rect = notice->GetTransform();
  const float start = BottomOf(SafeArea.Get()) + kNoticeStartHeight;
  rect.SetLocalPosition({0, start, 0});

  auto* text = notice->GetComponentInChildren<engine::Text>(true);
  if (text) {
    std::string line(gain ? ControllerTexts::kGainPrefix : ControllerTexts::kLossPrefix);
    line += amount.GetDisplayName();
    line += Texts::kNameAmountSeparator;
    line += amount.count.ToString();
    text->SetText(std::move(line));
  }

  // Notices come at most one a notice interval apart and all rise at one
  // speed, by their own height and a gap in each interval, so the one
  // before is always clear above: none ever covers another. They fade out
  // over their second second; the text's fade ends their life (the rise
  // does when there is no text).
  const float rise = (rect.Size().y + kNoticeGap) * (kNoticeSeconds / kNoticeInterval);
  engine::Ref<engine::SceneObject> owner(notice);
  auto destroy = [owner] { engine::Destroy(owner.Get()); };
  engine::Tween rising = engine::Tweens::MoveY(rect, start + rise, kNoticeSeconds).SetEase(engine::Ease::Linear);
  const float fadeSeconds = kNoticeSeconds / 2;
  if (auto* image = notice->GetComponent<engine::Image>()) {
    engine::Tweens::Fade(*image, 0, fadeSeconds).SetDelay(fadeSeconds);
  }
  if (text) {
    engine::Tweens::Fade(*text, 0, fadeSeconds).SetDelay(fadeSeconds).OnComplete(destroy);
  } else {
    rising.OnComplete(destroy);
  }
}

void GameController::ShowToast(std::string message) {
  if (liveToast_ && message == liveToastText_) {
    PlayToast();
    return;
  }
  if (std::find(toastQueue_.begin(), toastQueue_.end(), message) != toastQueue_.end()) return;
  toastQueue_.push_back(std::move(message));
  if (!liveToast_) ShowNextToast();
}

std::vector<std::string> GameController::ToastTexts() const {
  std::vector<std::string> texts;
  if (liveToast_) texts.push_back(liveToastText_);
  texts.insert(texts.end(), toastQueue_.begin(), toastQueue_.end());
  return texts;
}

void GameController::DismissToasts() {
  toastQueue_.clear();
  engine::Destroy(liveToast_.Get());
  liveToast_ = nullptr;
}

void GameController::OnUpdate(float) {
  // A waiting toast takes over once the one showing has been read.
  if (!toastQueue_.empty()) {
    const double shown = engine::Time::GameTime() - liveToastSince_;
    if (!liveToast_ || shown >= kToastReadSeconds) ShowNextToast();
    if (!toastQueue_.empty()) engine::FramePacing::RequestFrameIn(std::max(0.0, kToastReadSeconds - shown));
  }
  // The tutorial's controls come and go with the screens around them: while
  // a highlight waits, it is looked at a few times a second.
  if (!tutorialHighlights.empty() || (tutorialBG && tutorialBG->Owner()->ActiveSelf())) {
    RefreshTutorialOverlay();
    if (!tutorialHighlights.empty()) engine::FramePacing::RequestFrameIn(kTutorialCheckSeconds);
  }
}

void GameController::ShowNextToast() {
  // The toast showing makes way: it slides out to the right as the next one
  // slides in from the left, a whole screen width apart.
  if (engine::SceneObject* old = liveToast_.Get()) {
    engine::Tweens::Kill(old);
    if (auto* image = old->GetComponent<engine::Image>()) engine::Tweens::Kill(image);
    if (auto* text = old->GetComponentInChildren<engine::Text>(true)) engine::Tweens::Kill(text);
    engine::Ref<engine::SceneObject> leaving(old);
    engine::Tweens::MoveX(old->GetTransform(), kToastSlide, kToastSlideSeconds).OnComplete([leaving] {
      engine::Destroy(leaving.Get());
    });
    liveToast_ = nullptr;
  }
  if (toastQueue_.empty()) return;
  std::string message = std::move(toastQueue_.front());
  toastQueue_.pop_front();

  engine::SceneObject* toast = BuildUnder(SafeArea.Get(), ControllerTexts::kToastTemplate);
  if (!toast) return;
  liveToast_ = toast;
  liveToastText_ = message;
  toast->GetTransform().SetLocalPosition({-kToastSlide, BottomOf(SafeArea.Get()) + kToastHeight, 0});
  if (auto* text = toast->GetComponentInChildren<engine::Text>(true)) text->SetText(std::move(message));
  PlayToast();
}

// Slide in (0.2 s), hold (2 s), fade out (2 s), then go: 4.2 s in all. It
// holds still along the bottom edge rather than rising into the screen,
// where the counters and prices it speaks of are. Played again, it comes
// back to full strength and starts over from where it stands.
void GameController::PlayToast() {
  engine::SceneObject* toast = liveToast_.Get();
  if (!toast) return;
  liveToastSince_ = engine::Time::GameTime();
  engine::Ref<engine::Text> text(toast->GetComponentInChildren<engine::Text>(true));
  engine::Ref<engine::Image> image(toast->GetComponent<engine::Image>());
  engine::Tweens::Kill(toast);
  for (engine::Graphic* g : {static_cast<engine::Graphic*>(image.Get()), static_cast<engine::Graphic*>(text.Get())}) {
    if (!g) continue;
    engine::Tweens::Kill(g);
    g->SetAlpha(1);
  }
  engine::Ref<engine::SceneObject> owner(toast);
  const float slide = toast->GetTransform().LocalPosition().x == 0 ? 0.0f : kToastSlideSeconds;
  engine::Tweens::MoveX(toast->GetTransform(), 0, slide).OnComplete([owner, text, image] {
    if (!owner) return;
    auto destroy = [owner] { engine::Destroy(owner.Get()); };
    if (image) {
      engine::Tween fade = engine::Tweens::Fade(*image, 0, kToastFadeSeconds).SetDelay(kToastHoldSeconds);
      if (!text) fade.OnComplete(destroy);
    }
    if (text) {
      engine::Tweens::Fade(*text, 0, kToastFadeSeconds).SetDelay(kToastHoldSeconds).OnComplete(destroy);
    } else if (!image) {
      destroy();
    }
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
