#pragma once
// The multiplier of a reward taken after a rewarded video (duel rewards,
// offline earnings): a draw from 3, the likeliest, to 10, the rarest
// (weights 8, 7, ..., 1; DataController::RollWeighted).

#include <cstdint>

#include "core/state/DataController.h"

namespace TOLVE::VideoBonus {

inline constexpr std::int32_t kFactorLow = 3;
inline constexpr std::int32_t kFactorHigh = 10;

inline std::int32_t DrawFactor() { return DataController::RollWeighted(kFactorLow, kFactorHigh); }

}  // namespace TOLVE::VideoBonus
