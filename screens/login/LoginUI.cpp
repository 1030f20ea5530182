/*
 * Takes the player from sign-in to the game scene. Each showing asks the account service for a
 * current account; an account leads to BeginLoad, and any other answer brings up the login button,
 * whose log-in ends in the same two ways. BeginLoad prepares the bar, tip and sprite warm-up, then
 * starts LoadGameScene, a coroutine that advances all of them once a frame. The load handle is
 * shared state: IsLoading reads it to keep a second load from starting.
 */
#include "screens/login/LoginUI.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "core/controllers/GameController.h"
#include "core/controllers/ScreenNames.h"
#include "core/controllers/ServiceSettings.h"
#include "core/state/GameRandom.h"
#include "engine/assets/SpriteWarmup.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/login/LoginTexts.h"
#include "screens/main/GameUITexts.h"
#include "screens/main/ImageClickDetector.h"

namespace TOLVE {

namespace {
// The engine holds a load at 0.9 while its activation waits: loaded.
constexpr float kLoaded = 0.9f;
// The bar covers a share of the remaining distance each frame, so it nears 1 without a definite
// arrival; this value counts as full. At a steady 60 fps with the target at 1, that takes about
// 274 frames.
constexpr float kLetIn = 0.99f;
constexpr float kSpeed = 1.0f;
// Time given to the sprite warm-up in each frame of the load: with the bar
// and the frame's own work it stays inside a 60 fps frame.
constexpr std::chrono::microseconds kWarmupSlice{6000};
}  // namespace

// Popup names are turned into paths with kPopupPathFormat; the scene and the last four entries are
// used as they stand.
std::vector<std::string> LoginUI::FirstScreens() {
  std::vector<std::string> out{std::string(Scenes::kGameTemplate)};
  for (std::string_view screen : {Screens::kGameUI, Screens::kOfflineEarnUI, Screens::kRewardUI,
                                  Screens::kFirstLoadingUI, Screens::kDialogUI}) {
    out.push_back(engine::Format(Screens::kPopupPathFormat, screen));
  }
  for (std::string_view path : {ImageClickDetector::kClickEffectTemplate, MainScreenAssets::kCompanionIconTemplate,
                                ControllerTexts::kNoticeTemplate, ControllerTexts::kToastTemplate}) {
    out.emplace_back(path);
  }
  return out;
}

LoginUI::LoginUI() {
  // The loop runs to the size of tips, so kTips must have at least as many entries; both have
  // eight.
  for (std::size_t i = 0; i < tips.size(); ++i) tips[i] = std::string(LoginTexts::kTips[i]);
}

LoginUI::~LoginUI() = default;

void LoginUI::OnCreate() {
  engine::StoreAccountService::Init(ServiceSettings::AccountOptions());
  if (loginBtn) {
    if (auto* button = loginBtn->GetComponent<engine::Button>()) {
      buttonListener_ = button->AddListener([this] { OnLoginClick(); });
    }
  }
}

void LoginUI::OnDestroy() {
  if (loginBtn) {
    // The listener captures this, so it must not outlive the component.
    if (auto* button = loginBtn->GetComponent<engine::Button>()) button->RemoveListener(buttonListener_);
  }
}

void LoginUI::OnShow() { ResetAndCheck(); }

void LoginUI::ResetAndCheck() {
  ShowLoginButton(false);
  // A load under way keeps its bar; with the button hidden too, the screen would otherwise show no
  // sign of it.
  if (progressObj && !IsLoading()) progressObj->SetActive(false);
  CheckLoginAsync();
}

void LoginUI::ShowLoginButton(bool shown) {
  if (loginBtn) loginBtn->SetActive(shown);
}

void LoginUI::CheckLoginAsync() {
  // The answer may come after this screen is gone, so the callback holds a reference it can test
  // instead of a bare this.
  engine::Ref<LoginUI> self(this);
  engine::StoreAccountService::QueryCurrentAccount([self](const engine::StoreAccountResult& result) {
    if (!self) return;
    using Status = engine::StoreAccountResult::Status;
    switch (result.status) {
      case Status::Account: self->BeginLoad(); break;
      case Status::Error:
        engine::Log::Warning(std::string(LoginTexts::kCheckFailedPrefix) + result.error);
        self->ShowLoginButton(true);
        break;
      case Status::None:
      case Status::Cancelled: self->ShowLoginButton(true); break;
    }
  });
}

void LoginUI::OnLoginClick() {
  // Hidden first so that a second tap cannot start another log-in; every result except an account
  // shows it again.
  ShowLoginButton(false);
  Login();
}

void LoginUI::Login() {
  engine::Ref<LoginUI> self(this);
  engine::StoreAccountService::Login({std::string(LoginTexts::kLoginScope)},
                                     [self](const engine::StoreAccountResult& result) {
                                       if (!self) return;
                                       using Status = engine::StoreAccountResult::Status;
                                       switch (result.status) {
                                         case Status::Account:
                                           engine::Log::Info(std::string(LoginTexts::kLoginSucceededPrefix) +
                                                             result.account.unionId);
                                           self->BeginLoad();
                                           break;
                                         case Status::Cancelled:
                                           self->ShowLoginButton(true);
                                           engine::Log::Info(std::string(LoginTexts::kLoginCancelled));
                                           break;
                                         case Status::Error:
                                         // After an interactive log-in, no account counts as a
                                         // failure, whereas in CheckLoginAsync it only means that
                                         // the player has to log in.
                                         case Status::None:
                                           self->ShowLoginButton(true);
                                           engine::Log::Warning(
                                               engine::Format(LoginTexts::kLoginFailedFormat, result.error));
                                           break;
                                       }
                                     });
}

// A null handle, before the first load or after one that could not start, counts as not loading.
bool LoginUI::IsLoading() const { return load_ && !load_->IsDone(); }

void LoginUI::BeginLoad() {
  if (progressObj) progressObj->SetActive(true);
  // One load of the game scene at a time: a second start (the screen shown
  // again while loading) keeps the load under way.
  if (IsLoading()) return;
  // The result indexes tips directly, so this relies on Range leaving out its upper bound: 0 to 7
  // for eight tips.
  const auto tip = GameRandom::Range(0, static_cast<std::int32_t>(tips.size()));
  if (progressText) progressText->SetText(tips[static_cast<std::size_t>(tip)]);
  if (progressImage) progressImage->SetFillAmount(0);
  const engine::Canvas* canvas = engine::Canvas::Of(Owner());
  // Without a canvas the warm-up uses scale 1. LoadGameScene gives it time in each frame.
  warmup_ = std::make_unique<engine::SpriteWarmup>(canvas ? canvas->ScaleFactor() : 1.0f, FirstScreens());
  StartTask(LoadGameScene());
}

// A progress of 0.45 stays 0.45, while 0.9 becomes 1. Without that step the bar would settle below
// kLetIn, and the activation that waits for the bar would never be allowed.
float LoginUI::TargetOf(float loadProgress) { return loadProgress >= kLoaded ? 1.0f : loadProgress; }

float LoginUI::SmoothedProgress(float shown, float target, float speed, float dt) {
  // From 0.5 towards 1 at speed 1, a frame of 0.1 s gives 0.55. The clamp makes a frame longer
  // than a second land on the target instead of overshooting it.
  return shown + (target - shown) * std::clamp(speed * dt, 0.0f, 1.0f);
}

engine::Task LoginUI::LoadGameScene() {
  // Passing false holds back the scene's activation until the bar reaches kLetIn below.
  load_ = engine::SceneLoader::LoadAsync(Scenes::kGame, false);
  if (!load_) co_return;
  float shown = 0;
  while (!load_->IsDone()) {
    // A full bar needs no more updates, but the loop goes on until the load is done, so the
    // warm-up keeps its slice.
    if (shown < 1.0f) {
      shown = SmoothedProgress(shown, TargetOf(load_->Progress()), kSpeed, engine::Time::DeltaTime());
      if (progressImage) progressImage->SetFillAmount(shown);
      if (shown >= kLetIn) load_->SetAllowActivation(true);
    }
    if (warmup_) warmup_->Run(kWarmupSlice);
    // Yielding here lets the engine draw the bar and advance the load; without it the loop would
    // hold up the frame.
    co_await engine::NextFrame();
  }
}

}  // namespace TOLVE
