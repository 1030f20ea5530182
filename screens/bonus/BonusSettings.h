#pragma once
// The settings (Configuration table) the bonus offers read.

#include <cstdint>
#include <optional>
#include <string_view>

namespace TOLVE::BonusSettings {

// The setting, or 0 when the table does not hold it.
std::int32_t OrZero(std::string_view key);
// A setting the game cannot do without: nothing, and an error line naming
// the key, when the table does not hold it.
std::optional<std::int32_t> Required(std::string_view key);

}  // namespace TOLVE::BonusSettings
