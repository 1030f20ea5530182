#pragma once
// LiLianItem: one training area on the training page.
//
// The area's current enemy stands with its hit points; the attack button
// and the buy-automatic-fight button ask the training rules
// (core/rules/LiLianRules.h), which deal the damage, pay the kills and sell
// automatic fight. While the current enemy fights automatically the scene
// controller's timers deal the damage, once a second, and the row shows a
// label in place of its attack and buy buttons. The change-enemy button
// opens the list of the area's enemies.
//
// Whether the area is open is decided each time the row shows and whenever
// the balance of its unlock currency (the realm level) changes.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/config/ConfigRecords.h"
#include "core/rules/RuleResult.h"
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

struct LiLianAttack;

class LiLianItem : public engine::Component {
 public:
  // ---- Set in the template -----------------------------------------------------
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> enemyNameText;
  // A filled image: the hit-point bar.
  engine::Ref<engine::Image> hpSlider;
  engine::Ref<engine::Text> hpText;
  engine::Ref<engine::SceneObject> attackBtn;       // Attack
  engine::Ref<engine::SceneObject> autoAttackText;  // the automatic-fight label
  engine::Ref<engine::SceneObject> unlockAutoBtn;   // OnUnlockAutoClick
  engine::Ref<engine::Text> unlockAutoCost;
  engine::Ref<engine::Text> currentRewardText;
  engine::Ref<engine::SceneObject> unlockObj;  // shown while the area is open
  engine::Ref<engine::SceneObject> lockObj;    // shown while it is locked
  engine::Ref<engine::Text> lockText;
  engine::Ref<engine::Button> changeEnemyBtn;  // OnChangeEnemyClick
  // The icon beside the automatic-fight price; it shows the price's
  // currency (optional).
  engine::Ref<engine::Image> unlockAutoIcon;

  // ---- Set by the code ---------------------------------------------------------
  LiLianData liLianData;
  // -1 until Setup.
  std::int32_t lilianIndex = -1;

  // Called by LiLianUI::Build with the area's row and its index in the
  // training table (and in DataController::LiLianRecords).
  void Setup(const LiLianData& data, std::int32_t index);

  // The enemy, its hit-point bar and text, its kill rewards.
  void Refresh();
  // The automatic-fight label, or the attack and buy buttons.
  void RefreshAutoFight();
  // The lock group with the realm it waits for, or the open area.
  void RefreshLock();
  // Called by the enemy list: the enemy at that position of the list
  // becomes the current one, at full hit points, when the rules allow it.
  RuleResult SetEnemy(std::int32_t index);

  // ---- Bound to the row's buttons -------------------------------------------------
  void Attack();
  void OnUnlockAutoClick();
  void OnChangeEnemyClick();

  // The lock text names the first realm whose level is the unlock count.
  bool IsUnlockLevel(const LevelData& level) const;

  // The area's record, or null before Setup (or when the records do not
  // reach the row, which LoadAll never allows).
  const LiLianAttack* Record() const;

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnDestroy() override;

 private:
  engine::Subscription liLianChanged_;
  engine::Subscriptions balances_;
  engine::Subscription unlockSet_;
  engine::Subscription unlockChanged_;
  ButtonListeners buttons_;
};

}  // namespace TOLVE
