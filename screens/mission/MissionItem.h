#pragma once
// MissionItem: one daily mission in the missions panel: its name, today's
// progress against its target, its reward, and one of three marks: the
// claim button (complete today, not claimed), the claimed mark, or the
// not-complete mark.
//
// The missions' rules (core/rules/MissionRules.h) say which mark shows and
// pay the claim, at most once a local day. The row reads its state when it
// is set up and after a claim only.

#include <string>

#include "core/config/ConfigRecords.h"
#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace TOLVE {

class MissionItem : public engine::Component {
 public:
  // ---- Set in the template ----------------------------------------------------
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> countText;
  engine::Ref<engine::Text> rewardText;
  // The claim button (OnGetClick), the claimed mark, the not-complete mark.
  engine::Ref<engine::SceneObject> getBtn;
  engine::Ref<engine::SceneObject> getedBtn;
  engine::Ref<engine::SceneObject> cantBtn;
  // The reward's currency icon (optional).
  engine::Ref<engine::Image> rewardIcon;

  MissionData data;

  void Setup(const MissionData& mission);
  void RefreshState();
  // Pays the reward once today's counter has reached the target.
  void OnGetClick();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::ListenerId getListener = 0;
};

}  // namespace TOLVE
