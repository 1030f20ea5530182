// GameController: the Back key (Escape on a desktop, Back on a phone). It
// goes to the panel in front, the last open panel in the safe area, which
// closes by its own path or stays (Popup::OnBackKey). The main screen is a
// panel without a close control, so with nothing open the key does nothing;
// nor does it while a rewarded video plays.

#include <cstddef>

#include "core/controllers/GameController.h"
#include "core/controllers/Popup.h"
#include "engine/core/SceneObject.h"
#include "engine/services/RewardedVideoService.h"

namespace TOLVE {

Popup* GameController::FrontPanel() const {
  engine::SceneObject* area = SafeArea.Get();
  if (!area) return nullptr;
  for (std::size_t i = area->ChildCount(); i-- > 0;) {
    engine::SceneObject* child = area->Child(i);
    if (!child->ActiveInHierarchy() || child->IsBeingDestroyed()) continue;
    if (auto* panel = child->GetComponent<Popup>(); panel && panel->IsOpen()) return panel;
  }
  return nullptr;
}

void GameController::OnBackKey() {
  if (engine::RewardedVideoService::IsShowing()) return;
  if (Popup* panel = FrontPanel()) panel->OnBackKey();
}

}  // namespace TOLVE
