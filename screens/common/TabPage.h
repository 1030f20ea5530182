#pragma once
// A page of the main screen's tabs that lists rows (wandering, training,
// secret realms, the store): its rows are built once, when the page is
// created, under itemParent; the main screen hides the page rather than
// destroying it, and closing it tells the main screen.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace TOLVE {

class TabPage : public engine::Component {
 public:
  // ---- Set in the template -----------------------------------------------------
  // Holds the rows.
  engine::Ref<engine::SceneObject> itemParent;

  // Builds one row per entry, in table order, in place of whatever
  // itemParent held.
  virtual void Build() = 0;
  // Raises DataController::PopupClosed (when anyone listens), then hides the
  // page's object.
  void Close();

 protected:
  void OnCreate() override;
};

}  // namespace TOLVE
