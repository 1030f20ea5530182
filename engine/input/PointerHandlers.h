#pragma once
// Interfaces a component implements to take part in pointer input.
//
// A press goes to the topmost raycast target under the pointer, in draw
// order; from the object hit, the nearest object (itself or an ancestor) with
// a component implementing one of the press handlers below becomes the press
// target and gets the pointer-down. The pointer-up goes to that same object,
// wherever the pointer is then, and a click follows when the pointer is still
// over it. A press target that is hidden or destroyed before the pointer
// comes up loses the press: no up, no click (components reset any press state
// of their own in OnHide). Positions are screen pixels, y up.

#include "engine/core/Math.h"

namespace engine {

struct PointerInfo {
  int pointerId = 0;     // 0 the mouse; touches count from 1
  Vec2 position;         // now
  Vec2 pressPosition;    // where the pointer went down
  Vec2 delta;            // movement since the last event of this pointer
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerInfo& pointer) = 0;
};

class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  // Also sent, without a click, when a drag takes the press over.
  virtual void OnPointerUp(const PointerInfo& pointer) = 0;
};

class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerInfo& pointer) = 0;
};

// The nearest drag handler above the object hit takes the pointer once it has
// moved past the drag threshold; the press target then gets its up without a
// click (unless it is the drag handler itself).
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerInfo& /*pointer*/) {}
  virtual void OnDrag(const PointerInfo& pointer) = 0;
  virtual void OnEndDrag(const PointerInfo& /*pointer*/) {}
};

// Something the pointer can hit. Graphics are raycast targets when their flag
// is set; input blockers and scroll views are too.
class RaycastTarget {
 public:
  virtual ~RaycastTarget() = default;
  virtual bool IsRaycastTarget() const = 0;
  // True when the screen point hits this target (inside its rect, or for
  // full-screen layers anywhere outside their holes).
  virtual bool HitTest(Vec2 screenPoint) const = 0;
  // Layer 1 targets lie above everything else in their root's tree (the
  // tutorial overlay); a root drawn later still lies above them.
  virtual int RaycastLayer() const { return 0; }
};

}  // namespace engine
