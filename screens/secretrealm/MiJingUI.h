#pragma once
// MiJingUI: the secret-realm page, one of the main screen's tab pages. It
// lists one row per realm of the secret-realm table, built once when the
// page is created; the main screen hides the page rather than destroying it.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace TOLVE {

class MiJingUI : public engine::Component {
 public:
  // ---- Set in the template -----------------------------------------------------
  // Holds the realm rows.
  engine::Ref<engine::SceneObject> itemParent;

  // Builds one row per realm, in table order, in place of whatever
  // itemParent held.
  void Build();
  // Raises DataController::PopupClosed (when anyone listens), then hides the
  // page's object.
  void Close();

 protected:
  void OnCreate() override;
};

}  // namespace TOLVE
