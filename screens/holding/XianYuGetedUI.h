#pragma once
// XianYuGetedUI: the owned-holdings list, opened from the trade screen. One
// XianYuGetedItem row per holding of the table, owned or not; it only shows.

#include <vector>

#include "core/controllers/Popup.h"
#include "core/state/PopupType.h"
#include "engine/core/Object.h"
#include "screens/common/ButtonListeners.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace TOLVE {

class XianYuGetedUI : public Popup {
 public:
  engine::Ref<engine::SceneObject> itemParent;
  std::vector<engine::Ref<engine::Button>> closeButtons;

 protected:
  void OnCreate() override;
  void OnShow() override;
  // Raises DataController::PopupClosed.
  void OnClosing() override;

 private:
  ButtonListeners buttons_;
  PopupType openedOver_ = PopupType::None;
};

}  // namespace TOLVE
