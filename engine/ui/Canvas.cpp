#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Graphic.h"

namespace engine {

void Canvas::SetReferenceSize(Vec2 size) {
  if (size.x <= 0 || size.y <= 0) return;
  reference_ = size;
  Fit();
}

void Canvas::SetSortOrder(int order) {
  if (order == sortOrder_) return;
  sortOrder_ = order;
  Graphic::MarkVisualChange();
}

float Canvas::ScaleFactor() const {
  if (Owner() && Owner()->Parent()) {
    if (Canvas* outer = Of(Owner()->Parent())) return outer->ScaleFactor();
    return 1;
  }
  float sx = static_cast<float>(Screen::Width()) / reference_.x;
  float sy = static_cast<float>(Screen::Height()) / reference_.y;
  float s = std::min(sx, sy);
  return s > 0 ? s : 1;
}

void Canvas::Fit() {
  if (!Owner() || Owner()->Parent()) return;  // only a root canvas takes the screen
  Transform& t = GetTransform();
  t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  t.SetPivot({0.5f, 0.5f});
  t.SetSizeDelta(reference_);
  t.SetAnchoredPosition({0, 0});
  float s = ScaleFactor();
  t.SetLocalScale({s, s, 1});
  t.SetLocalRotationZ(0);
}

Canvas* Canvas::Of(const SceneObject* object) {
  for (const SceneObject* o = object; o; o = o->Parent()) {
    if (Canvas* c = o->GetComponent<Canvas>()) return c;
  }
  return nullptr;
}

void Canvas::OnCreate() { Fit(); }
void Canvas::OnShow() {
  Fit();
  Graphic::MarkVisualChange();
}
void Canvas::OnHide() { Graphic::MarkVisualChange(); }

}  // namespace engine
