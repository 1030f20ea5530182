#pragma once
// Clips everything below the object to the object's rect (its axis-aligned
// bounds on screen): drawing and pointer hits alike. Scroll views use it.

#include "engine/core/Component.h"

namespace engine {

class RectMask : public Component {
 protected:
  void OnShow() override;
  void OnHide() override;
};

}  // namespace engine
