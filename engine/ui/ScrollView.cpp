/*
 * Scrolls content vertically by storing the offset as the content's anchored y position. Drags,
 * the glide and normalized positions all pass through SetScrollOffset, which holds the offset
 * between 0 and MaxOffset. OnDrag builds up velocity_, and OnUpdate spends it once dragging_ is
 * false.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FramePacing.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectMask.h"

namespace engine {

void ScrollView::OnCreate() {
  if (!GetComponent<RectMask>()) Owner()->AddComponent<RectMask>();
}

void ScrollView::SetContent(SceneObject* content) {
  content_ = Ref<SceneObject>(content);
  if (!content) return;
  Transform& t = content->GetTransform();
  // Read before the anchors change. With both anchors at y 1, the size delta's y is the height
  // itself, so this keeps the content as tall as it was.
  Vec2 size = t.Size();
  t.SetAnchors({0, 1}, {1, 1});
  t.SetPivot({0.5f, 1});
  t.SetSizeDelta({0, size.y});
  t.SetAnchoredPosition({0, 0});
  velocity_ = 0;
}

float ScrollView::MaxOffset() const {
  SceneObject* c = content_.Get();
  if (!c) return 0;
  float view = GetTransform().Size().y;
  // Content 1000 tall in a view of 400 gives 600; content shorter than the view gives 0 and cannot
  // scroll.
  return std::max(0.0f, c->GetTransform().Size().y - view);
}

float ScrollView::ScrollOffset() const {
  SceneObject* c = content_.Get();
  return c ? c->GetTransform().AnchoredPosition().y : 0;
}

void ScrollView::SetScrollOffset(float offset) {
  SceneObject* c = content_.Get();
  if (!c) return;
  if (std::isnan(offset)) offset = 0;
  offset = std::clamp(offset, 0.0f, MaxOffset());
  Transform& t = c->GetTransform();
  t.SetAnchoredPosition({t.AnchoredPosition().x, offset});
}

float ScrollView::NormalizedPosition() const {
  float max = MaxOffset();
  // At offset 150 of 600 this is 0.75. With no room to scroll it reports the top and avoids
  // dividing by zero.
  return max > 0 ? 1.0f - ScrollOffset() / max : 1.0f;
}

void ScrollView::SetNormalizedPosition(float t) {
  if (std::isnan(t)) t = 1;
  SetScrollOffset((1.0f - std::clamp(t, 0.0f, 1.0f)) * MaxOffset());
}

float ScrollView::ScreenToLocalDy(Vec2 screenDelta) const {
  // Content units per screen pixel: the view's world scale.
  Vec2 s = GetTransform().WorldScale();
  return s.y > 0 ? screenDelta.y / s.y : 0;
}

bool ScrollView::HitTest(Vec2 screenPoint) const { return GetTransform().ContainsWorldPoint(screenPoint); }

void ScrollView::OnPointerDown(const PointerInfo&) { velocity_ = 0; }

void ScrollView::OnBeginDrag(const PointerInfo&) {
  dragging_ = true;
  velocity_ = 0;
}

void ScrollView::OnDrag(const PointerInfo& pointer) {
  // Finger up, content up: the offset grows as the list moves up.
  float dy = ScreenToLocalDy(pointer.delta);
  SetScrollOffset(ScrollOffset() + dy);
  float dt = 1.0f / 60.0f;
  // Averages the old speed with the new sample: steady moves of 10 units sample as 600 per second,
  // giving 300, then 450.
  velocity_ = velocity_ * 0.5f + (dy / dt) * 0.5f;
}

void ScrollView::OnEndDrag(const PointerInfo&) {
  dragging_ = false;
  if (!inertia_) velocity_ = 0;
}

void ScrollView::OnUpdate(float dt) {
  // Content that shrank leaves no empty scroll room behind.
  if (!dragging_ && ScrollOffset() > MaxOffset()) SetScrollOffset(MaxOffset());
  if (dragging_ || velocity_ == 0 || !(dt > 0)) return;
  // The glide loses most of its speed within a second.
  velocity_ *= std::pow(0.135f, dt);
  // Decay alone only approaches zero, so a slow glide is ended here.
  if (std::fabs(velocity_) < 1.0f) {
    velocity_ = 0;
    return;
  }
  float before = ScrollOffset();
  SetScrollOffset(before + velocity_ * dt);
  if (ScrollOffset() == before) {
    velocity_ = 0;  // against an end
  } else {
    FramePacing::RequestFrame();
  }
}

}  // namespace engine
