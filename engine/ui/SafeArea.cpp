/*
 * Anchors objects to the part of their parent that lies inside the device insets. The insets are
 * shared by all instances; setting new ones marks transforms dirty but moves nothing until Apply
 * runs, for one object or through ApplyAll for the shown ones.
 */
#include "engine/ui/SafeArea.h"

#include <algorithm>
#include <vector>

#include "engine/core/Transform.h"

namespace engine {
namespace {
SafeInsets gInsets;
std::vector<SafeArea*> gVisible;
}  // namespace

void SafeArea::OnShow() {
  gVisible.push_back(this);
  Apply();
}

void SafeArea::OnHide() { std::erase(gVisible, this); }

void SafeArea::ApplyAll() {
  for (SafeArea* s : gVisible) s->Apply();
}

void SafeArea::SetDeviceInsets(SafeInsets insets) {
  if (insets == gInsets) return;
  gInsets = insets;
  SceneObject::MarkAllTransformsDirty();
}

SafeInsets SafeArea::DeviceInsets() { return gInsets; }

void SafeArea::Apply() {
  Transform& t = GetTransform();
  Transform* parent = t.Parent();
  const float sw = static_cast<float>(Screen::Width()), sh = static_cast<float>(Screen::Height());
  // The safe rect on screen, then as a share of the parent's rect (the canvas
  // may not reach the screen's edges when letterboxed).
  RectF safe{gInsets.left, gInsets.bottom, sw - gInsets.left - gInsets.right, sh - gInsets.bottom - gInsets.top};
  RectF p = parent ? parent->WorldBounds() : RectF{0, 0, sw, sh};
  Vec2 min{0, 0}, max{1, 1};
  if (p.w > 0 && p.h > 0) {
    // Anchors are shares of the parent: a safe edge at 180 in a parent starting at 100 and 800
    // wide gives 0.1. Clamping keeps them within the parent.
    min = {std::clamp((safe.x - p.x) / p.w, 0.0f, 1.0f), std::clamp((safe.y - p.y) / p.h, 0.0f, 1.0f)};
    max = {std::clamp((safe.x + safe.w - p.x) / p.w, 0.0f, 1.0f), std::clamp((safe.y + safe.h - p.y) / p.h, 0.0f, 1.0f)};
  }
  t.SetAnchors(min, max);
  // With no size delta or offset, the rect follows the anchors exactly.
  t.SetSizeDelta({0, 0});
  t.SetAnchoredPosition({0, 0});
}

}  // namespace engine
