#pragma once
// The safe-area node: stretches over its parent (normally the canvas) less
// the device's safe-area insets (notches, rounded corners, system bars), so
// what is placed under it stays visible and touchable. On desktop the insets
// are zero and it covers the whole canvas.

#include "engine/core/Component.h"

namespace engine {

struct SafeInsets {
  float left = 0, bottom = 0, right = 0, top = 0;  // screen pixels
  bool operator==(const SafeInsets&) const = default;
};

class SafeArea : public Component {
 public:
  // Backends (and tests) report the device's insets in screen pixels.
  static void SetDeviceInsets(SafeInsets insets);
  static SafeInsets DeviceInsets();

  // Applies the insets to this object's rect now (the layout pass does it
  // every frame).
  void Apply();
  // Applies every visible safe area (the layout pass).
  static void ApplyAll();

 protected:
  void OnShow() override;
  void OnHide() override;
};

}  // namespace engine
