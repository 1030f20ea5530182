#pragma once
// Easing curves for tweens: map the linear progress of a tween (0..1) to the
// progress of its value. Back curves overshoot a little; every curve starts at
// 0 and ends exactly at 1.

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
};

// The ease of a tween that sets none: a gentle slow-down at the end.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for a linear progress t; t is held within [0, 1].
float Evaluate(Ease ease, float t);

// "Linear", "OutQuad", ... as in the enumeration; nothing for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
