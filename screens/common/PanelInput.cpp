/*
 * Decides whether a panel may react to a tap by looking for a video or an open popup in front of
 * it.
 */
#include "screens/common/PanelInput.h"

#include "core/controllers/Popup.h"
#include "engine/core/SceneObject.h"
#include "engine/services/RewardedVideoService.h"

namespace TOLVE::PanelInput {

bool IsTopmost(const Popup& panel) {
  if (!panel.IsOpen() || !panel.IsVisible()) return false;
  if (engine::RewardedVideoService::IsShowing()) return false;
  const engine::SceneObject* self = panel.Owner();
  const engine::SceneObject* parent = self->Parent();
  if (!parent) return true;
  // Later siblings stand in front, so the search starts just past the panel itself. Inactive
  // objects, those being destroyed and popups already closing do not block it.
  for (std::size_t i = self->SiblingIndex() + 1; i < parent->ChildCount(); ++i) {
    const engine::SceneObject* later = parent->Child(i);
    if (!later->ActiveInHierarchy() || later->IsBeingDestroyed()) continue;
    if (const auto* other = later->GetComponent<Popup>(); other && other->IsOpen()) return false;
  }
  return true;
}

}  // namespace TOLVE::PanelInput
