/*
 * Turns minutes away into an offer of experience and spirit stones and credits it. OfferFor reads
 * the incomes at the time of the call and changes nothing; both ways of collecting go through Pay,
 * which works from the offer handed in and keeps no record of having paid it.
 */
#include "core/rules/OfflineRules.h"

#include <string>

#include "core/GameIds.h"
#include "core/rules/VideoBonus.h"
#include "core/state/DataController.h"

namespace TOLVE::OfflineRules {

namespace {

Collected Pay(const Offer& offer, std::int32_t factor) {
  Collected paid;
  paid.factor = factor;
  if (offer.exp > Number(0)) {
    paid.exp = factor == 1 ? offer.exp : Number::MultiplyInt(offer.exp, factor);
    DataController::Add(Currency(std::string(Ids::kExp), paid.exp), PopupType::None);
  }
  if (offer.lingshi > Number(0)) {
    paid.lingshi = factor == 1 ? offer.lingshi : Number::MultiplyInt(offer.lingshi, factor);
    DataController::Add(Currency(std::string(Ids::kLingshi), paid.lingshi), PopupType::None);
  }
  return paid;
}

}  // namespace

std::int32_t TakeMinutes() { return DataController::GetOfflineMinutes(); }

bool Earns() {
  return DataController::GetExpPerSecond() > Number(0) || DataController::Player.xianyuSecondAddLingshi > Number(0);
}

Offer OfferFor(std::int32_t minutes) {
  Offer offer;
  offer.minutes = minutes;
  // At 2 a second for 10 minutes, experience comes to 2 x 10 x 60 = 1200 and spirit stones to 2 x
  // 10 x 3 = 60.
  offer.exp = Number::MultiplyInt(Number::MultiplyInt(DataController::GetExpPerSecond(), minutes), kExpSecondsPerMinute);
  offer.lingshi = Number::MultiplyFloat(Number::MultiplyInt(DataController::Player.xianyuSecondAddLingshi, minutes),
                                        kLingshiSecondsPerMinute);
  return offer;
}

Collected Collect(const Offer& offer) { return Pay(offer, 1); }

// The factor is drawn once per call and passed on, so both amounts share it.
Collected CollectWithVideo(const Offer& offer) { return Pay(offer, VideoBonus::DrawFactor()); }

}  // namespace TOLVE::OfflineRules
