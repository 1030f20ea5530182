/*
 * Draws a new attribute value in two random steps: DrawTier picks a tier by weight, then DrawValue
 * picks a number within the bounds from TierRange. An empty result is passed up to the caller and
 * means that no value was drawn.
 */
#include "core/rules/AttributeRoll.h"

#include "core/amount/NumberText.h"
#include "core/state/GameRandom.h"
#include "engine/base/Log.h"

namespace TOLVE::AttributeRoll {

float ParseWeight(std::string_view text) {
  std::string_view rest = NumberText::Trim(text);
  while (!rest.empty() && rest.back() == '%') rest.remove_suffix(1);
  float weight = 0;
  if (!NumberText::TryParseFloat(rest, weight)) return 0;
  return weight;
}

// With weights 50, 30 and 20 the total is 100; r = 60 is past the first sum of 50 but below the
// second of 80, so tier 1 is drawn.
std::optional<std::size_t> DrawTier(const AttributeData& row) {
  float total = 0;
  for (const std::string& entry : row.probabiltys) total += ParseWeight(entry);
  const float r = GameRandom::Range(total);
  float sum = 0;
  for (std::size_t i = 0; i < row.probabiltys.size(); ++i) {
    sum += ParseWeight(row.probabiltys[i]);
    // The strict comparison keeps a leading tier of weight 0 from being drawn when r is 0.
    if (sum > r) return i;
  }
  return std::nullopt;
}

std::pair<std::int32_t, std::int32_t> TierRange(const AttributeData& row, std::size_t tier) {
  const std::int32_t lower = tier == 0 ? row.minValue : row.maxValues.at(tier - 1);
  return {lower, row.maxValues.at(tier)};
}

std::optional<std::int32_t> DrawValue(const AttributeData& row) {
  const std::optional<std::size_t> tier = DrawTier(row);
  if (!tier) return std::nullopt;
  // TierRange reads maxValues with at(), which throws for a missing entry, so this test has to
  // come first.
  if (*tier >= row.maxValues.size()) {
    engine::Log::Error("attribute " + row.id + ": tier " + std::to_string(*tier) +
                       " has a weight but no upper bound in maxValues; the value is kept");
    return std::nullopt;
  }
  const auto [lower, upper] = TierRange(row, *tier);
  return GameRandom::Range(lower, upper);
}

}  // namespace TOLVE::AttributeRoll
