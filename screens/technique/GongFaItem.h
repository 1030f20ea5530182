#pragma once
// GongFaItem: one technique of the technique panel.
//
// What a technique costs and gives, and which rows are open, is
// GongFaRules' (core/rules/GongFaRules.h); the row shows its offer and
// learns through it. A row below the player's unlocked index shows its lock
// image over its buttons. Learning marks the technique obtained, which
// every row hears and redraws on (so the next row opens), and shows the
// reward popup. The experience button follows the balance it is paid in.

#include "core/config/ConfigRecords.h"
#include "core/rules/GongFaRules.h"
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
  void OnRewardObtained(RewardType type);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  // The learned mark in place of the buttons, and the reward popup.
  void ShowLearned();
  void ShowButtonLook(const GongFaRules::Offer& offer);

  engine::Subscriptions listeners_;
  ButtonListeners buttons_;
};

}  // namespace TOLVE
