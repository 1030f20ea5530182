#pragma once
// Techniques: permanent tap bonuses learned one after another, each for
// experience or for a number of watched rewarded videos.
//
// The techniques open in table order: the rows at positions 0 ..
// PlayerInfo::unlockGongFaIndex are open, and every technique learned opens
// one more. Learning adds the technique's addClick to
// PlayerInfo::gongfaAddClick, raises DataController::ClickBonusChanged and
// marks it obtained (DataController::RewardObtained with gongfa, which the
// rows redraw on). A video-priced technique keeps its count of watched
// videos across sessions until it is learned. A price in any other currency
// is offered by neither button.

#include <cstddef>
#include <cstdint>

#include "core/amount/Currency.h"
#include "core/config/ConfigRecords.h"
#include "core/rules/RuleResult.h"

namespace TOLVE::GongFaRules {

enum class PriceKind : std::uint8_t { Experience, Videos, Other };

struct Offer {
  std::size_t position = 0;  // the row's place in the technique table
  bool learned = false;
  bool locked = false;  // a row below the unlocked ones (a learned row is never locked)
  PriceKind kind = PriceKind::Other;
  Currency price;               // the cost as the table gives it
  std::int32_t watched = 0;     // videos watched so far
  std::int64_t videosNeeded = 0;
  bool affordable = false;  // an experience price is covered now
};

Offer Query(const GongFaData& technique);

// Learns the technique for its experience price.
RuleResult LearnForExp(const GongFaData& technique);

struct VideoResult {
  RuleResult result;
  bool learned = false;  // this video was the last one needed
};
// Counts a watched video, and learns the technique with the last one
// needed (a count of 1 or less learns at the first).
VideoResult CountVideo(const GongFaData& technique);

}  // namespace TOLVE::GongFaRules
