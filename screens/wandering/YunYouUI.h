#pragma once
// YunYouUI: the wandering page, one of the main screen's tab pages. It lists
// one row per trip of the wandering table, built once when the page is
// created; the main screen hides the page rather than destroying it.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace TOLVE {

class YunYouUI : public engine::Component {
 public:
  // ---- Set in the template -----------------------------------------------------
  // Holds the trip rows.
  engine::Ref<engine::SceneObject> itemParent;

  // Builds one row per trip, in table order, in place of whatever itemParent
  // held.
  void Build();
  // Raises DataController::PopupClosed (when anyone listens), then hides the
  // page's object.
  void Close();

 protected:
  void OnCreate() override;
};

}  // namespace TOLVE
