#pragma once
// ChallengeListUI: the duel ladder, one ChallengeListItem row per opponent
// of ChallengeConfig in table order, built afresh each time the panel
// becomes visible. The list leaves the current popup as it is; closing it
// raises DataController::PopupClosed.

#include "core/controllers/Popup.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace TOLVE {

class ChallengeListItem;

class ChallengeListUI : public Popup {
 public:
  // ---- Set in the template ----------------------------------------------------
  engine::Ref<engine::SceneObject> itemParent;
  engine::Ref<engine::Button> closeButton;

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnClosing() override;

 private:
  void BuildRows();
};

}  // namespace TOLVE
