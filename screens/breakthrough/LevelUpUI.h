#pragma once
// LevelUpUI: the break-through screen. Nine lightning strikes fall, one a
// second, on the meditating figure over a turning background. From the
// third strike on a tap (or the Back key) cuts it short; otherwise it ends
// right after the ninth. Either way the completion runs once and the screen
// closes.

#include <cstdint>
#include <functional>

#include "core/controllers/Popup.h"
#include "core/controllers/ScreenSetups.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class Text;
}

namespace TOLVE {

class LevelUpUI : public Popup, public LevelUpPanel {
 public:
  static constexpr std::int32_t kStrikes = 9;
  // Strikes left once a tap may end the screen (after the third).
  static constexpr std::int32_t kTappableAt = 6;

  // ---- Set in the template ----------------------------------------------------
  engine::Ref<engine::SceneObject> bg;              // the turning background
  engine::Ref<engine::SceneObject> defense;         // the pulsing figure
  engine::Ref<engine::SceneObject> levelupContent;  // parent of the strikes
  engine::Ref<engine::Text> tipTxt;

  void SetOnDone(std::function<void()> callback) override { onDone = std::move(callback); }

  std::int32_t StrikesLeft() const { return strikesLeft; }
  bool IsDone() const { return done; }

  bool OnBackKey() override;

 protected:
  void OnCreate() override;
  void OnUpdate(float dt) override;
  void OnDestroy() override;

 private:
  engine::Task Strikes();
  void Strike();
  void FinishScreen();
  // A tap or the key may end the screen now.
  bool MayCutShort() const;

  std::function<void()> onDone;
  std::int32_t strikesLeft = kStrikes;
  bool done = false;
  engine::TaskHandle strikes;
};

}  // namespace TOLVE
