#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Graphic.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
  if (std::isnan(alpha)) alpha = 0;
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  if (alpha == alpha_) return;
  alpha_ = alpha;
  Graphic::MarkVisualChange();
}

void CanvasGroup::SetInteractable(bool on) { interactable_ = on; }
void CanvasGroup::SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }

bool CanvasGroup::AllowsInteraction(const SceneObject* object) {
  for (const SceneObject* o = object; o; o = o->Parent()) {
    for (const auto& c : o->Components()) {
      auto* g = dynamic_cast<const CanvasGroup*>(c.get());
      if (g && g->IsVisible() && !g->interactable_) return false;
    }
  }
  return true;
}

void CanvasGroup::OnShow() { Graphic::MarkVisualChange(); }
void CanvasGroup::OnHide() { Graphic::MarkVisualChange(); }

}  // namespace engine
