// GameUI: the once-a-second ticker of the screen (flying treasure, auto-click
// timer, clock) and the flying treasure itself.
//
// The treasure counts seconds while none is on screen; once the count
// passes the configured interval one flies along the path of the points
// under dropMoneyPoint for 20 s. Caught, it opens the treasure offer;
// uncaught, it is simply gone and the count starts again.

#include "core/controllers/GameController.h"
#include "core/rules/BonusRules.h"
#include "core/state/DataController.h"
#include "engine/core/SceneObject.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/main/GameUI.h"

namespace TOLVE {

namespace {
constexpr float kFlightSeconds = 20.0f;
constexpr int kPathResolution = 10;
}  // namespace

engine::Task GameUI::Ticker() {
  dropCounter = 0;
  co_await engine::WaitSeconds(1.0f);
  while (true) {
    TickDrop();
    TickAutoClickTimer();
    RefreshClock();
    co_await engine::WaitSeconds(1.0f);
  }
}

void GameUI::TickDrop() {
  if (dropShowing) return;  // the count stands still while a treasure flies
  dropCounter += 1;
  if (dropCounter > dropInterval) StartDropFlight();
}

// The points' world positions. They are taken again at every flight, so a
// window that changed size since the screen was made still gets a path
// across the screen it has now.
void GameUI::CaptureDropPath() {
  dropPath.clear();
  engine::SceneObject* points = dropMoneyPoint.Get();
  if (!points) return;
  for (engine::SceneObject* point : points->Children()) dropPath.push_back(point->GetTransform().WorldPosition());
}

void GameUI::StartDropFlight() {
  engine::SceneObject* treasure = dropMoneyObj.Get();
  dropCounter = 0;
  dropShowing = true;
  if (!treasure) return;
  CaptureDropPath();
  treasure->SetActive(true);
  engine::Transform& t = treasure->GetTransform();
  if (!dropPath.empty()) t.SetWorldPosition(dropPath.front());
  engine::Tweens::Path(t, dropPath, kFlightSeconds, engine::PathSpace::World, kPathResolution)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self = engine::Ref<GameUI>(this)] {
        if (GameUI* ui = self.Get()) ui->OnDropFlightDone();
      });
}

void GameUI::OnDropFlightDone() {
  dropShowing = false;
  if (engine::SceneObject* treasure = dropMoneyObj.Get()) treasure->SetActive(false);
}

void GameUI::OnShowDropMoney() {
  if (engine::SceneObject* treasure = dropMoneyObj.Get()) {
    engine::Tweens::Kill(treasure->GetTransform(), false);
    treasure->SetActive(false);
  }
  dropShowing = false;
  if (GameController* controller = GameController::Instance()) controller->ShowDropMoney();
}

void GameUI::TickAutoClickTimer() {
  const std::int32_t t = DataController::Player.autoClickTime;
  engine::Text* timer = autoClickTimer.Get();
  engine::Image* mask = autoClickMask.Get();
  if (t <= 0) {
    if (timer) timer->Owner()->SetActive(false);
    if (mask) mask->Owner()->SetActive(false);
    return;
  }
  const std::int32_t max = BonusRules::AutoClickSeconds();
  // Time above the configured grant (or no grant configured) leaves both
  // as they were.
  if (max < t) return;
  if (timer) {
    timer->Owner()->SetActive(true);
    timer->SetText(AutoClickTimerText(t));
  }
  if (mask) {
    mask->Owner()->SetActive(true);
    mask->SetFillAmount(static_cast<float>(t) / static_cast<float>(max));
  }
}

}  // namespace TOLVE
