#pragma once
// A short-lived effect object: a click splash or a light flash that removes
// itself, with everything under it, 0.2 s (game time) after its first frame.
// The two effects are twins; each template carries the one that names it.

#include "engine/core/Component.h"

namespace TOLVE {

class ShortLivedEffect : public engine::Component {
 public:
  static constexpr float kLifeSeconds = 0.2f;

  // Destroys the effect's scene object.
  void DestroySelf();

 protected:
  void OnStart() override;
};

// The splash the tap zone spawns at the finger on every main click.
class ClickImage : public ShortLivedEffect {};

// A light flash.
class LightImage : public ShortLivedEffect {};

}  // namespace TOLVE
