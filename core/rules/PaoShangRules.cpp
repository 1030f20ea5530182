/*
 * Guards the trade run: each player action is checked here against the one shared run in
 * DataController, then handed to PaoShangRun or applied directly, and a DataController event tells
 * the screens. A run goes from Start through years of Travel, with trading and events in between,
 * until currentYear reaches 0; then Settle pays it out or Extend prolongs it. EndAtShopClose can
 * end it at any year. Trade money belongs to the run, not to the ordinary balances, so it is
 * compared and moved through run.yuanbao.
 */
#include "core/rules/PaoShangRules.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

#include "core/GameIds.h"
#include "core/config/GlobalConfig.h"
#include "core/rules/TutorialRules.h"
#include "core/state/DataController.h"
#include "engine/base/Log.h"

namespace TOLVE::PaoShangRules {

namespace {

PaoShangInfo& Run() { return DataController::PaoShang; }

// The isStart test matters because End leaves currentYear as it was: a finished run must not count
// as due again.
bool YearsUp(const PaoShangInfo& run) { return run.isStart && run.currentYear <= 0; }

// This year's entry of a kind of goods, or nothing.
const paoShangItem* MarketEntry(const PaoShangInfo& run, const std::string& id) {
  // The result points into run.items, so it must not be kept past the next market refresh, which
  // replaces that list.
  for (const paoShangItem& entry : run.items) {
    if (entry.id == id) return &entry;
  }
  return nullptr;
}

}  // namespace

Currency Money(const Number& amount) { return Currency(std::string(Ids::kTradeMoney), amount); }

Currency PermitPrice() { return Currency(std::string(Ids::kTradePermit), Number(1)); }

// ---- Starting ------------------------------------------------------------------

StartOffer QueryStart() {
  StartOffer offer;
  offer.running = Run().isStart;
  // The stake is read from startYuanbao, which is kept apart from the money of a run in progress.
  offer.stake = Run().startYuanbao;
  offer.price = PermitPrice();
  offer.affordable = DataController::HasEnough(offer.price);
  return offer;
}

RuleResult Start() {
  const StartOffer offer = QueryStart();
  if (offer.running) return RuleResult::Refused(RuleRefusal::AlreadyDone);
  if (!offer.affordable) return RuleResult::Short(offer.price);
  DataController::Spend(offer.price, PopupType::Paoshang);
  // The permit is paid first; StartRun then turns the stake into the run's money and sets the
  // stake back to its starting value.
  PaoShangRun::StartRun(Run());
  DataController::AddMissionProgress(MissionType::paoshang);
  DataController::PaoShangStarted.Raise();
  return RuleResult::Done();
}

void AddStakeBonus() { Run().startYuanbao = Number::AddInt(Run().startYuanbao, kStakeVideoBonus); }

// ---- Travel --------------------------------------------------------------------

TravelResult Travel(std::int32_t area) {
  PaoShangInfo& run = Run();
  if (!run.isStart) return {RuleResult::Refused(RuleRefusal::NotAvailable)};
  // The extra flag lets the caller tell used-up years from having no run, as both refuse with
  // NotAvailable.
  if (YearsUp(run)) return {RuleResult::Refused(RuleRefusal::NotAvailable), true};
  run.areaIndex = area;
  try {
    PaoShangRun::NextYear(run);
  } catch (const std::exception& e) {
    // A trade table that cannot be read: the year has passed, the last
    // market stays and no event comes.
    engine::Log::Error(std::string("trade run: the new year could not be drawn: ") + e.what());
    // A failed market refresh throws before RollEvent clears the index, so without this line last
    // year's unanswered event would stay pending.
    run.eventIndex = -1;
  }
  return {RuleResult::Done()};
}

// ---- Buying and selling goods ------------------------------------------------------

std::int32_t MaxAffordable(const Number& money, const Number& unitPrice, std::int32_t free) {
  // Whole-number quotient of the raw values; a price of 0 buys nothing.
  const std::int64_t quotient = unitPrice.rawValue == 0 ? 0 : money.rawValue / unitPrice.rawValue;
  if (quotient < 0) return 0;
  // Money of raw value 95 at a price of 30 gives a quotient of 3; with 2 units free the answer is
  // 2. Taking the minimum in 64 bits keeps a huge quotient from being cut off by the cast.
  return static_cast<std::int32_t>(std::max<std::int64_t>(0, std::min<std::int64_t>(free, quotient)));
}

BuyOffer QueryBuy(const paoShangItem& entry) {
  const PaoShangInfo& run = Run();
  BuyOffer offer;
  offer.running = run.isStart;
  // Held at 0 or above, so a hold loaded beyond its capacity offers no room.
  offer.free = std::max(0, run.qkdCount - run.useQkdCount);
  offer.most = offer.running ? MaxAffordable(run.yuanbao, entry.price, offer.free) : 0;
  return offer;
}

RuleResult BuyGoods(const paoShangItem& entry, std::int32_t count) {
  PaoShangInfo& run = Run();
  if (!run.isStart) return RuleResult::Refused(RuleRefusal::NotAvailable);
  const paoShangItem* market = MarketEntry(run, entry.id);
  // The caller's entry may come from an earlier market, so its price has to match the current one.
  // From here on the market's own entry is used, not the caller's.
  if (count <= 0 || !market || !market->price.Equals(entry.price) || market->price.rawValue <= 0)
    return RuleResult::Refused(RuleRefusal::Invalid);
  const BuyOffer offer = QueryBuy(*market);
  if (count > offer.free) return RuleResult::Refused(RuleRefusal::AtMaximum);
  // The count already fits the hold, so exceeding the most can now mean just one thing: too little
  // money.
  if (count > offer.most) return RuleResult::Short(Money(Number::MultiplyInt(market->price, count)));
  PaoShangRun::Buy(run, std::make_shared<paoShangGeted>(*market, count));
  DataController::PaoShangGoodsChanged.Raise();
  return RuleResult::Done();
}

SellOffer QuerySell(const paoShangLot& lot) {
  const PaoShangInfo& run = Run();
  SellOffer offer;
  offer.running = run.isStart;
  // A null lot, or a kind missing from this year's market, leaves traded false. The price is taken
  // from the market, not from what the lot cost.
  if (const paoShangItem* market = lot ? MarketEntry(run, lot->item.id) : nullptr) {
    offer.traded = true;
    offer.marketEntry = *market;
  }
  return offer;
}

RuleResult SellGoods(const paoShangLot& lot, std::int32_t count) {
  PaoShangInfo& run = Run();
  if (!run.isStart) return RuleResult::Refused(RuleRefusal::NotAvailable);
  // Lots are shared pointers, so this looks for the very same lot and not for equal contents. A
  // lot that was sold out has left the list and is refused here.
  const bool carried = lot && std::find(run.geteds.begin(), run.geteds.end(), lot) != run.geteds.end();
  if (!carried || count <= 0 || count > lot->count) return RuleResult::Refused(RuleRefusal::Invalid);
  const SellOffer offer = QuerySell(lot);
  if (!offer.traded) return RuleResult::Refused(RuleRefusal::NotAvailable);
  PaoShangRun::Sell(run, lot, offer.marketEntry, count);
  DataController::PaoShangGoodsChanged.Raise();
  return RuleResult::Done();
}

// ---- Events ------------------------------------------------------------------------

const PaoShangEventData* PendingEvent() {
  const PaoShangInfo& run = Run();
  const auto& events = GlobalConfig::PaoShangEventConfig;
  // The index is checked against the table as well as for -1, so an index beyond the loaded events
  // counts as nothing pending.
  if (!run.isStart || run.eventIndex < 0 || static_cast<std::size_t>(run.eventIndex) >= events.size()) return nullptr;
  return &events[static_cast<std::size_t>(run.eventIndex)];
}

const PaoShangEventOption* OptionOf(const PaoShangEventData& event, std::size_t option) {
  switch (option) {
    case 0:
      return &event.optionA;
    case 1:
      return &event.optionB;
    case 2:
      return event.optionC.option.empty() ? nullptr : &event.optionC;
    default:
      return nullptr;
  }
}

RuleResult ChooseEvent(std::size_t option) {
  const PaoShangEventData* event = PendingEvent();
  if (!event) return RuleResult::Refused(RuleRefusal::NotAvailable);
  const PaoShangEventOption* chosen = OptionOf(*event, option);
  if (!chosen) return RuleResult::Refused(RuleRefusal::Invalid);
  // Answered before anything is paid: a listener that asks again finds
  // nothing pending.
  PaoShangInfo& run = Run();
  run.eventIndex = -1;
  for (const Currency& reward : chosen->rewards) {
    // Trade money goes into the run through AddYuanbao; sending it to DataController::Add would
    // bypass run.yuanbao.
    if (reward.currency == Ids::kTradeMoney) {
      PaoShangRun::AddYuanbao(run, reward.count);
      DataController::PaoShangEventResolved.Raise();
    } else {
      DataController::Add(reward, PopupType::Paoshang);
    }
  }
  return RuleResult::Done();
}

// ---- The hold ----------------------------------------------------------------------

CapacityOffer QueryCapacity() {
  const PaoShangInfo& run = Run();
  CapacityOffer offer;
  offer.running = run.isStart;
  offer.step = run.buyQkdAddCount;
  offer.price = Money(run.buyQkdCost);
  offer.affordable = run.isStart && run.yuanbao >= run.buyQkdCost;
  return offer;
}

RuleResult BuyCapacity() {
  const CapacityOffer offer = QueryCapacity();
  if (!offer.running) return RuleResult::Refused(RuleRefusal::NotAvailable);
  if (!offer.affordable) return RuleResult::Short(offer.price);
  // The price comes from the offer taken before the step, because AddCapacity raises the cost for
  // the next purchase.
  PaoShangRun::SpendYuanbao(Run(), offer.price.count);
  PaoShangRun::AddCapacity(Run());
  DataController::PaoShangCapacityBought.Raise();
  return RuleResult::Done();
}

RuleResult GrantCapacity() {
  if (!Run().isStart) return RuleResult::Refused(RuleRefusal::NotAvailable);
  PaoShangRun::AddCapacity(Run());
  DataController::PaoShangCapacityBought.Raise();
  return RuleResult::Done();
}

// ---- The end of the run ---------------------------------------------------------------

EndOffer QueryEnd() {
  const PaoShangInfo& run = Run();
  EndOffer offer;
  offer.due = YearsUp(run);
  offer.money = run.yuanbao;
  // Money an event took below zero settles for nothing: settling never
  // takes stones.
  offer.stones = run.yuanbao.rawValue > 0 ? Number::DivideInt(run.yuanbao, kMoneyPerStone) : Number(0);
  return offer;
}

SettleResult Settle() {
  // The offer is taken before End, which sets the run's money to 0.
  const EndOffer offer = QueryEnd();
  if (!offer.due) return {RuleResult::Refused(RuleRefusal::NotAvailable), Number(0)};
  if (offer.stones.rawValue > 0) {
    DataController::Add(Currency(std::string(Ids::kLingshi), offer.stones), PopupType::Paoshang);
  }
  PaoShangRun::End(Run());
  DataController::PaoShangSettled.Raise();
  return {RuleResult::Done(), offer.stones};
}

RuleResult Extend() {
  PaoShangInfo& run = Run();
  if (!YearsUp(run)) return RuleResult::Refused(RuleRefusal::NotAvailable);
  // From 0 years left this gives 5, so YearsUp turns false and a second call is refused until
  // those years are used.
  run.currentYear = run.currentYear + kExtensionYears;
  DataController::PaoShangExtended.Raise();
  return RuleResult::Done();
}

RuleResult EndAtShopClose() {
  if (!Run().isStart) return RuleResult::Refused(RuleRefusal::NotAvailable);
  // No payout comes first: End drops whatever money is left.
  PaoShangRun::End(Run());
  DataController::PaoShangSettled.Raise();
  return RuleResult::Done();
}

// ---- The trade screen's tutorial step ---------------------------------------------------

bool TakeRulesPointer() { return TutorialRules::TradeRunShown(); }

void RulesOpened() { TutorialRules::TradeRulesPressed(); }

}  // namespace TOLVE::PaoShangRules
