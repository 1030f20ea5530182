/*
 * Looks up single settings in the Configuration table; the two lookups differ in how they treat a
 * missing key.
 */
#include "screens/bonus/BonusSettings.h"

#include <string>

#include "core/config/GlobalConfig.h"
#include "engine/base/Log.h"

namespace TOLVE::BonusSettings {

std::int32_t OrZero(std::string_view key) {
  const auto it = GlobalConfig::Configuration.find(key);
  // A caller cannot tell a missing key from a stored 0.
  return it == GlobalConfig::Configuration.end() ? 0 : it->second;
}

std::optional<std::int32_t> Required(std::string_view key) {
  const auto it = GlobalConfig::Configuration.find(key);
  if (it == GlobalConfig::Configuration.end()) {
    engine::Log::Error("the settings table has no '" + std::string(key) + "', which the flying treasure needs");
    return std::nullopt;
  }
  return it->second;
}

}  // namespace TOLVE::BonusSettings
