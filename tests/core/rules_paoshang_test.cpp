// The trade run's actions: starting (never over a run going), travelling,
// buying and selling against this year's market, answering an event once,
// the hold's ladder paid or watched, and the end of the years: settling
// pays the stones shown once and in the same commit as the run's end, the
// extension, the shop's close; and the trade screen's tutorial step.
// Refusals change nothing.

#include "core/rules/PaoShangRules.h"

#include "core/GameIds.h"
#include "core/state/RecordJson.h"
#include "tests/core/state_fixture.h"

namespace tolve::test {
namespace {

using PaoShangRules::Money;

// "id:amount", for comparing prices.
std::string Price(const Currency& c) { return c.currency + ":" + std::to_string(c.count.rawValue); }

// Makes an event row open to levels 0 to 100. Leaving out the third option gives an empty optionC,
// which the rules treat as no option at all.
PaoShangEventData Event(std::string id, PaoShangEventOption a, PaoShangEventOption b, PaoShangEventOption c = {}) {
  PaoShangEventData row;
  row.id = std::move(id);
  row.name = row.id;
  row.condition = "level:0-100";
  row.probability = 1.f;
  row.optionA = std::move(a);
  row.optionB = std::move(b);
  row.optionC = std::move(c);
  return row;
}

// Counts of the trade-run events raised.
struct Raised {
  int started = 0, goods = 0, resolved = 0, capacity = 0, extended = 0, settled = 0;
  // Lets a refusal be checked with one comparison against Raised{}, which covers all six counters
  // at once.
  bool operator==(const Raised&) const = default;
};

// Holds the market table, the listeners and the counters for the trade-run tests. Most tests bring
// the run to the wanted state through PaoShangRun or by writing to its fields, then make the call
// under test through PaoShangRules, so raised_ counts what the rules announce.
class PaoShangRulesTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // Start must find goods in the table, because a run draws its market from them.
    for (int i = 0; i < 8; ++i) GlobalConfig::PaoShangItemConfig.push_back(Good("goods_" + std::to_string(i), "20-60"));
    Start();
    // The listeners capture this and write to raised_, so they must not outlive the fixture;
    // TearDown removes them.
    listeners_.Add(DataController::PaoShangStarted, [this] { ++raised_.started; });
    listeners_.Add(DataController::PaoShangGoodsChanged, [this] { ++raised_.goods; });
    listeners_.Add(DataController::PaoShangEventResolved, [this] { ++raised_.resolved; });
    listeners_.Add(DataController::PaoShangCapacityBought, [this] { ++raised_.capacity; });
    listeners_.Add(DataController::PaoShangExtended, [this] { ++raised_.extended; });
    listeners_.Add(DataController::PaoShangSettled, [this] { ++raised_.settled; });
  }
  void TearDown() override {
    // Removed before the base class takes the state down, so that nothing raised during its
    // teardown reaches the counters.
    listeners_.Clear();
    StateTest::TearDown();
  }
  static PaoShangInfo& Run() { return DataController::PaoShang; }
  static std::int64_t Balance(std::string_view id) { return DataController::GetAmount(id).rawValue; }
  // A run going with this year's market set to the given entries.
  static void Running(std::int64_t money, std::vector<paoShangItem> market = {}) {
    // StartRun sets up a complete run with its own stake and market; the lines after it replace
    // the money and, if one is given, the market. An empty vector keeps the market that was drawn.
    PaoShangRun::StartRun(Run());
    Run().yuanbao = Number(money);
    if (!market.empty()) Run().items = std::move(market);
  }
  static paoShangItem Entry(std::string id, std::int64_t price) {
    return paoShangItem(id, id, Number(price), std::string(PriceTags::kNormal));
  }
  // The whole run as text, so that comparing two snapshots covers every field that is saved, not
  // just those a test thinks of.
  static std::string Snapshot() { return RecordJson::ToText(Run()); }

  engine::Subscriptions listeners_;
  Raised raised_;
};

// ---- Starting ------------------------------------------------------------------

TEST_F(PaoShangRulesTest, AStartPaysAPermitAndNeverReplacesARunGoing) {
  struct Case {
    const char* name;
    std::int64_t permits;
    bool running;
    RuleRefusal why;
  };
  // The last case holds two permits, so it is refused for the run that is going and not for want
  // of a permit.
  for (const Case& c : {Case{"a permit", 1, false, RuleRefusal::None}, Case{"no permit", 0, false, RuleRefusal::NotEnough},
                        Case{"a run going", 2, true, RuleRefusal::AlreadyDone}}) {
    SCOPED_TRACE(c.name);
    // The first case leaves a run going; a new record keeps it out of the cases after it.
    Run() = PaoShangInfo(Number(3000));
    raised_ = {};
    DataController::SetAmount(C(std::string(Ids::kTradePermit), c.permits));
    if (c.running) {
      // Money and cargo of a run well under way.
      Running(90000);
      // Bought through PaoShangRun, which raises no goods event, so raised_ must still be empty at
      // the end of this case.
      PaoShangRun::Buy(Run(), std::make_shared<paoShangGeted>(Run().items[0], 10));
    }
    const std::string before = Snapshot();
    // Earlier cases may have counted already, so the checks below compare with this value and not
    // with 0.
    const std::int32_t missions = DataController::GetMissionProgress(MissionType::paoshang);
    EXPECT_EQ(PaoShangRules::QueryStart().running, c.running);
    // affordable looks at the permits alone: with a run going and two permits, both flags are
    // true.
    EXPECT_EQ(PaoShangRules::QueryStart().affordable, c.permits > 0);

    const RuleResult result = PaoShangRules::Start();
    EXPECT_EQ(result.refusal, c.why);
    if (c.why == RuleRefusal::None) {
      EXPECT_TRUE(Run().isStart);
      EXPECT_EQ(Run().yuanbao, Number(3000));
      EXPECT_EQ(Balance(Ids::kTradePermit), c.permits - 1);
      EXPECT_EQ(DataController::GetMissionProgress(MissionType::paoshang), missions + 1);
      EXPECT_EQ(raised_.started, 1);
      // The checks below are for refusals, where nothing may have changed.
      continue;
    }
    if (c.why == RuleRefusal::NotEnough) {
      EXPECT_EQ(result.shortOf.currency, Ids::kTradePermit);
    }
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(Balance(Ids::kTradePermit), c.permits);
    EXPECT_EQ(DataController::GetMissionProgress(MissionType::paoshang), missions);
    EXPECT_EQ(raised_, Raised{});
  }
}

TEST_F(PaoShangRulesTest, StakeVideosGrowTheNextRunsStakeOnly) {
  PaoShangRules::AddStakeBonus();
  PaoShangRules::AddStakeBonus();
  // Each bonus adds 10000 to the basic stake: 3000 + 2 x 10000 = 23000.
  EXPECT_EQ(PaoShangRules::QueryStart().stake, Number(23000));
  ASSERT_TRUE(PaoShangRules::Start());
  EXPECT_EQ(Run().yuanbao, Number(23000));
  // The start uses the bonus up, so the stake offered for the following run is the basic 3000
  // again.
  EXPECT_EQ(PaoShangRules::QueryStart().stake, Number(3000));
}

// ---- Travel --------------------------------------------------------------------

TEST_F(PaoShangRulesTest, ATravelNeedsARunWithYearsLeft) {
  const std::string before = Snapshot();
  // No run is going. The refusal is the same as at the end of the years, and yearsUp is what tells
  // the two apart.
  PaoShangRules::TravelResult travelled = PaoShangRules::Travel(2);
  EXPECT_EQ(travelled.result.refusal, RuleRefusal::NotAvailable);
  EXPECT_FALSE(travelled.yearsUp);
  EXPECT_EQ(Snapshot(), before);

  Running(3000);
  travelled = PaoShangRules::Travel(2);
  ASSERT_TRUE(travelled.result);
  // A run starts with 50 years, and one journey takes one.
  EXPECT_EQ(Run().currentYear, 49);
  EXPECT_EQ(Run().areaIndex, 2);

  // The run is still going, but with no years left to travel in.
  Run().currentYear = 0;
  const std::string last = Snapshot();
  travelled = PaoShangRules::Travel(3);
  EXPECT_EQ(travelled.result.refusal, RuleRefusal::NotAvailable);
  EXPECT_TRUE(travelled.yearsUp);
  EXPECT_EQ(Snapshot(), last);  // no year, no market, no event drawn
}

TEST_F(PaoShangRulesTest, ATravelOverABadTableStillPassesTheYear) {
  Running(3000);
  // A copy, because Travel may replace the run's own list.
  const std::vector<paoShangItem> market = Run().items;
  // None of the five price cells can be read as a range any more, so no market can be drawn from
  // this table.
  for (PaoShangItemData& row : GlobalConfig::PaoShangItemConfig)
    row.ultraLowPrice = row.lowPrice = row.normalPrice = row.highPrice = row.ultraHighPrice = "cheap";
  // One row is left, so the warning expected below has to name goods_0.
  GlobalConfig::PaoShangItemConfig.resize(1);
  ASSERT_TRUE(PaoShangRules::Travel(1).result);
  EXPECT_EQ(Run().currentYear, 49);
  // -1 means that no event is waiting.
  EXPECT_EQ(Run().eventIndex, -1);
  // With nothing to draw from, the run is not left with an empty market.
  EXPECT_EQ(Run().items.size(), market.size());
  EXPECT_TRUE(Warned("goods_0"));
}

// ---- Buying and selling --------------------------------------------------------------

TEST_F(PaoShangRulesTest, TheMostABuyCanTakeIsBoundByMoneyAndRoom) {
  struct Case {
    const char* name;
    std::int64_t money, price;
    std::int32_t free, most;
  };
  // The result is the smaller of the whole units the money pays for and the free room: 1000 / 300
  // gives 3, cut to 2 when two places are free and kept at 3 when five are. A price of 0 gives 0,
  // so there is no division by it, and negative money gives 0, not a negative count.
  for (const Case& c : {Case{"the hold limits", 1000, 300, 2, 2}, Case{"the money limits", 1000, 300, 5, 3},
                        Case{"exactly one", 300, 300, 9, 1}, Case{"less than one unit", 299, 300, 9, 0},
                        Case{"negative money", -500, 300, 9, 0}, Case{"a price of 0", 1000, 0, 9, 0},
                        Case{"a full hold", 1000, 10, 0, 0}}) {
    EXPECT_EQ(PaoShangRules::MaxAffordable(Number(c.money), Number(c.price), c.free), c.most) << c.name;
  }
  Running(1000, {Entry("salt", 300)});
  // Leaves two places free, so the hold sets the limit and not the money, which would pay for 3.
  Run().useQkdCount = Run().qkdCount - 2;
  EXPECT_EQ(PaoShangRules::QueryBuy(Run().items[0]).most, 2);
  PaoShangRun::End(Run());
  // Without a run going nothing can be bought, whatever money and room the record shows.
  EXPECT_EQ(PaoShangRules::QueryBuy(Run().items[0]).most, 0);
}

TEST_F(PaoShangRulesTest, BuyingRefusesWhatTheMarketMoneyOrHoldDoNotAllow) {
  // entry is what the caller asks to buy. It has to match an entry of this year's market in both
  // id and price, so a price from another year is refused.
  struct Case {
    const char* name;
    bool running;
    paoShangItem entry;
    std::int32_t count;
    RuleRefusal why;
  };
  const Case cases[] = {
      {"no run", false, Entry("tea", 30), 1, RuleRefusal::NotAvailable},
      {"no units", true, Entry("tea", 30), 0, RuleRefusal::Invalid},
      {"not in this year's market", true, Entry("silk", 30), 1, RuleRefusal::Invalid},
      {"at another price", true, Entry("tea", 25), 1, RuleRefusal::Invalid},
      {"more than the hold takes", true, Entry("tea", 30), 11, RuleRefusal::AtMaximum},
      {"more than the money pays", true, Entry("tea", 30), 10, RuleRefusal::NotEnough},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One short of ten units at 30. Eleven units would cost 330, too much as well, yet that case
    // expects AtMaximum: the room is checked before the money.
    Running(299, {Entry("tea", 30)});
    // Ten places free, so that 11 units are one too many.
    Run().useQkdCount = Run().qkdCount - 10;
    if (!c.running) PaoShangRun::End(Run());
    raised_ = {};
    // Taken after the run is set up or ended, so that the comparison covers the refused purchase
    // alone.
    const std::string before = Snapshot();
    const RuleResult result = PaoShangRules::BuyGoods(c.entry, c.count);
    EXPECT_EQ(result.refusal, c.why);
    if (c.why == RuleRefusal::NotEnough) {
      // The price of all ten units, 10 x 30, not the 1 that is missing.
      EXPECT_EQ(Price(result.shortOf), "yuanbao:300");
    }
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(raised_, Raised{});
  }
}

TEST_F(PaoShangRulesTest, BuyingPaysTheMarketPriceIntoTheHold) {
  Running(1000, {Entry("tea", 30)});
  ASSERT_TRUE(PaoShangRules::BuyGoods(Entry("tea", 30), 7));
  // The same goods at the same price join the lot already carried, so one lot of 10 is expected
  // below and not two.
  ASSERT_TRUE(PaoShangRules::BuyGoods(Entry("tea", 30), 3));
  // 1000 - 7 x 30 - 3 x 30 = 700.
  EXPECT_EQ(Run().yuanbao, Number(700));
  EXPECT_EQ(Run().useQkdCount, 10);
  ASSERT_EQ(Run().geteds.size(), 1u);
  EXPECT_EQ(Run().geteds[0]->count, 10);
  EXPECT_EQ(raised_.goods, 2);
}

TEST_F(PaoShangRulesTest, SellingPaysThisYearsPriceForCarriedUnits) {
  // Silk is traded this year at 142 and jade is not traded at all; the lots below were bought at
  // other prices.
  Running(0, {Entry("silk", 142), Entry("tea", 24)});
  const paoShangLot silk = std::make_shared<paoShangGeted>(Entry("silk", 96), 40);
  const paoShangLot jade = std::make_shared<paoShangGeted>(Entry("jade", 2300), 2);
  Run().geteds = {silk, jade};
  // The cargo was put in by hand, so the used room must be set to match: 40 + 2.
  Run().useQkdCount = 42;

  struct Case {
    const char* name;
    paoShangLot lot;
    std::int32_t count;
    RuleRefusal why;
  };
  // The "not carried" lot has the same goods, price and count as the silk in the hold but is
  // another object, so a lot is recognised by its pointer and not by its contents.
  const Case refusals[] = {
      {"not traded this year", jade, 1, RuleRefusal::NotAvailable},
      {"not carried", std::make_shared<paoShangGeted>(Entry("silk", 96), 40), 1, RuleRefusal::Invalid},
      {"no lot", nullptr, 1, RuleRefusal::Invalid},
      {"no units", silk, 0, RuleRefusal::Invalid},
      {"more units than the lot", silk, 41, RuleRefusal::Invalid},
  };
  const std::string before = Snapshot();
  for (const Case& c : refusals) {
    EXPECT_EQ(PaoShangRules::SellGoods(c.lot, c.count).refusal, c.why) << c.name;
    EXPECT_EQ(Snapshot(), before) << c.name;
  }
  EXPECT_FALSE(PaoShangRules::QuerySell(jade).traded);
  // The sale uses the market's 142, not the 96 the silk was bought for.
  EXPECT_EQ(PaoShangRules::QuerySell(silk).marketEntry.price, Number(142));

  ASSERT_TRUE(PaoShangRules::SellGoods(silk, 15));
  EXPECT_EQ(Run().yuanbao, Number(15 * 142));
  // silk is shared with the run, so the sale shows in the test's own pointer: 40 - 15 = 25.
  EXPECT_EQ(silk->count, 25);
  ASSERT_TRUE(PaoShangRules::SellGoods(silk, 25));
  EXPECT_EQ(Run().yuanbao, Number(40 * 142));
  // Selling the last units removes the lot, which leaves jade alone in the hold with its 2 units
  // of room.
  EXPECT_EQ(Run().geteds.size(), 1u);
  EXPECT_EQ(Run().useQkdCount, 2);
  EXPECT_EQ(raised_.goods, 2);

  PaoShangRun::End(Run());
  EXPECT_EQ(PaoShangRules::SellGoods(jade, 1).refusal, RuleRefusal::NotAvailable);
}

// ---- Events ------------------------------------------------------------------------

TEST_F(PaoShangRulesTest, AnEventPaysItsOptionOnceIntoTheRunAndTheBalances) {
  GlobalConfig::PaoShangEventConfig = {
      Event("crossroads", PaoShangEventOption("Left", "", {Money(Number(500)), C("xianyuanshi", 5)}),
            PaoShangEventOption("Right", "", {Money(Number(300)), Money(Number(-100))})),
  };
  Running(3000);
  EXPECT_EQ(PaoShangRules::ChooseEvent(0).refusal, RuleRefusal::NotAvailable);  // nothing drawn
  // Sets the waiting event by its row in the table instead of relying on a draw.
  Run().eventIndex = 0;
  ASSERT_EQ(PaoShangRules::PendingEvent(), &GlobalConfig::PaoShangEventConfig[0]);
  // Option 2 is the empty optionC, and choosing it below is refused just like the index 3, which
  // no event has.
  EXPECT_EQ(PaoShangRules::OptionOf(GlobalConfig::PaoShangEventConfig[0], 2), nullptr);
  EXPECT_EQ(PaoShangRules::ChooseEvent(2).refusal, RuleRefusal::Invalid);  // two options only
  EXPECT_EQ(PaoShangRules::ChooseEvent(3).refusal, RuleRefusal::Invalid);

  ASSERT_TRUE(PaoShangRules::ChooseEvent(0));
  // Trade money goes to the run, 3000 + 500, while the option's other reward goes to the player's
  // balance checked next.
  EXPECT_EQ(Run().yuanbao, Number(3500));
  EXPECT_EQ(Balance("xianyuanshi"), 5);
  EXPECT_EQ(raised_.resolved, 1);
  // The answer clears the waiting event, and this is what stops the next choice from paying.
  EXPECT_EQ(PaoShangRules::PendingEvent(), nullptr);
  // Answered: another choice pays nothing.
  EXPECT_EQ(PaoShangRules::ChooseEvent(1).refusal, RuleRefusal::NotAvailable);
  EXPECT_EQ(Run().yuanbao, Number(3500));

  // Each trade-money reward is resolved on its own; a negative one takes.
  Run().eventIndex = 0;
  ASSERT_TRUE(PaoShangRules::ChooseEvent(1));
  // 3500 + 300 - 100 = 3700.
  EXPECT_EQ(Run().yuanbao, Number(3700));
  // One from the first choice and two from this one, whose two money rewards each raise the event.
  EXPECT_EQ(raised_.resolved, 3);
}

// ---- The hold ----------------------------------------------------------------------

// Paid and watched grants climb one ladder: +50 for 500000, +60 for 700000,
// +70 for 900000, ...
TEST_F(PaoShangRulesTest, TheHoldsLadderClimbsWithPaidAndWatchedSteps) {
  // Covers the first step and leaves 700000, which is too little for the third.
  Running(1200000);
  struct Step {
    bool paid;
    std::int32_t adds;
    std::int64_t price, moneyAfter;
    std::int32_t capacityAfter;
  };
  // Trace: 1200000 - 500000 leaves 700000 and the hold goes from 100 to 150. The watched step adds
  // 60 at no cost, giving 210. The third step asks 900000, so money and hold stay as they are.
  for (const Step& s : {Step{true, 50, 500000, 700000, 150}, Step{false, 60, 700000, 700000, 210},
                        Step{true, 70, 900000, 700000, 210}}) {
    // Queried before the step is taken, because a step that succeeds moves the offer up the
    // ladder.
    const PaoShangRules::CapacityOffer offer = PaoShangRules::QueryCapacity();
    EXPECT_EQ(offer.step, s.adds);
    EXPECT_EQ(Price(offer.price), "yuanbao:" + std::to_string(s.price));
    const RuleResult result = s.paid ? PaoShangRules::BuyCapacity() : PaoShangRules::GrantCapacity();
    // A paid step succeeds exactly when the offer said it was affordable; a watched one does not
    // depend on the money.
    EXPECT_EQ(result.Ok(), offer.affordable || !s.paid);
    EXPECT_EQ(Run().yuanbao, Number(s.moneyAfter));
    EXPECT_EQ(Run().qkdCount, s.capacityAfter);
  }
  // The last step was short of money: refused, with its price.
  EXPECT_EQ(Price(PaoShangRules::BuyCapacity().shortOf), "yuanbao:900000");
  // Counts the steps climbed, one paid and one watched. The refused attempts add nothing, and the
  // same holds for the events.
  EXPECT_EQ(Run().buyQkdCount, 2);
  EXPECT_EQ(raised_.capacity, 2);

  PaoShangRun::End(Run());
  EXPECT_EQ(PaoShangRules::BuyCapacity().refusal, RuleRefusal::NotAvailable);
  EXPECT_EQ(PaoShangRules::GrantCapacity().refusal, RuleRefusal::NotAvailable);
  EXPECT_EQ(Run().qkdCount, 210);
}

// ---- The end of the run ---------------------------------------------------------------

TEST_F(PaoShangRulesTest, SettlingPaysATenthOfTheMoneyInWholeStonesOnce) {
  struct Case {
    std::int64_t money, stones;
  };
  // A tenth, rounded down to whole stones: 8205 gives 820 and 9 gives 0. Negative money pays 0 and
  // takes nothing from the balance.
  for (const Case& c : {Case{8205, 820}, Case{312405, 31240}, Case{9, 0}, Case{0, 0}, Case{-500, 0}}) {
    SCOPED_TRACE(c.money);
    Running(c.money);
    // Settling requires that no years are left.
    Run().currentYear = 0;
    raised_ = {};
    // The stones from earlier cases stay in the balance, so each payment is measured from here.
    const std::int64_t before = Balance(Ids::kLingshi);
    EXPECT_EQ(PaoShangRules::QueryEnd().stones, Number(c.stones));

    const PaoShangRules::SettleResult settled = PaoShangRules::Settle();
    // A settlement of 0 stones is still a success and ends the run.
    ASSERT_TRUE(settled.result);
    EXPECT_EQ(settled.stones, Number(c.stones));
    EXPECT_EQ(Balance(Ids::kLingshi), before + c.stones);
    EXPECT_FALSE(Run().isStart);
    EXPECT_EQ(Run().yuanbao, Number(0));
    EXPECT_EQ(raised_.settled, 1);
    // A second settle pays nothing.
    EXPECT_EQ(PaoShangRules::Settle().result.refusal, RuleRefusal::NotAvailable);
    EXPECT_EQ(Balance(Ids::kLingshi), before + c.stones);
    EXPECT_EQ(raised_.settled, 1);
  }
}

TEST_F(PaoShangRulesTest, ARunWithYearsLeftIsNotSettledOrExtended) {
  Running(8000);
  // The last value at which the run is not yet due.
  Run().currentYear = 1;
  const std::string before = Snapshot();
  EXPECT_FALSE(PaoShangRules::QueryEnd().due);
  EXPECT_EQ(PaoShangRules::Settle().result.refusal, RuleRefusal::NotAvailable);
  EXPECT_EQ(PaoShangRules::Extend().refusal, RuleRefusal::NotAvailable);
  EXPECT_EQ(Snapshot(), before);
  // The 300 stones a fresh state begins with.
  EXPECT_EQ(Balance(Ids::kLingshi), 300);
}

// The stones and the run's end reach the file in one commit: a kill before
// it loses both (the run can be settled again), a kill after it keeps both
// (and nothing is paid twice).
TEST_F(PaoShangRulesTest, TheSettlementIsCommittedWithTheRunsEnd) {
  Running(8205);
  Run().currentYear = 0;
  // Puts the running trade run on file first, so the later checks can tell a run that is still
  // going from one that was never written.
  DataController::SaveAll();
  const std::string tradeKey(Ids::kTradeRunKey);
  // Opens the file again on each call, so it sees what has been committed and not what is held in
  // memory.
  auto onFile = [&](std::string_view part) { return RawSave(file_).Value(tradeKey)->find(part) != std::string::npos; };
  ASSERT_TRUE(onFile("\"isStart\":true"));

  ASSERT_TRUE(PaoShangRules::Settle().result);
  // Settling has changed memory alone so far. The file has no stones entry and still shows the run
  // going, so the two agree.
  EXPECT_EQ(RawSave(file_).Value("lingshi"), std::nullopt);
  EXPECT_TRUE(onFile("\"isStart\":true"));

  // Commits both changes together.
  DataController::EndFrame();
  // 300 from the start plus 8205 / 10 = 820.
  EXPECT_EQ(RawSave(file_).Value("lingshi"), "1120");
  EXPECT_TRUE(onFile("\"isStart\":false"));
  // Loads the state from the file again, which shows that the ended run is what a new session
  // finds.
  Restart();
  EXPECT_FALSE(Run().isStart);
  EXPECT_EQ(PaoShangRules::Settle().result.refusal, RuleRefusal::NotAvailable);
  EXPECT_EQ(Balance(Ids::kLingshi), 1120);
}

TEST_F(PaoShangRulesTest, TheExtensionAddsFiveYearsOncePerEnd) {
  Running(8000);
  Run().currentYear = 0;
  ASSERT_TRUE(PaoShangRules::Extend());
  // Added to a run at 0, the extension gives exactly 5 years.
  EXPECT_EQ(Run().currentYear, 5);
  EXPECT_EQ(raised_.extended, 1);
  // The same video's reward again: the years are no longer up.
  EXPECT_EQ(PaoShangRules::Extend().refusal, RuleRefusal::NotAvailable);
  EXPECT_EQ(Run().currentYear, 5);
  ASSERT_TRUE(PaoShangRules::Travel(1).result);
  EXPECT_EQ(Run().currentYear, 4);

  Run().currentYear = 0;
  ASSERT_TRUE(PaoShangRules::Settle().result);
  // The year count is still 0, but the run has ended, and an extension needs a run that is going.
  EXPECT_EQ(PaoShangRules::Extend().refusal, RuleRefusal::NotAvailable);
  EXPECT_EQ(Run().currentYear, 0);
}

TEST_F(PaoShangRulesTest, ClosingTheHoldingsShopEndsTheRunWithoutPaying) {
  Running(5000);
  Run().currentYear = 0;
  // Ends the run in the same way as settling but skips the payment: 5000 would have been worth 500
  // stones.
  ASSERT_TRUE(PaoShangRules::EndAtShopClose());
  EXPECT_FALSE(Run().isStart);
  EXPECT_EQ(Run().yuanbao, Number(0));
  EXPECT_EQ(Balance(Ids::kLingshi), 300);
  // Listeners get the same event as for a settlement, although no stones were paid.
  EXPECT_EQ(raised_.settled, 1);
  EXPECT_EQ(PaoShangRules::EndAtShopClose().refusal, RuleRefusal::NotAvailable);
  // The refused second close raises nothing.
  EXPECT_EQ(raised_.settled, 1);
}

// ---- The trade screen's tutorial step ---------------------------------------------------

TEST_F(PaoShangRulesTest, TheRulesButtonTakesTheTutorialsLastTwoSteps) {
  // Each case gives a starting plot and step, whether the pointer is shown, and the position
  // expected after each of the two calls.
  struct Case {
    std::int32_t plot, step;
    bool points;
    std::int32_t plotAfterPointing, stepAfterPointing;
    std::int32_t plotAfterOpening, stepAfterOpening;
  };
  // The pointer shows at plot 5, step 1 alone and moves on to step 2. Opening the rules at step 2
  // goes to plot 6, step 0; at 5,0 or in another plot both calls leave the position unchanged.
  for (const Case& c : {Case{5, 1, true, 5, 2, 6, 0}, Case{5, 2, false, 5, 2, 6, 0}, Case{5, 0, false, 5, 0, 5, 0},
                        Case{4, 1, false, 4, 1, 4, 1}, Case{6, 0, false, 6, 0, 6, 0}}) {
    SCOPED_TRACE(std::to_string(c.plot) + "," + std::to_string(c.step));
    PlayerInfo& player = DataController::Player;
    player.currentPlot = c.plot;
    player.currentPlotStep = c.step;
    EXPECT_EQ(PaoShangRules::TakeRulesPointer(), c.points);
    EXPECT_EQ(player.currentPlot, c.plotAfterPointing);
    EXPECT_EQ(player.currentPlotStep, c.stepAfterPointing);
    // In the first case the step has already moved to 2, so the pointer does not show again.
    EXPECT_FALSE(PaoShangRules::TakeRulesPointer());  // once
    // Runs from the position the pointer left behind: the first case opens the rules at 5,2, not
    // at 5,1.
    PaoShangRules::RulesOpened();
    EXPECT_EQ(player.currentPlot, c.plotAfterOpening);
    EXPECT_EQ(player.currentPlotStep, c.stepAfterOpening);
  }
}

}  // namespace
}  // namespace tolve::test
