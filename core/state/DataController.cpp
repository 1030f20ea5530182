// DataController: balances, afford checks, formulas, daily counters, sound
// switches and the hooks to the scene controller.

#include "core/state/DataController.h"

#include <algorithm>
#include <cmath>

#include "core/GameIds.h"
#include "core/config/GlobalConfig.h"
#include "core/state/GameRandom.h"
#include "core/state/StateTexts.h"
#include "core/state/WallClock.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"

namespace TOLVE {

namespace {

struct Hooks {
  DataController::ToastHandler toast;
  DataController::NoticeHandler notice;
};

// The hooks are built on first use, so a handler can be set during static initialisation, whatever
// the order of the source files.
Hooks& H() {
  static Hooks hooks;
  return hooks;
}

// Returns nothing for a missing key, so callers can tell an absent setting from one that is set to
// 0.
std::optional<std::int32_t> ConfigValue(std::string_view key) {
  const auto it = GlobalConfig::Configuration.find(key);
  if (it == GlobalConfig::Configuration.end()) return std::nullopt;
  return it->second;
}

// The key holds the mission name and today's date. A type beyond the name table gets a blank name
// instead of an out-of-range read.
std::string DailyCounterKey(MissionType type) {
  const auto index = static_cast<std::size_t>(type);
  const std::string_view name = index < Ids::kMissionTypeNames.size() ? Ids::kMissionTypeNames[index] : "";
  return engine::Format(Ids::kDailyCounterFormat, name, DataController::Today());
}

}  // namespace

// ---- Hooks ------------------------------------------------------------------

void DataController::SetToastHandler(ToastHandler handler) { H().toast = std::move(handler); }
void DataController::SetNoticeHandler(NoticeHandler handler) { H().notice = std::move(handler); }

void DataController::SendToast(const std::string& text) {
  if (H().toast) H().toast(text);
}

void DataController::SendCurrencyNotice(const Currency& change, bool gain) {
  if (H().notice) H().notice(change, gain);
}

// ---- Obtained flags ---------------------------------------------------------

bool DataController::IsObtained(std::string_view key) { return Load(key, false); }

void DataController::MarkObtained(std::string_view key, RewardType type) {
  // Saved before the event, so a listener that reads the flag sees it set.
  Save(key, true);
  RewardObtained.Raise(type);
}

// ---- Balances ---------------------------------------------------------------

void DataController::SetAmount(const Currency& value) {
  // The balance is written before the event, so a listener that reads it back gets the new value.
  WriteBalance(value.currency, value.count);
  CurrencySet.Raise(value);
}

void DataController::Add(const Currency& change, PopupType source) {
  ChangeBalance(change, true);
  CurrencyChanged.Raise(change);
  // The notice goes out only when the source is the popup now current; the balance change and its
  // event happen either way.
  if (source == CurrentPopup) SendCurrencyNotice(change, true);
}

void DataController::Spend(const Currency& change, PopupType source) {
  ChangeBalance(change, false);
  CurrencyChanged.Raise(change);
  if (source == CurrentPopup) SendCurrencyNotice(change, false);
}

bool DataController::CanAfford(const Currency& price) {
  if (!(GetAmount(price.currency) >= price.count)) {
    SendToast(engine::Format(StateTexts::kNotEnoughFormat, price.GetDisplayName()));
  }
  return GetAmount(price.currency).rawValue >= price.count.rawValue;
}

bool DataController::HasEnough(const Currency& price) {
  return GetAmount(price.currency).rawValue >= price.count.rawValue;
}

std::optional<Currency> DataController::FirstShort(const std::vector<Currency>& prices) {
  for (const Currency& price : prices) {
    if (!HasEnough(price)) return price;
  }
  return std::nullopt;
}

bool DataController::CanAffordAll(const std::vector<Currency>& prices) {
  for (const Currency& price : prices) {
    if (!CanAfford(price)) return false;
  }
  return true;
}

// ---- Formulas ---------------------------------------------------------------

Number DataController::GetUpgradeCost(std::string_view currencyId) {
  const Number level = GetAmount(Ids::kLevel);
  if (currencyId == Ids::kLingshi) {
    const auto base = ConfigValue(ConfigKeys::kUpgradeLingshiBase);
    const auto step = ConfigValue(ConfigKeys::kUpgradeLingshiStep);
    // Grows linearly from the base at level 1: with a base of 100 and a step of 50, level 3 costs
    // 100 + 50 x 2 = 200.
    if (base && step) return Number::IntAdd(*base, Number::IntMultiply(*step, Number::SubtractInt(level, 1)));
  } else if (currencyId == Ids::kExp) {
    // The two settings only have to be present; the curve itself is fixed.
    if (ConfigValue(ConfigKeys::kUpgradeExpBase) && ConfigValue(ConfigKeys::kUpgradeExpStep)) {
      // This is 5 x level² + 95 x level: 100 at level 1, and 500 + 950 = 1450 at level 10.
      return Number::Add(Number::Multiply(Number::IntMultiply(5, level), level), Number::IntMultiply(95, level));
    }
  }
  // Reached for any other currency and when a setting is missing, so a cost of 0 can also mean
  // that no formula applied.
  return Number(0);
}

Number DataController::GetBaseClickExp() {
  const auto base = ConfigValue(ConfigKeys::kClickExpBase);
  const auto step = ConfigValue(ConfigKeys::kClickExpStep);
  if (!base || !step) return Number(0);
  return Number::IntAdd(*base, Number::IntMultiply(*step, Number::SubtractInt(GetAmount(Ids::kLevel), 1)));
}

// The bonus is a fraction on top of the base, not a full multiplier: a kTianfu balance of 50 adds
// 0.5. GetClickExp adds the 1, so a base of 100 with a total bonus of 0.5 gives 150.
float DataController::GetClickBonus() {
  float bonus = Player.gongfaAddClick + Player.shenqiAddClick;
  bonus = bonus + Player.daolvAddClick;
  bonus = bonus + static_cast<float>(GetAmount(Ids::kTianfu).rawValue) / 100.f;
  return bonus;
}

Number DataController::GetClickExp() { return Number::MultiplyFloat(GetBaseClickExp(), GetClickBonus() + 1.f); }

Number DataController::GetExpPerSecond() { return Number::Add(Player.lingmaiSecondAddExp, Player.daoLvSecondAddExp); }

std::int32_t DataController::GetOfflineMinutes() {
  if (OfflineChecked) return 0;
  // Set before the time is examined, so a blank or unreadable time also uses up the one answer of
  // this run.
  OfflineChecked = true;
  if (LastExitTime.empty()) return 0;
  const auto exit = WallClock::ParseUtc(LastExitTime);
  if (!exit) {
    engine::Log::Warning(engine::Format("last-exit time \"{0}\" cannot be read; no offline time", LastExitTime));
    return 0;
  }
  const double seconds = static_cast<double>(WallClock::NowUnixSeconds() - *exit);
  // The clamp turns an exit time in the future into 0 and caps long absences: 13 hours is 780
  // minutes and counts as 720. The floor below then drops part minutes, so 90 seconds gives 1.
  const float minutes = std::clamp(static_cast<float>(seconds / 60.0), 0.f, 720.f);
  return static_cast<std::int32_t>(std::floor(minutes));
}

std::int32_t DataController::RollWeighted(std::int32_t low, std::int32_t high) {
  if (high < low) return low;
  // Widened to 64 bits before subtracting, because the full 32-bit range holds more values than an
  // int32 can count.
  const auto n = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low + 1);
  // n (n + 1) / 2 without overflow for any 32-bit range.
  const std::uint64_t total = (n % 2 == 0) ? (n / 2) * (n + 1) : n * ((n + 1) / 2);
  std::uint64_t r = GameRandom::Below(total);
  std::uint64_t weight = n;
  // Each value takes a slice of the total as wide as its weight. For 1 to 3 the weights are 3, 2,
  // 1 and the total is 6: r = 4 is not below 3, becomes 1, falls below 2 and gives 2. The 64-bit
  // counter lets the loop end even when high is the largest int32.
  for (std::int64_t v = low; v <= high; ++v, --weight) {
    if (r < weight) return static_cast<std::int32_t>(v);
    r -= weight;
  }
  return high;
}

std::string DataController::GetGradeLabel(std::int32_t value) {
  // Each grade spans 20 points, so 59 gives index 2. A value of 100 would give 5, and the outer
  // min keeps it in the last grade with 80 to 99.
  const std::int32_t index = std::min(std::clamp(value, 0, 100) / 20, 4);
  return std::string(StateTexts::kGradeLabels[static_cast<std::size_t>(index)]);
}

// ---- Daily counters and settings --------------------------------------------

std::string DataController::Today() { return WallClock::LocalDateText(); }

// Because the key is dated, the first progress of a day finds no saved value, reads 0 and stores
// 1. No reset is needed when the date changes.
void DataController::AddMissionProgress(MissionType type) {
  Save(DailyCounterKey(type), GetMissionProgress(type) + 1);
}

std::int32_t DataController::GetMissionProgress(MissionType type) { return Load(DailyCounterKey(type), 0); }

void DataController::ToggleSound() {
  Settings.isAudioOn = !Settings.isAudioOn;
  SaveAll();
}

void DataController::ToggleMusic() {
  Settings.isMusicOn = !Settings.isMusicOn;
  SaveAll();
}

}  // namespace TOLVE
