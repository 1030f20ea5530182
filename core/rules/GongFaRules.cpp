/*
 * Turns a technique row into an Offer and lets the two ways of learning act on it. LearnForExp and
 * CountVideo both start from a fresh Query, pass it through CanLearn and end in Learn, which does
 * the shared bookkeeping. Progress lives in the player's unlock index, the obtained marks and a
 * stored video count per technique.
 */
#include "core/rules/GongFaRules.h"

#include <string>

#include "core/GameIds.h"
#include "core/config/GlobalConfig.h"
#include "core/state/DataController.h"

namespace TOLVE::GongFaRules {

namespace {

std::string VideoCountKey(const std::string& id) { return id + std::string(Ids::kVideoCountSuffix); }

// Its place in the table; a technique the table does not hold counts as
// the first.
std::size_t Position(const GongFaData& technique) {
  const auto& table = GlobalConfig::GongFaConfig;
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (table[i].id == technique.id) return i;
  }
  return 0;
}

// Checks nothing itself: a second call for the same technique would add its click bonus again and
// open a further row, so callers go through CanLearn first.
void Learn(const GongFaData& technique) {
  PlayerInfo& player = DataController::Player;
  player.unlockGongFaIndex += 1;
  player.gongfaAddClick += technique.addClick;
  DataController::ClickBonusChanged.Raise();
  DataController::MarkObtained(technique.id, RewardType::gongfa);
}

// The refusal both ways of learning share, if any.
RuleResult CanLearn(const Offer& offer, PriceKind way) {
  if (offer.learned) return RuleResult::Refused(RuleRefusal::AlreadyDone);
  if (offer.locked) return RuleResult::Refused(RuleRefusal::Locked);
  if (offer.kind != way) return RuleResult::Refused(RuleRefusal::Invalid);
  return RuleResult::Done();
}

}  // namespace

Offer Query(const GongFaData& technique) {
  Offer offer;
  offer.position = Position(technique);
  offer.learned = DataController::IsObtained(technique.id);
  const std::int32_t unlocked = DataController::Player.unlockGongFaIndex;
  // The negative test comes first because the cast would turn -1 into a huge index and open every
  // row. With an index of 2, positions 0 to 2 are open and 3 is locked.
  offer.locked = !offer.learned && (unlocked < 0 || offer.position > static_cast<std::size_t>(unlocked));
  offer.price = technique.cost;
  if (technique.cost.currency == Ids::kExp) {
    offer.kind = PriceKind::Experience;
    offer.affordable = DataController::HasEnough(technique.cost);
  } else if (technique.cost.currency == Ids::kVideoPrice) {
    offer.kind = PriceKind::Videos;
    offer.watched = DataController::Load(VideoCountKey(technique.id), std::int32_t{0});
    offer.videosNeeded = technique.cost.count.rawValue;
  }
  return offer;
}

RuleResult LearnForExp(const GongFaData& technique) {
  const Offer offer = Query(technique);
  if (RuleResult refused = CanLearn(offer, PriceKind::Experience); !refused) return refused;
  if (!offer.affordable) return RuleResult::Short(offer.price);
  DataController::Spend(offer.price, PopupType::GongFa);
  Learn(technique);
  return RuleResult::Done();
}

VideoResult CountVideo(const GongFaData& technique) {
  const Offer offer = Query(technique);
  if (RuleResult refused = CanLearn(offer, PriceKind::Videos); !refused) return {refused};
  const std::int32_t watched = offer.watched + 1;
  // Saved before the comparison so that an unfinished count is kept; with 3 needed, the stored
  // count goes 1, 2, and the video that makes it 3 learns the technique.
  DataController::Save(VideoCountKey(technique.id), watched);
  if (static_cast<std::int64_t>(watched) < offer.videosNeeded) return {RuleResult::Done(), false};
  Learn(technique);
  return {RuleResult::Done(), true};
}

}  // namespace TOLVE::GongFaRules
