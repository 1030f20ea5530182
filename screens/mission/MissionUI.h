#pragma once
// MissionUI: the daily missions panel. Each time it becomes visible it
// lists one row per mission of the mission table, in table order. The
// counters the missions watch are raised by the screens that own the
// actions; this panel only reads them.

#include <vector>

#include "core/controllers/Popup.h"
#include "engine/base/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace TOLVE {

class MissionItem;

class MissionUI : public Popup {
 public:
  // ---- Set in the template ----------------------------------------------------
  engine::Ref<engine::SceneObject> itemParent;
  engine::Ref<engine::Button> closeButton;

  const std::vector<engine::Ref<MissionItem>>& Items() const { return items; }

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnDestroy() override;
  void OnClosing() override;

 private:
  std::vector<engine::Ref<MissionItem>> items;
  engine::ListenerId closeListener = 0;
};

}  // namespace TOLVE
