#pragma once
// Polling of the primary pointer: the mouse, or on a touch screen the finger
// that went down while no other was down. Read any time during a frame; the
// input system updates it at the start of each frame.

#include "engine/base/Event.h"
#include "engine/core/Math.h"

namespace engine {

class SceneObject;

class Input {
 public:
  static bool PointerHeld();
  static bool PointerPressedThisFrame();
  static bool PointerReleasedThisFrame();
  // Down at some moment of this frame: held now, or pressed and already
  // released again (a quick click whose press and release arrive together).
  static bool PointerDownThisFrame();
  // Last known position in screen pixels, y up.
  static Vec2 PointerPosition();
  // Pointers down right now (all fingers and the mouse).
  static int PointersHeld();

  // The object the pointer would hit at a screen point (the topmost raycast
  // target in draw order), or null.
  static SceneObject* Raycast(Vec2 screenPoint);
  // True when a tap at the centre of the object's rect would go to it: the
  // object is shown and nothing in front of it (another panel, a full-screen
  // video, the tutorial overlay outside its holes) takes the tap.
  static bool TapWouldReach(const SceneObject* target);

  // The Back key: Escape on a desktop, the Back button of a phone. Raised
  // once a press, at the start of the frame, when no text field has the
  // keyboard (a focused field takes the key to let go of the keyboard).
  static Event<>& BackPressed();
};

}  // namespace engine
