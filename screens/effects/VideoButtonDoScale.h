#pragma once
// The pulse of a rewarded-video button: each time the button becomes visible
// its earlier pulse is killed and a new one runs, forever, between the scale
// the button has at that moment and 1.1.

#include "engine/core/Component.h"

namespace TOLVE {

class VideoButtonDoScale : public engine::Component {
 public:
  static constexpr float kPulseScale = 1.1f;
  static constexpr float kPulseSeconds = 0.5f;

 protected:
  void OnShow() override;
};

}  // namespace TOLVE
