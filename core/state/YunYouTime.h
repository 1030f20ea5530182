#pragma once
// Progress of one wandering trip (one per YunYouConfig row).

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "core/amount/Number.h"
#include "core/state/RecordFields.h"

namespace TOLVE {

struct YunYouTime {
  std::string id;                // the YunYouData id
  bool running = false;
  std::int64_t startTime = 0;    // Unix seconds of the start
  std::int32_t roundsLeft = 0;
  std::int32_t secondsLeft = 0;  // countdown of the current round
  Number extraDrop;              // extra drop waiting to be claimed

  YunYouTime() = default;
  YunYouTime(std::string tripId, bool isRunning) : id(std::move(tripId)), running(isRunning) {}

  static constexpr auto Fields() {
    return std::tuple{Field("id", &YunYouTime::id),
                      Field("running", &YunYouTime::running),
                      Field("startTime", &YunYouTime::startTime),
                      Field("roundsLeft", &YunYouTime::roundsLeft),
                      Field("secondsLeft", &YunYouTime::secondsLeft),
                      Field("extraDrop", &YunYouTime::extraDrop)};
  }
};

}  // namespace TOLVE
