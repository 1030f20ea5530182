#pragma once
// ImageClickDetector: the tap zone. On a touchable image it turns the first
// finger down into one click: further fingers that land while one is down do
// nothing, and the next click comes only after every finger has left.
//
// What a click does depends on the zone's object tag: the main tap tag
// raises DataController::MainClicked and spawns the click effect at the
// finger; the duel tap tag raises DataController::ChallengeTapped. A zone
// with neither tag does nothing.

#include <cstdint>
#include <set>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/PointerHandlers.h"

namespace TOLVE {

class ImageClickDetector : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
 public:
  // The splash spawned at the finger on every main click.
  static constexpr std::string_view kClickEffectTemplate = "templates/effects/ClickEffect";

  void OnPointerDown(const engine::PointerInfo& pointer) override;
  void OnPointerUp(const engine::PointerInfo& pointer) override;

  // Fingers down on the zone now.
  std::size_t PressedCount() const { return pressedPointers.size(); }

 protected:
  // A zone that is hidden loses its presses (their ups never come), so it
  // forgets them; otherwise a finger held while the page changed would
  // leave the zone dead.
  void OnHide() override;

 private:
  void Fire(engine::Vec2 screenPosition);

  std::set<std::int32_t> pressedPointers;
  bool fired = false;
};

}  // namespace TOLVE
