#pragma once
// The draw behind an attribute re-roll: a tier chosen by weight, then a
// value uniformly inside that tier's range.
//
// Tier i covers the whole numbers from its lower bound (minValue for tier
// 0, else maxValues[i - 1]) up to maxValues[i] - 1. A tier's weight is its
// entry of probabiltys read as a decimal number: white space around it and
// trailing percent signs do not count, so " 40% " weighs the same as "40";
// an entry that is blank or does not read weighs 0.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "core/config/ConfigRecords.h"

namespace TOLVE::AttributeRoll {

float ParseWeight(std::string_view text);

// The tier drawn: a uniform float r in [0, total weight] (both ends
// possible) falls into the first tier whose running sum of weights is
// greater than r. None when the total is 0 or r equals the total.
std::optional<std::size_t> DrawTier(const AttributeData& row);

// [lower, upper) of tier i; the caller makes sure maxValues has entry i.
std::pair<std::int32_t, std::int32_t> TierRange(const AttributeData& row, std::size_t tier);

// A new value for the attribute, or none when it keeps its value (no tier
// drawn, or a drawn tier without a bound, which is logged).
std::optional<std::int32_t> DrawValue(const AttributeData& row);

}  // namespace TOLVE::AttributeRoll
