#pragma once
// The idle breathing of a figure: after a random pause of up to 1.2 s it
// pulses its scale up by 1 per cent and back, for as long as it exists. The
// pause keeps several figures on one screen from breathing in step.

#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace TOLVE {

class HumanEffect : public engine::Component {
 public:
  static constexpr float kMaxPauseSeconds = 1.2f;
  static constexpr float kPulseFactor = 1.01f;
  static constexpr float kPulseSeconds = 0.6f;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Task Effect();
};

}  // namespace TOLVE
