#pragma once
// RewardUI: the popup that shows what was just granted. An icon chosen by
// the kind of reward (a technique, artifact or spirit vein shows its own
// icon, a companion its portrait and one of the companion lines in a speech
// bubble, anything else a chest), the reward text, a light turning behind
// the icon and a pulsing tip.
//
// Half a second after it opened, the first touch (a finger already down
// counts) or the Back key closes it and runs the caller's callback, exactly
// once.

#include <functional>
#include <string>

#include "core/controllers/Popup.h"
#include "core/controllers/ScreenSetups.h"
#include "core/state/RewardType.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace TOLVE {

class RewardUI : public Popup, public RewardPanel {
 public:
  // ---- Set in the template ----------------------------------------------------
  engine::Ref<engine::SceneObject> lightObj;
  engine::Ref<engine::Image> rewardIcon;
  engine::Ref<engine::Text> tipText;
  engine::Ref<engine::Text> rewardText;
  // The companion's speech bubble; its line is the first text below it.
  engine::Ref<engine::SceneObject> secDialog;

  // Seconds the popup stays before a touch may close it.
  float minShowTime = 0.5f;

  void ShowReward(RewardType rewardType, std::string id, std::string content,
                  std::function<void()> callback) override;

  float ShownTime() const { return shownTime; }

  bool OnBackKey() override;

 protected:
  void OnUpdate(float dt) override;

 private:
  // Closes the popup once it may be closed; true when it did.
  bool Dismiss();

  std::function<void()> onClosed;
  bool closing = false;
  float shownTime = 0;
};

}  // namespace TOLVE
