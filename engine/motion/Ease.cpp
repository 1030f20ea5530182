/*
 * Turns linear progress into eased progress by picking one of the tweeny curves, and looks curves
 * up by name. The ends are settled before a curve runs; between them the result is not clamped, so
 * Back curves can leave 0..1.
 */
#include "engine/motion/Ease.h"

#include <tweeny/easing.h>

#include <array>
#include <utility>

namespace engine {
namespace {

// Runs the curve from 0 to 1, so the value it returns is the progress itself: quadraticInEasing at
// 0.5 gives 0.25.
template <class Curve>
float Run(float t) {
  return Curve::run(t, 0.0f, 1.0f);
}

using easing = tweeny::easing;

// A new curve needs an entry here, with the array size raised to match, and a case in Evaluate.
constexpr std::array<std::pair<std::string_view, Ease>, 14> kNames{{
    {"Linear", Ease::Linear},       {"InQuad", Ease::InQuad},       {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad}, {"InCubic", Ease::InCubic},     {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic}, {"InSine", Ease::InSine},     {"OutSine", Ease::OutSine},
    {"InOutSine", Ease::InOutSine}, {"InBack", Ease::InBack},       {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack}, {"OutBounce", Ease::OutBounce},
}};

}  // namespace

float Evaluate(Ease ease, float t) {
  // The ends are exact, whatever rounding a curve has.
  if (!(t > 0.0f)) return 0.0f;  // also NaN
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return Run<easing::quadraticInEasing>(t);
    case Ease::OutQuad: return Run<easing::quadraticOutEasing>(t);
    case Ease::InOutQuad: return Run<easing::quadraticInOutEasing>(t);
    case Ease::InCubic: return Run<easing::cubicInEasing>(t);
    case Ease::OutCubic: return Run<easing::cubicOutEasing>(t);
    case Ease::InOutCubic: return Run<easing::cubicInOutEasing>(t);
    case Ease::InSine: return Run<easing::sinusoidalInEasing>(t);
    case Ease::OutSine: return Run<easing::sinusoidalOutEasing>(t);
    case Ease::InOutSine: return Run<easing::sinusoidalInOutEasing>(t);
    case Ease::InBack: return Run<easing::backInEasing>(t);
    case Ease::OutBack: return Run<easing::backOutEasing>(t);
    case Ease::InOutBack: return Run<easing::backInOutEasing>(t);
    case Ease::OutBounce: return Run<easing::bounceOutEasing>(t);
  }
  // Reached only by a value outside the enumeration, which then moves linearly.
  return t;
}

// The match is exact and case-sensitive: "outquad" finds nothing.
std::optional<Ease> EaseFromName(std::string_view name) {
  for (const auto& [n, e] : kNames)
    if (n == name) return e;
  return std::nullopt;
}

}  // namespace engine
