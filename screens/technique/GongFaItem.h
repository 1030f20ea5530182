#pragma once
// GongFaItem: one technique of the technique panel.
//
// A technique is learned once, for experience or for a number of watched
// rewarded videos (the count is kept until it is learned, across sessions),
// and adds its tap bonus for good. Techniques open one after another: a row
// below the player's unlocked index shows its lock image over its buttons.
// Learning raises the main screen's click-bonus event, marks the technique
// obtained (every row hears it and refreshes, so the next row opens) and
// shows the reward popup.
//
// A technique is learned once: a press or a late video bonus on a learned
// row pays and grants nothing.

#include <cstddef>
#include <cstdint>

#include "core/config/ConfigRecords.h"
#include "core/state/RewardType.h"
#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "screens/common/ButtonListeners.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace TOLVE {

class GongFaItem : public engine::Component {
 public:
  // ---- Set in the template ----------------------------------------------------
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> descTxt;
  engine::Ref<engine::SceneObject> getBtn;  // learn for experience
  engine::Ref<engine::Text> getPriceTxt;
  engine::Ref<engine::SceneObject> videoBtn;  // learn by watching videos
  engine::Ref<engine::Text> videoPriceTxt;
  engine::Ref<engine::SceneObject> getedTxt;  // the learned mark
  engine::Ref<engine::SceneObject> lockImage;
  engine::Ref<engine::Text> lockLevelTxt;

  GongFaData data;

  void Setup(const GongFaData& record);
  void Refresh();

  // ---- Buttons and bonuses -------------------------------------------------------
  void OnGetClick();
  void OnVideoGetClick();
  void OnVideoWatched();
  void Learn();
  void OnRewardObtained(RewardType type);

  // Videos watched so far for this technique.
  std::int32_t WatchedVideos() const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  // The row's place in the technique table.
  std::size_t position = 0;

  engine::Subscriptions listeners_;
  ButtonListeners buttons_;
};

}  // namespace TOLVE
