#pragma once
// LiLianEnemyItem: one enemy in the enemy list of a training area: its name
// and kill rewards, and either the current-enemy mark, a choose button, or
// the lock text naming the enemy whose automatic fight comes first.

#include <cstdint>

#include "core/config/ConfigRecords.h"
#include "core/rules/LiLianRules.h"
#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}  // namespace engine

namespace TOLVE {

class LiLianEnemyUI;
class LiLianItem;

class LiLianEnemyItem : public engine::Component {
 public:
  // ---- Set in the template -----------------------------------------------------
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> rewardText;
  engine::Ref<engine::SceneObject> selectBtn;  // Select
  engine::Ref<engine::Text> lockText;
  engine::Ref<engine::SceneObject> currentText;  // the current-enemy mark

  // ---- Set by the code ---------------------------------------------------------
  engine::Ref<LiLianEnemyUI> listPanel;
  LiLianEnemyData enemy;
  engine::Ref<LiLianItem> areaItem;
  std::int32_t index = 0;

  // The enemy as the training rules list it for the area.
  void Setup(LiLianEnemyUI& list, const LiLianRules::EnemyEntry& entry, LiLianItem& area);

  // The choose button: this enemy becomes the area's current one.
  void Select();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::ListenerId selectListener_ = 0;
};

}  // namespace TOLVE
