#pragma once
// The input system: once a frame, before any update, it takes the raw
// pointer, key and text events of the InputQueue and routes them (see
// PointerHandlers.h), keeps the primary pointer's polling state (Input.h),
// and gives typed text to the keyboard focus.

#include <memory>

#include "engine/core/InputEvents.h"
#include "engine/core/Runtime.h"

namespace engine {

class InputSystem : public System {
 public:
  InputSystem();
  ~InputSystem() override;

  // The runtime's input system, added when missing.
  static InputSystem& Install();
  static InputSystem* Current();

  // Movement in screen pixels after which a press becomes a drag.
  float DragThreshold() const;

  void BeforeUpdate() override;
  void Shutdown() override;

  // Routes one event now (the frame loop does it in BeforeUpdate).
  void Route(const PointerEvent& event);
  // Presses held now.
  std::size_t ActivePresses() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
