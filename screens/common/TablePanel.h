#pragma once
// A panel that lists one row per entry of a table: each time it becomes
// visible it builds the rows afresh under itemParent and becomes the current
// popup; its close button plays the close sound and closes it, and closing
// tells the main screen (DataController::PopupClosed). The technique,
// spirit-vein and artifact panels are such panels.

#include "core/controllers/Popup.h"
#include "core/state/PopupType.h"
#include "engine/core/Object.h"
#include "screens/common/ButtonListeners.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace TOLVE {

class TablePanel : public Popup {
 public:
  // ---- Set in the template ----------------------------------------------------
  engine::Ref<engine::SceneObject> itemParent;
  engine::Ref<engine::Button> closeBtn;

 protected:
  explicit TablePanel(PopupType kind) : kind_(kind) {}

  // One row per table entry under itemParent, in place of what it held.
  virtual void BuildRows() = 0;

  void OnCreate() override;
  void OnShow() override;
  void OnClosing() override;
  void OnDestroy() override;

 private:
  PopupType kind_;
  ButtonListeners buttons_;
};

}  // namespace TOLVE
