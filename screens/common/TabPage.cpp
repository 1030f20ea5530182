/*
 * Closing deactivates the owner instead of destroying it, so rows built at creation are kept.
 */
#include "screens/common/TabPage.h"

#include "core/state/DataController.h"
#include "engine/core/SceneObject.h"

namespace TOLVE {

void TabPage::OnCreate() { Build(); }

void TabPage::Close() {
  DataController::PopupClosed.Raise();
  Owner()->SetActive(false);
}

}  // namespace TOLVE
