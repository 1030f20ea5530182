#pragma once
// LingMaiUI: the spirit-vein panel. Each time it becomes visible it lists
// one row per vein of the table, in table order, and becomes the current
// popup; closing it tells the main screen.

#include "core/controllers/Popup.h"
#include "engine/core/Object.h"
#include "screens/common/ButtonListeners.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace TOLVE {

class LingMaiUI : public Popup {
 public:
  // ---- Set in the template ----------------------------------------------------
  engine::Ref<engine::SceneObject> itemParent;
  engine::Ref<engine::Button> closeBtn;

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnClosing() override;
  void OnDestroy() override;

 private:
  ButtonListeners buttons_;
};

}  // namespace TOLVE
