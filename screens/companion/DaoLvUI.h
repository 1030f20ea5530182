#pragma once
// DaoLvUI: the companion screen. Each time it becomes visible it lists one
// card per companion of the table, in table order, and shows the totals the
// companions give: experience a second and the tap bonus, as they stand at
// that moment (they do not follow later changes while it stays open).
// It is the current popup while shown, so its spends show as floating
// notices; closing it tells the main screen.

#include "core/controllers/Popup.h"
#include "engine/core/Object.h"
#include "screens/common/ButtonListeners.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace TOLVE {

class DaoLvUI : public Popup {
 public:
  // ---- Set in the template ----------------------------------------------------
  engine::Ref<engine::SceneObject> itemParent;
  engine::Ref<engine::Text> secondIncomeText;
  engine::Ref<engine::Text> clickIncomeText;
  engine::Ref<engine::Button> closeBtn;

  void RefreshTotals();

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnClosing() override;
  void OnDestroy() override;

 private:
  ButtonListeners buttons_;
};

}  // namespace TOLVE
