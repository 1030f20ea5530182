/*
 * Supplies the game's random floats and whole numbers from one shared 64-bit Mersenne Twister,
 * with a queue of scripted values that is used up first. Value and Below each take one scripted
 * value if there is one and otherwise ask the engine; both forms of Range go through them. Seeding
 * also empties the script, so a script has to be set after the seed.
 */
#include "core/state/GameRandom.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <random>

namespace TOLVE {

namespace {

// 2^24: every float draw is k / 2^24 for a whole k in [0, 2^24], so both ends
// come up and every value is exact in single precision.
constexpr std::uint32_t kFloatSteps = 1u << 24;

std::uint64_t EntropySeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

struct Generator {
  std::mt19937_64 engine{EntropySeed()};
  std::deque<double> script;
};

Generator& State() {
  static Generator generator;
  return generator;
}

// The next scripted value, clamped to [0, 1]; false when the script is empty.
bool NextScripted(double& u) {
  Generator& g = State();
  if (g.script.empty()) return false;
  u = std::clamp(g.script.front(), 0.0, 1.0);
  // std::clamp lets a NaN through, so it is turned into 0 here, before the entry is removed.
  if (std::isnan(g.script.front())) u = 0.0;
  g.script.pop_front();
  return true;
}

}  // namespace

float GameRandom::Value() {
  double u = 0.0;
  if (NextScripted(u)) return static_cast<float>(u);
  std::uniform_int_distribution<std::uint32_t> steps(0, kFloatSteps);
  return static_cast<float>(steps(State().engine)) / static_cast<float>(kFloatSteps);
}

float GameRandom::Range(float max) { return Value() * max; }

std::int32_t GameRandom::Range(std::int32_t min, std::int32_t maxExclusive) {
  // An empty or reversed range uses up no scripted value.
  if (maxExclusive <= min) return min;
  // Widened first, because a span can reach 4294967295.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  return static_cast<std::int32_t>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(Below(span)));
}

std::uint64_t GameRandom::Below(std::uint64_t n) {
  if (n == 0) return 0;
  double u = 0.0;
  if (NextScripted(u)) {
    // With n = 6, a scripted 0.5 gives 3, and 1.0 gives 6, which is brought back to 5.
    const double scaled = std::floor(u * static_cast<double>(n));
    if (scaled >= static_cast<double>(n)) return n - 1;
    return std::min(static_cast<std::uint64_t>(scaled), n - 1);
  }
  std::uniform_int_distribution<std::uint64_t> pick(0, n - 1);
  return pick(State().engine);
}

void GameRandom::Seed(std::uint64_t seed) {
  State().engine.seed(seed);
  State().script.clear();
}

void GameRandom::Script(std::vector<double> draws) {
  State().script.assign(draws.begin(), draws.end());
}

std::size_t GameRandom::ScriptLeft() { return State().script.size(); }

void GameRandom::Reseed() { Seed(EntropySeed()); }

}  // namespace TOLVE
