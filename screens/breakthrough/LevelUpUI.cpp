/*
 * Plays a timed series of strikes as a coroutine and leaves through a single exit. OnCreate starts
 * the endless tweens and the Strikes task, which counts strikesLeft down. The task, a tap and the
 * Back key all end in FinishScreen, where done lets only the first of them through.
 */
#include "screens/breakthrough/LevelUpUI.h"

#include <string>
#include <utility>

#include "core/controllers/AudioController.h"
#include "core/controllers/ResourceManager.h"
#include "core/state/GameRandom.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Text.h"
#include "screens/breakthrough/BreakthroughTexts.h"
#include "screens/common/PanelInput.h"

namespace TOLVE {

namespace {
constexpr float kStrikeSeconds = 1.0f;
constexpr float kTurnSeconds = 3.0f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 1.0f;
// A strike leans by a whole number of degrees from -20 to 19.
constexpr std::int32_t kLeanMin = -20;
constexpr std::int32_t kLeanEnd = 20;
}  // namespace

void LevelUpUI::OnCreate() {
  strikesLeft = kStrikes;
  if (bg) {
    engine::Tweens::RotateZ(bg->GetTransform(), 360.0f, kTurnSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
  }
  if (defense) {
    engine::Tweens::Scale(defense->GetTransform(), kPulseScale, kPulseSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
  if (tipTxt) tipTxt->Owner()->SetActive(false);
  done = false;
  // The handle is kept so that OnDestroy can stop the task while it is still waiting.
  strikes = StartTask(Strikes());
}

engine::Task LevelUpUI::Strikes() {
  while (true) {
    // The wait comes first, so the screen stands for a second before the first strike, and the
    // ninth falls after about nine seconds.
    co_await engine::WaitSeconds(kStrikeSeconds);
    Strike();
    // Tested for equality so that it holds for one strike only: 9 less 3 leaves 6. With <= a
    // further endless colour tween would start on every later strike.
    if (strikesLeft == kTappableAt && tipTxt) {
      tipTxt->Owner()->SetActive(true);
      engine::Tweens::ColorTo(*tipTxt, engine::Color::White(), 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
    }
    if (strikesLeft <= 0) {
      FinishScreen();
      co_return;
    }
  }
}

void LevelUpUI::Strike() {
  auto effect = ResourceManager::Instance().Load<engine::Template>(BreakthroughTexts::kStrikeTemplate,
                                                                   ResourceType::Prefab);
  if (effect && levelupContent) {
    engine::SceneObject* strike = effect->Instantiate(levelupContent.Get(), false);
    strike->GetTransform().SetLocalRotationZ(static_cast<float>(GameRandom::Range(kLeanMin, kLeanEnd)));
  } else if (!effect) {
    engine::Log::Warning("break-through: no strike effect at '" + std::string(BreakthroughTexts::kStrikeTemplate) + "'");
  }
  // Counted even when no effect could be built, so a missing template costs the picture but the
  // screen still ends.
  strikesLeft -= 1;
  if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(SfxType::levelup);
}

// After two strikes 7 are left and the answer is no; after the third, 6 are left and it is yes,
// provided no other panel lies on top.
bool LevelUpUI::MayCutShort() const { return !done && strikesLeft <= kTappableAt && PanelInput::IsTopmost(*this); }

void LevelUpUI::OnUpdate(float) {
  if (engine::Input::PointerDownThisFrame() && MayCutShort()) FinishScreen();
}

bool LevelUpUI::OnBackKey() {
  if (!MayCutShort()) return false;
  FinishScreen();
  return true;
}

void LevelUpUI::FinishScreen() {
  if (done) return;
  // Set before the callback runs, so a callback that leads back here returns at once. The callback
  // comes before Close, so its work is done before this screen begins to close.
  done = true;
  if (onDone) {
    auto callback = std::move(onDone);
    onDone = nullptr;
    callback();
  }
  Close();
}

void LevelUpUI::OnDestroy() {
  // Stopped first, so that the coroutine does not resume on a destroyed screen.
  strikes.Stop();
  Popup::OnDestroy();
}


}  // namespace TOLVE
