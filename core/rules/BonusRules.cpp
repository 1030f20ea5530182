/*
 * Reads the settings behind the three bonuses and writes their grants to the player's record and
 * balances. Most settings fall back to 0 when missing, while the treasure amounts need theirs and
 * give no offer without them. QueryTreasure works out the pay from today's claim count;
 * ClaimTreasure adds that pay and then raises the count, which the next query reads.
 */
#include "core/rules/BonusRules.h"

#include <string>
#include <string_view>

#include "core/GameIds.h"
#include "core/config/GlobalConfig.h"
#include "core/state/DataController.h"
#include "engine/base/Log.h"

namespace TOLVE::BonusRules {

namespace {

std::int32_t SettingOrZero(std::string_view key) {
  const auto it = GlobalConfig::Configuration.find(key);
  return it == GlobalConfig::Configuration.end() ? 0 : it->second;
}

// A setting the flying treasure cannot do without.
std::optional<std::int32_t> RequiredSetting(std::string_view key) {
  const auto it = GlobalConfig::Configuration.find(key);
  if (it == GlobalConfig::Configuration.end()) {
    engine::Log::Error("the settings table has no '" + std::string(key) + "', which the flying treasure needs");
    return std::nullopt;
  }
  return it->second;
}

// The day is part of the key, so a new day starts with its own count and the old one needs no
// reset.
std::string ClaimKey() { return std::string(Ids::kDropClaimPrefix) + DataController::Today(); }

// 32-bit arithmetic that wraps as such, without undefined behaviour.
std::int32_t Wrapping(std::uint32_t value) { return static_cast<std::int32_t>(value); }

}  // namespace

// ---- Auto-cultivation ----------------------------------------------------------

std::int32_t AutoClickSeconds() { return SettingOrZero(ConfigKeys::kAutoClickSeconds); }

bool AutoClickRunning() { return DataController::Player.autoClickTime > 0; }

RuleResult GrantAutoClick() {
  DataController::Player.autoClickTime = AutoClickSeconds();
  DataController::AddMissionProgress(MissionType::autoclick);
  DataController::ClickBonusChanged.Raise();
  return RuleResult::Done();
}

// ---- Tap multiplier -------------------------------------------------------------

Multiplier QueryMultiplier() {
  Multiplier m;
  m.level = DataController::Player.doubleMoneyLevel;
  m.highest = SettingOrZero(ConfigKeys::kMaxClickMultiplier);
  // A missing setting gives a highest of 0, so a player at level 1 already counts as being at the
  // highest and RaiseMultiplier refuses.
  m.atHighest = m.level >= m.highest;
  // At level 3 with a highest of 10 this shows 4; at level 10 or above it shows 10.
  m.shown = m.atHighest ? m.highest : m.level + 1;
  return m;
}

RuleResult RaiseMultiplier() {
  if (QueryMultiplier().atHighest) return RuleResult::Refused(RuleRefusal::AtMaximum);
  DataController::Player.doubleMoneyLevel += 1;
  DataController::ClickBonusChanged.Raise();
  return RuleResult::Done();
}

// ---- Flying treasure --------------------------------------------------------------

std::int32_t TreasureInterval() { return SettingOrZero(ConfigKeys::kDropInterval); }

std::int32_t TreasureClaimsToday() { return DataController::Load(ClaimKey(), std::int32_t{0}); }

std::optional<Treasure> QueryTreasure() {
  // All three settings are read before the test below, so each missing one gets its own error
  // line.
  const auto factor = RequiredSetting(ConfigKeys::kDropExpFactor);
  const auto base = RequiredSetting(ConfigKeys::kDropLingshiBase);
  const auto step = RequiredSetting(ConfigKeys::kDropLingshiStep);
  if (!factor || !base || !step) return std::nullopt;
  // Signed overflow is undefined in C++, so the sum is done in unsigned numbers and converted
  // back. With a base of 100, a step of 50 and 2 claims today it gives 200; the first claim of a
  // day gives the base alone.
  const std::int32_t stones = Wrapping(static_cast<std::uint32_t>(*base) + static_cast<std::uint32_t>(*step) *
                                                                              static_cast<std::uint32_t>(TreasureClaimsToday()));
  return Treasure{Number::MultiplyInt(DataController::GetClickExp(), *factor), Number(stones)};
}

TreasureClaim ClaimTreasure() {
  const auto treasure = QueryTreasure();
  if (!treasure) return {RuleResult::Refused(RuleRefusal::NotAvailable)};
  DataController::Add(Currency(std::string(Ids::kExp), treasure->exp), PopupType::None);
  DataController::Add(Currency(std::string(Ids::kLingshi), treasure->lingshi), PopupType::None);
  // The count goes up only after the pay has been worked out and added, so this claim is paid at
  // the count before it.
  DataController::Save(ClaimKey(), Wrapping(static_cast<std::uint32_t>(TreasureClaimsToday()) + 1u));
  return {RuleResult::Done(), *treasure};
}

}  // namespace TOLVE::BonusRules
