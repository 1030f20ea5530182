#pragma once
// The game's one random generator. It is seeded once per process from the
// system's entropy, so markets, events and draws differ from launch to
// launch. Tests seed it, or script the exact draws they need.
//
// Three kinds of draw: a float in [0, 1] and in [0, m] (both ends possible),
// and a whole number in [a, b) (b excluded; a when b <= a).
//
// A script is a list of values u in [0, 1], one per draw, used before the
// seeded generator: a float draw gives u (times m), a whole-number draw in
// [a, b) gives a + floor(u x (b - a)), at most b - 1.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace TOLVE {

class GameRandom {
 public:
  GameRandom() = delete;

  // A float in [0, 1], both ends possible.
  static float Value();
  // A float in [0, max], both ends possible.
  static float Range(float max);
  // A whole number in [min, maxExclusive); min when maxExclusive <= min.
  static std::int32_t Range(std::int32_t min, std::int32_t maxExclusive);
  // A whole number in [0, n); 0 when n is 0.
  static std::uint64_t Below(std::uint64_t n);

  // Restarts the generator from a fixed seed and drops any script.
  static void Seed(std::uint64_t seed);
  // Draws to hand out, in order, before the generator is used again.
  static void Script(std::vector<double> draws);
  static std::size_t ScriptLeft();
  // Back to a fresh seed from the system's entropy, without a script.
  static void Reseed();
};

}  // namespace TOLVE
