#include "core/rules/YunYouRules.h"

#include <algorithm>

#include "core/GameIds.h"
#include "core/config/GlobalConfig.h"
#include "core/rules/TutorialRules.h"
#include "core/state/DataController.h"
#include "core/state/WallClock.h"
#include "engine/base/Log.h"

namespace TOLVE::YunYouRules {

namespace {

// The trip's table row and record, or null when the index names none (the
// record lists are built with one record per row, so both or neither).
struct Trip {
  const YunYouData* row = nullptr;
  YunYouTime* record = nullptr;
  explicit operator bool() const { return row && record; }
};

Trip At(std::size_t index) {
  if (index >= GlobalConfig::YunYouConfig.size() || index >= DataController::YunYouRecords.size()) return {};
  return {&GlobalConfig::YunYouConfig[index], &DataController::YunYouRecords[index]};
}

bool Locked(const YunYouData& trip) { return DataController::GetAmount(trip.unlock.currency) < trip.unlock.count; }

// The saved choice when it is one the row offers. Anything else (a save
// edited or written by a damaged build) would price the trip at zero or
// below, so it reads as the default; a start says so in the log.
std::int32_t SavedRounds(const YunYouData& trip, bool logOther = false) {
  const std::int32_t saved = DataController::Load(RoundsKey(trip.id), kDefaultRounds);
  if (IsOffered(saved)) return saved;
  if (logOther) {
    engine::Log::Warning("wandering trip " + trip.id + ": the saved rounds choice " + std::to_string(saved) +
                         " is not offered; the trip starts with " + std::to_string(kDefaultRounds));
  }
  return kDefaultRounds;
}

Currency PriceOf(const YunYouData& trip, std::int32_t rounds) {
  return Currency(trip.cost.currency, Number::MultiplyInt(trip.cost.count, rounds));
}

}  // namespace

std::string RoundsKey(std::string_view tripId) { return std::string(tripId) + std::string(Ids::kRoundsSuffix); }

bool IsOffered(std::int32_t rounds) {
  return std::find(kRoundChoices.begin(), kRoundChoices.end(), rounds) != kRoundChoices.end();
}

Offer Query(std::size_t index) {
  Offer offer;
  const Trip trip = At(index);
  if (!trip) return offer;
  offer.found = true;
  offer.locked = Locked(*trip.row);
  offer.running = trip.record->running;
  offer.rounds = SavedRounds(*trip.row);
  offer.price = PriceOf(*trip.row, offer.rounds);
  for (const Currency& reward : trip.row->rewards) {
    offer.rewards.emplace_back(reward.currency, Number::MultiplyInt(reward.count, offer.rounds));
  }
  offer.affordable = DataController::HasEnough(offer.price);
  offer.secondsLeft = trip.record->secondsLeft;
  offer.roundsLeft = trip.record->roundsLeft;
  offer.extraDrop = trip.record->extraDrop;
  return offer;
}

RuleResult ChooseRounds(std::size_t index, std::int32_t rounds) {
  const Trip trip = At(index);
  if (!trip || !IsOffered(rounds)) return RuleResult::Refused(RuleRefusal::Invalid);
  DataController::Save(RoundsKey(trip.row->id), rounds);
  return RuleResult::Done();
}

RuleResult Start(std::size_t index) {
  const Trip trip = At(index);
  if (!trip) return RuleResult::Refused(RuleRefusal::Invalid);
  if (trip.record->running) return RuleResult::Refused(RuleRefusal::AlreadyDone);
  if (Locked(*trip.row)) return RuleResult::Refused(RuleRefusal::Locked);
  const std::int32_t rounds = SavedRounds(*trip.row, true);
  const Currency price = PriceOf(*trip.row, rounds);
  if (!DataController::HasEnough(price)) return RuleResult::Short(price);

  TutorialRules::TripStarted();
  DataController::Spend(price, PopupType::YunYou);
  // Found again: the spend raises events whose listeners may touch the lists.
  if (const Trip paid = At(index)) {
    paid.record->running = true;
    paid.record->roundsLeft = rounds;
    paid.record->secondsLeft = kRoundSeconds;
    paid.record->startTime = WallClock::NowUnixSeconds();
  }
  DataController::AddMissionProgress(MissionType::yunyou);
  return RuleResult::Done();
}

ClaimResult ClaimExtraDrop(std::size_t index) {
  const Trip trip = At(index);
  if (!trip) return {RuleResult::Refused(RuleRefusal::Invalid), Currency()};
  // Claimed already (a second tap on its way): nothing to pay.
  if (!(trip.record->extraDrop > Number(0))) return {RuleResult::Refused(RuleRefusal::NotAvailable), Currency()};
  const Currency drop(std::string(Ids::kXianyuanshi), trip.record->extraDrop);
  trip.record->extraDrop = Number(0);
  DataController::Add(drop, PopupType::None);
  return {RuleResult::Done(), drop};
}

bool ReachFirstTrip(std::size_t index) { return index == 0 && TutorialRules::WanderingRowShown(0); }

}  // namespace TOLVE::YunYouRules
