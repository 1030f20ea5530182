#pragma once
// The trade run as the player plays it: start a run with a permit, travel
// from area to area a year at a time, buy goods into the hold and sell them
// at a later year's price, answer the road's events, enlarge the hold, and
// at the end of the years settle the run for spirit stones, spend its money
// on holdings (core/rules/XianYuRules.h) or watch a video for five more
// years.
//
// Each action has a query (what the screen shows, whether the action is
// possible now) and an execute that checks again, does it in full on
// DataController::PaoShang, raises the DataController trade-run event the
// screens listen to and says what happened; a refused execute changes
// nothing. The run's own steps are core/rules/PaoShangRun.h.

#include <cstddef>
#include <cstdint>

#include "core/amount/Currency.h"
#include "core/amount/Number.h"
#include "core/config/ConfigRecords.h"
#include "core/rules/PaoShangRun.h"
#include "core/rules/RuleResult.h"
#include "core/state/PaoShangInfo.h"

namespace TOLVE::PaoShangRules {

// A watched start video adds this much to the stake of the next run.
inline constexpr std::int32_t kStakeVideoBonus = 10000;
// The end screen's video adds these years to a run whose years are up.
inline constexpr std::int32_t kExtensionYears = 5;
// Settling pays one spirit stone for this much trade money (whole stones).
inline constexpr std::int32_t kMoneyPerStone = 10;

// An amount of trade money as a price or a gain.
Currency Money(const Number& amount);
// The price of a start: one trade permit.
Currency PermitPrice();

// ---- Starting ------------------------------------------------------------------
struct StartOffer {
  bool running = false;  // a run is going: no new start until it ends
  Number stake;          // the money a run started now would have
  Currency price;        // one permit
  bool affordable = false;
};
StartOffer QueryStart();

// Pays a permit, starts a run with the stake, counts the daily trade
// mission and raises PaoShangStarted. Refused while a run is going
// (AlreadyDone: a new start would throw away its money and cargo) and
// without a permit (NotEnough).
RuleResult Start();

// The start video's grant: the stake of the next run grows by 10000 and
// keeps the bonus until a start uses it. No limit.
void AddStakeBonus();

// ---- Travel --------------------------------------------------------------------
struct TravelResult {
  // NotAvailable without a run going, and when the years are used up.
  RuleResult result;
  bool yearsUp = false;  // refused because the years are up: the end screen is due
};

// One year on, to the area of that index: a new market and, every sixth
// year, perhaps an event (PendingEvent). The area only marks the button of
// the last travel. A trade table that cannot be read is logged: the year
// passes, the last market stays and no event comes.
TravelResult Travel(std::int32_t area);

// ---- Buying and selling goods ------------------------------------------------------
struct BuyOffer {
  bool running = false;
  std::int32_t free = 0;  // room left in the hold
  std::int32_t most = 0;  // the most units the money pays for and the hold takes
};
BuyOffer QueryBuy(const paoShangItem& entry);

// The most units of a price that money pays for and free units hold: 0 for
// a price of 0 or less money than one unit (or negative money).
std::int32_t MaxAffordable(const Number& money, const Number& unitPrice, std::int32_t free);

// Buys count units of this year's market entry at its price into the hold
// and raises PaoShangGoodsChanged. Refused without a run (NotAvailable), for
// a count below 1 or an entry this year's market does not hold at that
// price (Invalid), for more units than the hold has room for (AtMaximum)
// and for more than the money pays (NotEnough, in trade money).
RuleResult BuyGoods(const paoShangItem& entry, std::int32_t count);

struct SellOffer {
  bool running = false;
  bool traded = false;       // this year's market trades the lot's kind
  paoShangItem marketEntry;  // that entry: the price the lot sells at
};
SellOffer QuerySell(const paoShangLot& lot);

// Sells count units of a carried lot at this year's price of its kind and
// raises PaoShangGoodsChanged. Refused without a run or when this year's
// market does not trade the kind (NotAvailable), and for a lot that is not
// carried or a count outside 1 to the lot's units (Invalid).
RuleResult SellGoods(const paoShangLot& lot, std::int32_t count);

// ---- Events ------------------------------------------------------------------------
// The event the last travel drew and the player has not answered yet, or
// nothing.
const PaoShangEventData* PendingEvent();
// Option 0, 1 or 2 (A, B, C) of an event; nothing for another index or an
// option without a label (an event of two options has no C).
const PaoShangEventOption* OptionOf(const PaoShangEventData& event, std::size_t option);

// Answers the pending event with one of its options and pays the option's
// rewards in their order: trade money into the run (raising
// PaoShangEventResolved for each), anything else into the balances, as
// written (a negative amount takes). The event is answered once: afterwards
// nothing is pending. Refused without a run or a pending event
// (NotAvailable) and for an option the event does not have (Invalid).
RuleResult ChooseEvent(std::size_t option);

// ---- The hold ----------------------------------------------------------------------
struct CapacityOffer {
  bool running = false;
  std::int32_t step = 0;  // units the next purchase adds
  Currency price;         // of the next purchase, in trade money
  bool affordable = false;
};
CapacityOffer QueryCapacity();

// One step up the hold's ladder for trade money; raises
// PaoShangCapacityBought. Refused without a run (NotAvailable: the capacity
// would be lost at the next start) and short of money (NotEnough).
RuleResult BuyCapacity();
// The same step for a watched video, without paying. Refused without a run.
RuleResult GrantCapacity();

// ---- The end of the run ---------------------------------------------------------------
struct EndOffer {
  bool due = false;  // a run is going and its years are used up
  Number money;      // the trade money left
  Number stones;     // what settling pays: a tenth of the money, whole; none for no money
};
EndOffer QueryEnd();

struct SettleResult {
  RuleResult result;
  Number stones;  // the spirit stones paid
};
// Ends a run whose years are up and pays the spirit stones the end screen
// shows, in one go, so that they are saved together; raises
// PaoShangSettled. Refused (NotAvailable) unless a run is going and its
// years are up, so a run pays once.
SettleResult Settle();

// The end screen's video: five more years for a run whose years are up;
// raises PaoShangExtended. Refused (NotAvailable) otherwise, so one video
// adds its years once.
RuleResult Extend();

// The holdings shop closes: the run ends, the trade money left is given up;
// raises PaoShangSettled. Refused (NotAvailable) without a run going.
RuleResult EndAtShopClose();

// ---- The trade screen's tutorial step ---------------------------------------------------
// At plot 5 step 1 the trade screen points at its rules button: true once,
// and the step moves on.
bool TakeRulesPointer();
// The rules button pressed at plot 5 step 2 ends the tutorial (plot 6).
void RulesOpened();

}  // namespace TOLVE::PaoShangRules
