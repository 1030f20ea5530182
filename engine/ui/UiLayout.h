#pragma once
// The UI's layout pass: fits the canvases and safe areas to the screen, then
// runs content size fitters and layout groups, deepest first, when anything
// on screen changed since the last pass. The renderer runs it before drawing
// and the input system before routing a press.

#include <cstdint>

namespace engine {

class UiLayout {
 public:
  // Runs the pass when something changed (cheap otherwise).
  static void Run();
  // Runs it whatever changed.
  static void RunNow();
  // The screen's signature (UiSignature) as the last pass left it.
  static std::uint64_t LastSignature();
};

}  // namespace engine
