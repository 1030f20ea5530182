#pragma once
// A vertical scroll view: the object's rect is the viewport (clipped by a
// RectMask added with it), the content is a child pinned to the viewport's
// top edge at full width; dragging moves the content, which is held inside
// its range and glides on for a moment after a flick. Rows are placed in
// the content, usually by a vertical layout with a content size fitter.
//
// The viewport catches drags on empty space between rows by itself.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/PointerHandlers.h"

namespace engine {

class ScrollView : public Component, public DragHandler, public PointerDownHandler, public RaycastTarget {
 public:
  SceneObject* Content() const { return content_.Get(); }
  // Pins the content to the top edge at full width (anchors (0,1)-(1,1),
  // pivot (0.5,1)).
  void SetContent(SceneObject* content);

  // 1 shows the top of the content, 0 the bottom.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float t);
  // How far the content is scrolled down from the top, in reference units.
  float ScrollOffset() const;
  void SetScrollOffset(float offset);
  void StopMovement() { velocity_ = 0; }

  // Glide after a flick (on by default).
  bool Inertia() const { return inertia_; }
  void SetInertia(bool on) { inertia_ = on; }

  void OnPointerDown(const PointerInfo& pointer) override;
  void OnBeginDrag(const PointerInfo& pointer) override;
  void OnDrag(const PointerInfo& pointer) override;
  void OnEndDrag(const PointerInfo& pointer) override;

  bool IsRaycastTarget() const override { return IsVisible(); }
  bool HitTest(Vec2 screenPoint) const override;

 protected:
  void OnCreate() override;
  void OnUpdate(float dt) override;

 private:
  float MaxOffset() const;
  float ScreenToLocalDy(Vec2 screenDelta) const;

  Ref<SceneObject> content_;
  bool inertia_ = true;
  bool dragging_ = false;
  float velocity_ = 0;  // reference units per second, positive scrolls down
};

}  // namespace engine
