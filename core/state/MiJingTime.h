#pragma once
// Entry tickets of one secret realm (one per MiJingConfig row).

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "core/state/RecordFields.h"

namespace TOLVE {

struct MiJingTime {
  std::string id;                     // the MiJingData id
  std::int32_t tickets = 0;
  std::int32_t cooldownSeconds = 0;   // seconds to the next ticket

  MiJingTime() = default;
  MiJingTime(std::string realmId, std::int32_t ticketCount, std::int32_t cooldown)
      : id(std::move(realmId)), tickets(ticketCount), cooldownSeconds(cooldown) {}

  static constexpr auto Fields() {
    return std::tuple{Field("id", &MiJingTime::id), Field("tickets", &MiJingTime::tickets),
                      Field("cooldownSeconds", &MiJingTime::cooldownSeconds)};
  }
};

}  // namespace TOLVE
