#pragma once
// YunYouItem: one wandering trip on the wandering page.
//
// The rounds buttons, the start button and the extra-drop button ask the
// wandering rules (core/rules/YunYouRules.h), which save the rounds choice,
// price and start the trip, pay the drop and move the tutorial on; the
// scene controller's timers then pay the trip's rewards round by round.
// While the trip runs the row shows the seconds of the current round and
// the rounds left, redrawn once a second by itself and whenever any trip
// finishes a round; a shaking button offers an extra drop waiting to be
// claimed. The lock and the extra drop are decided each time the row shows,
// the lock again whenever the balance of its unlock currency (the realm
// level) changes, and the drop after every paid round.
//
// When the player reaches the first row at plot 4 step 1 it points at its
// start button.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/config/ConfigRecords.h"
#include "core/rules/YunYouRules.h"
#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "screens/common/ButtonListeners.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace TOLVE {

class YunYouItem : public engine::Component {
 public:
  // ---- Set in the template -----------------------------------------------------
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> rewardText;
  engine::Ref<engine::Text> costText;
  engine::Ref<engine::Button> startYunyouBtn;     // OnYunYouClick
  engine::Ref<engine::SceneObject> yunyouIngBtn;  // shown while the trip runs
  engine::Ref<engine::Button> specialRewardBtn;   // GetExtraDrop
  engine::Ref<engine::Text> remainTimeText;
  engine::Ref<engine::Text> remainCountText;
  engine::Ref<engine::Button> count1Btn;    // OnCountBtnClick(1)
  engine::Ref<engine::Button> count10Btn;   // OnCountBtnClick(10)
  engine::Ref<engine::Button> count100Btn;  // OnCountBtnClick(100)
  engine::Ref<engine::SceneObject> lockObj;
  engine::Ref<engine::Text> lockText;
  // The icon beside the price; it shows the price's currency (optional).
  engine::Ref<engine::Image> costIcon;

  // ---- Set by the code ---------------------------------------------------------
  YunYouData data;
  std::int32_t rounds = 1;
  float refreshTimer = 0;
  // -1 until Setup.
  std::int32_t index = -1;

  // Called by YunYouUI::Build with the trip's row and its index in the
  // wandering table (and in DataController::YunYouRecords).
  void Setup(const YunYouData& row, std::int32_t rowIndex);

  // Start button or running mark, seconds and rounds left, tutorial hook.
  void RefreshState();
  // Rounds buttons, reward and cost texts for the chosen rounds.
  void RefreshCost();
  // The extra-drop button and its shake.
  void RefreshExtraDrop();
  // The start button looks unpayable while the balance does not cover the
  // rounds' price.
  void RefreshStartLook();
  // The lock group with the realm it waits for.
  void RefreshLock();

  // ---- Bound to the row's buttons -------------------------------------------------
  void OnCountBtnClick(std::int32_t count);
  void OnYunYouClick();
  void GetExtraDrop();

  // The lock text names the first realm whose level is the unlock count.
  bool IsUnlockLevel(const LevelData& level) const;

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnUpdate(float dt) override;
  void OnDestroy() override;

 private:
  // What the rules offer for this trip (nothing found before Setup).
  YunYouRules::Offer TripOffer() const;
  engine::Subscription yunYouChanged_;
  engine::Subscription unlockSet_;
  engine::Subscription unlockChanged_;
  engine::Subscriptions balances_;
  ButtonListeners buttons_;
};

}  // namespace TOLVE
