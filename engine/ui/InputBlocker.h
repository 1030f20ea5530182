#pragma once
// A full-screen input-blocking layer: while visible, every pointer press that
// reaches it in draw order stops here, wherever it is on the screen, so
// nothing beneath (earlier in draw order) can be pressed. Panels put one
// behind themselves; it draws nothing (give the object an image for a dim).

#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"

namespace engine {

class InputBlocker : public Component, public RaycastTarget {
 public:
  bool IsRaycastTarget() const override { return IsVisible(); }
  bool HitTest(Vec2) const override { return true; }
};

}  // namespace engine
