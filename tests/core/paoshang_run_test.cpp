// The trade run's steps: start and end of a run, the market, events, buying
// and selling lots, and a run that survives a restart.

#include "tests/core/state_fixture.h"

#include <set>

#include "core/GameIds.h"
#include "core/rules/PaoShangRun.h"
#include "core/state/RecordJson.h"

namespace tolve::test {
namespace {

// Drives PaoShangRun against the one run record in DataController::PaoShang and reads the outcome
// from that record, from the notices it raises and from the number of random draws left. The
// fixture fills the goods table and starts the game, and each test then trims or replaces the
// tables it needs before calling a step. Where the exact result matters, GameRandom::Script
// supplies the draws in the order the rule consumes them, so an extra or missing draw shows up in
// ScriptLeft. Elsewhere the draws are free and the test checks what must hold for every outcome.
// Each price band built here is one unit wide, which lets a price reveal the band it came from.
PaoShangItemData Banded(std::string id) {
  PaoShangItemData row = Good(std::move(id));
  row.ultraLowPrice = "1-2";
  row.lowPrice = "10-11";
  row.normalPrice = "20-21";
  row.highPrice = "30-31";
  row.ultraHighPrice = "40-41";
  return row;
}

// Leaves every other field of the row at its default. A chance of 1 or more is used below for
// events that must come up once their turn arrives.
PaoShangEventData Event(std::string id, std::string condition, float chance) {
  PaoShangEventData row;
  row.id = std::move(id);
  row.condition = std::move(condition);
  row.probability = chance;
  return row;
}

// The two tags that a market may hold only once between them.
bool IsExtreme(const paoShangItem& item) {
  return item.priceTag == PriceTags::kUltraLow || item.priceTag == PriceTags::kUltraHigh;
}

class PaoShangTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // Eight goods against a market of six, so each refresh has to choose and two goods stay out.
    for (int i = 0; i < 8; ++i) GlobalConfig::PaoShangItemConfig.push_back(Banded("goods_" + std::to_string(i)));
    // Records every currency notice in order. The flag is true for money gained and false for
    // money paid.
    DataController::SetNoticeHandler([this](Currency c, bool gain) { notices_.emplace_back(std::move(c), gain); });
    Start();
  }
  PaoShangInfo& Run() { return DataController::PaoShang; }
  // Each call makes a new object, so two lots with equal contents are still different lots. The
  // selling test relies on that.
  paoShangLot Lot(const paoShangItem& item, std::int32_t count) { return std::make_shared<paoShangGeted>(item, count); }

  std::vector<std::pair<Currency, bool>> notices_;
};

TEST_F(PaoShangTest, StartingARunSetsItsFigures) {
  // The next run's opening money is set apart from the default to show that it is used once:
  // StartRun moves the 4500 into the purse and puts startYuanbao back to 3000.
  Run().startYuanbao = Number(4500);
  Run().areaIndex = 3;
  // Leftovers of an earlier run. The cargo and the list of drawn events must be gone after the
  // start, while the area chosen before it stays.
  Run().geteds.push_back(Lot(paoShangItem("goods_0", "g", Number(5), ""), 2));
  Run().filterEvent = {"old"};
  PaoShangRun::StartRun(Run());
  EXPECT_TRUE(Run().isStart);
  EXPECT_EQ(Run().startYear, 50);
  EXPECT_EQ(Run().currentYear, 50);
  EXPECT_EQ(Run().qkdCount, 100);
  EXPECT_EQ(Run().useQkdCount, 0);
  EXPECT_EQ(Run().buyQkdCount, 0);
  EXPECT_EQ(Run().yuanbao, Number(4500));
  EXPECT_EQ(Run().startYuanbao, Number(3000));
  EXPECT_EQ(Run().buyQkdCost, Number(500000));
  EXPECT_EQ(Run().buyQkdAddCount, 50);
  EXPECT_EQ(Run().eventIndex, -1);
  EXPECT_EQ(Run().areaIndex, 3);
  EXPECT_TRUE(Run().geteds.empty());
  EXPECT_TRUE(Run().filterEvent.empty());
  EXPECT_EQ(Run().items.size(), 6u);
}

TEST_F(PaoShangTest, MarketTagsFollowTheDraws) {
  // Six rows fill the market exactly, so all of them appear and only their order and tags depend
  // on the draws.
  GlobalConfig::PaoShangItemConfig.resize(6);
  // Row keys (the rows come in ascending key order: 5, 4, 3, 2, 1, 0), then
  // for each row its tag draw and its price draw.
  GameRandom::Script({0.9, 0.8, 0.7, 0.6, 0.5, 0.4,
                      0.37 / 0.74, 0.5,  // normal
                      0.6 / 0.74, 0.5,   // high
                      0.1 / 0.74, 0.5,   // low
                      1.0, 0.5,          // ultra-high (r = 0.74); no extreme after it
                      0.99, 0.5,         // r = 0.693 of 0.7: high
                      0.0, 0.5});        // r = 0: low, not ultra-low
  PaoShangRun::RefreshMarket(Run());
  // Eighteen draws in all: six keys, then a tag and a price for each row. Nothing left over proves
  // that no row took an additional draw.
  EXPECT_EQ(GameRandom::ScriptLeft(), 0u);
  ASSERT_EQ(Run().items.size(), 6u);
  struct Expected {
    const char* id;
    std::string_view tag;
    std::int64_t price;
  };
  // The tag draw is multiplied by 0.74 until an extreme has come up and by 0.7 afterwards. For
  // goods_5, 0.5 * 0.74 = 0.37 falls in the normal band, and the one-wide range 20-21 can then
  // give only 20.
  const Expected expected[] = {{"goods_5", PriceTags::kNormal, 20},    {"goods_4", PriceTags::kHigh, 30},
                               {"goods_3", PriceTags::kLow, 10},       {"goods_2", PriceTags::kUltraHigh, 40},
                               {"goods_1", PriceTags::kHigh, 30},      {"goods_0", PriceTags::kLow, 10}};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(Run().items[i].id, expected[i].id) << i;
    EXPECT_EQ(Run().items[i].priceTag, expected[i].tag) << i;
    EXPECT_EQ(Run().items[i].price.rawValue, expected[i].price) << i;
  }
}

TEST_F(PaoShangTest, TagBandsBeforeAndAfterAnExtreme) {
  GlobalConfig::PaoShangItemConfig.resize(2);
  struct Case {
    double firstR;  // of 0.74
    std::string_view firstTag;
    double secondR;  // of 0.74 before an extreme, of 0.7 after one
    std::string_view secondTag;
  };
  const std::vector<Case> cases{
      {0.019, PriceTags::kUltraLow, 0.019, PriceTags::kLow},
      {0.021, PriceTags::kLow, 0.019, PriceTags::kUltraLow},
      {0.3, PriceTags::kNormal, 0.53, PriceTags::kHigh},
      {0.719, PriceTags::kHigh, 0.721, PriceTags::kUltraHigh},
      {0.73, PriceTags::kUltraHigh, 0.199, PriceTags::kLow},
      {0.73, PriceTags::kUltraHigh, 0.201, PriceTags::kNormal},
      {0.73, PriceTags::kUltraHigh, 0.699, PriceTags::kHigh},
  };
  for (const Case& c : cases) {
    // Dividing by the scale that the rule will multiply with makes the rule see the r written in
    // the table. The scale for the second good depends on what the first one became.
    const bool extreme = c.firstTag == PriceTags::kUltraLow || c.firstTag == PriceTags::kUltraHigh;
    // The keys 0.1 and 0.2 are already ascending, so items[0] is goods_0 and takes the first tag
    // draw.
    GameRandom::Script({0.1, 0.2, c.firstR / 0.74, 0.5, c.secondR / (extreme ? 0.7 : 0.74), 0.5});
    PaoShangRun::RefreshMarket(Run());
    ASSERT_EQ(Run().items.size(), 2u);
    EXPECT_EQ(Run().items[0].priceTag, c.firstTag) << c.firstR;
    EXPECT_EQ(Run().items[1].priceTag, c.secondTag) << c.firstR << " then " << c.secondR;
  }
}

TEST_F(PaoShangTest, AMarketHoldsDistinctGoodsAndAtMostOneExtreme) {
  int extremes = 0;
  // Unscripted draws, repeated often enough for extremes to appear. Without the check on the total
  // below, a rule that never gave an extreme would pass.
  for (int i = 0; i < 2000; ++i) {
    PaoShangRun::RefreshMarket(Run());
    ASSERT_EQ(Run().items.size(), 6u);
    std::set<std::string> ids;
    int here = 0;
    for (const paoShangItem& item : Run().items) {
      ids.insert(item.id);
      if (IsExtreme(item)) ++here;
    }
    EXPECT_EQ(ids.size(), 6u);
    EXPECT_LE(here, 1);
    extremes += here;
  }
  EXPECT_GT(extremes, 0);  // they do come up

  // With fewer goods than places the market is simply shorter; no good is repeated to fill it.
  GlobalConfig::PaoShangItemConfig.resize(5);
  PaoShangRun::RefreshMarket(Run());
  EXPECT_EQ(Run().items.size(), 5u);
}

TEST_F(PaoShangTest, PricesAreDrawnWithTheUpperBoundExcluded) {
  // "100-101" can only give 100, and "100-100", whose bounds are equal, gives that bound instead
  // of failing. "5-9" gives 5 to 8.
  GlobalConfig::PaoShangItemConfig = {Good("a", "100-101"), Good("b", "100-100"), Good("c", "5-9")};
  std::set<std::int64_t> seen;
  // Four values over 300 markets: the chance of missing one of them is negligible, so the exact
  // set can be compared.
  for (int i = 0; i < 300; ++i) {
    PaoShangRun::RefreshMarket(Run());
    for (const paoShangItem& item : Run().items) {
      if (item.id == "a" || item.id == "b") {
        EXPECT_EQ(item.price.rawValue, 100);
      }
      if (item.id == "c") seen.insert(item.price.rawValue);
    }
  }
  EXPECT_EQ(seen, (std::set<std::int64_t>{5, 6, 7, 8}));
}

TEST_F(PaoShangTest, ABadBandNamesTheGoodAndLeavesTheMarket) {
  PaoShangRun::RefreshMarket(Run());
  // The text of the whole record is compared later, which catches a change to any saved field and
  // not just to the goods on offer.
  const std::string before = RecordJson::ToText(Run());
  GlobalConfig::PaoShangItemConfig[3].lowPrice = GlobalConfig::PaoShangItemConfig[3].normalPrice =
      GlobalConfig::PaoShangItemConfig[3].highPrice = "cheap";
  // Four rows are fewer than the six places, so goods_3 is certain to be part of the market being
  // built.
  GlobalConfig::PaoShangItemConfig.resize(4);
  try {
    PaoShangRun::RefreshMarket(Run());
    FAIL() << "no error";
  } catch (const TradeDataError& e) {
    EXPECT_NE(std::string(e.what()).find("goods_3"), std::string::npos) << e.what();
  }
  // The failed refresh must not leave a half-built market: the goods drawn before the change are
  // still there.
  EXPECT_EQ(RecordJson::ToText(Run()), before);
}

TEST_F(PaoShangTest, EventsComeFromTheSixthTravelOn) {
  // At the default level 1 the "sect" event never qualifies, which leaves two events for the run.
  GlobalConfig::PaoShangEventConfig = {Event("storm", "level:1-100", 1.f), Event("sect", "level:50-100", 1.f),
                                       Event("oldman", "level:1-1", 2.f)};
  PaoShangRun::StartRun(Run());
  std::vector<int> eventOn;
  std::vector<std::string> drawn;
  for (int travel = 1; travel <= 18; ++travel) {
    PaoShangRun::NextYear(Run());
    // An index of -1 means no event this year. It is back at -1 on the travel after an event,
    // otherwise travels 7 to 11 would be listed too.
    if (Run().eventIndex != -1) {
      eventOn.push_back(travel);
      drawn.push_back(GlobalConfig::PaoShangEventConfig[static_cast<std::size_t>(Run().eventIndex)].id);
    }
  }
  EXPECT_EQ(eventOn, (std::vector<int>{6, 12}));  // two available events, each once per run
  // The order in which the two come up depends on the shuffle, so only the set is compared.
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, (std::vector<std::string>{"oldman", "storm"}));
  EXPECT_EQ(Run().filterEvent.size(), 2u);
  // The year counts down: 50 at the start less 18 travels is 32.
  EXPECT_EQ(Run().currentYear, 32);
}

TEST_F(PaoShangTest, ADrawnEventIsSkippedAndTheWalkGoesOn) {
  GlobalConfig::PaoShangEventConfig = {Event("storm", "level:1-100", 1.f), Event("bandits", "level:1-100", 1.f)};
  for (int attempt = 0; attempt < 20; ++attempt) {  // whatever the shuffle
    PaoShangRun::StartRun(Run());
    // Set after StartRun, which empties this list.
    Run().filterEvent = {"storm"};
    for (int travel = 0; travel < 6; ++travel) PaoShangRun::NextYear(Run());
    // Index 1 is "bandits". When the shuffle puts "storm" first, the rule must pass over it and
    // try the next event instead of ending the year without one.
    EXPECT_EQ(Run().eventIndex, 1);
  }
}

TEST_F(PaoShangTest, AZeroChanceNeverDraws) {
  GlobalConfig::PaoShangEventConfig = {Event("storm", "level:1-100", 0.f), Event("flood", "level:1-100", -1.f)};
  PaoShangRun::StartRun(Run());
  // Five travels without an event bring the run to the point where the next one tries the events.
  for (int travel = 0; travel < 5; ++travel) PaoShangRun::NextYear(Run());
  // The year's market (six keys, six tags, six prices), then the shuffle of
  // two events (one draw) and a draw of exactly 0 for each event.
  std::vector<double> script(8 + 12, 0.5);
  // The first twenty draws belong to the market: a key for each of the eight goods in the table,
  // then a tag and a price for each of the six taken.
  script.push_back(0.5);
  script.push_back(0.0);
  script.push_back(0.0);
  GameRandom::Script(script);
  PaoShangRun::NextYear(Run());
  EXPECT_EQ(GameRandom::ScriptLeft(), 0u);
  // A draw of 0 against a chance of 0 is the edge case: the draw has to be strictly below the
  // chance, so neither 0 nor -1 can ever succeed.
  EXPECT_EQ(Run().eventIndex, -1);
}

TEST_F(PaoShangTest, ConditionsIncludeBothBounds) {
  struct Case {
    std::int64_t balance;
    const char* condition;
    bool holds;
  };
  for (const Case& c : {Case{0, "xianlu:0-0", true}, Case{1, "xianlu:0-0", false}, Case{-1, "xianlu:0-0", false},
                        Case{5, "xianlu:5-10", true}, Case{10, "xianlu:5-10", true}, Case{4, "xianlu:5-10", false},
                        Case{11, "xianlu:5-10", false}}) {
    // A condition reads the balance of the currency named before the colon and holds it against
    // the range after it.
    DataController::SetAmount(C("xianlu", c.balance));
    EXPECT_EQ(PaoShangRun::CheckCondition(c.condition), c.holds) << c.balance << " " << c.condition;
  }
  EXPECT_TRUE(PaoShangRun::CheckCondition("level:1-1"));  // the level reads its default 1
  // A condition that cannot be read throws and is not taken as false: here the colon is missing,
  // and in the next line the upper bound.
  EXPECT_THROW(PaoShangRun::CheckCondition("level 1-5"), TradeDataError);
  EXPECT_THROW(PaoShangRun::CheckCondition("level:1"), TradeDataError);
}

TEST_F(PaoShangTest, LotsOfOneKindAndPriceMerge) {
  PaoShangRun::StartRun(Run());
  // Drops anything reported so far, so that the indexes below count purchases only.
  notices_.clear();
  const paoShangItem rice50("rice", "Rice", Number(50), std::string(PriceTags::kNormal));
  const paoShangItem rice60("rice", "Rice", Number(60), std::string(PriceTags::kHigh));
  PaoShangRun::Buy(Run(), Lot(rice50, 3));
  PaoShangRun::Buy(Run(), Lot(rice50, 2));
  ASSERT_EQ(Run().geteds.size(), 1u);
  EXPECT_EQ(Run().geteds[0]->count, 5);
  // The same good at another price stays a lot of its own, so each lot keeps one purchase price.
  PaoShangRun::Buy(Run(), Lot(rice60, 1));
  ASSERT_EQ(Run().geteds.size(), 2u);
  EXPECT_EQ(Run().geteds[1]->item.price, Number(60));
  EXPECT_EQ(Run().useQkdCount, 6);
  // Five units at 50 and one at 60 leave 3000 - 250 - 60 = 2690, and the space used is one per
  // unit, six in all.
  EXPECT_EQ(Run().yuanbao, Number(3000 - 250 - 60));
  ASSERT_EQ(notices_.size(), 3u);
  EXPECT_EQ(notices_[0].first.currency, Ids::kTradeMoney);
  EXPECT_EQ(notices_[0].first.count, Number(150));
  EXPECT_FALSE(notices_[0].second);

  PaoShangRun::Buy(Run(), Lot(rice50, 0));  // nothing bought, nothing paid
  EXPECT_EQ(Run().geteds.size(), 2u);
  EXPECT_EQ(Run().useQkdCount, 6);
  EXPECT_EQ(Run().yuanbao, Number(2690));
}

TEST_F(PaoShangTest, SellingPaysThisYearsPriceForCarriedGoodsOnly) {
  PaoShangRun::StartRun(Run());
  const paoShangItem bought("rice", "Rice", Number(50), std::string(PriceTags::kNormal));
  const paoShangItem market("rice", "Rice", Number(80), std::string(PriceTags::kHigh));
  PaoShangRun::Buy(Run(), Lot(bought, 5));
  // Sell recognises a lot by the object and not by its contents, so the test takes the cargo's own
  // pointer. Holding it also keeps the lot readable after it leaves the cargo.
  const paoShangLot lot = Run().geteds[0];
  const Number money = Run().yuanbao;

  PaoShangRun::Sell(Run(), lot, market, 2);
  EXPECT_EQ(lot->count, 3);
  EXPECT_EQ(Run().useQkdCount, 3);
  // Two units at this year's 80 bring 160; the 50 paid for them plays no part.
  EXPECT_EQ(Run().yuanbao, money + 160);

  // A lot that is not in the cargo, or no units, sells nothing.
  PaoShangRun::Sell(Run(), Lot(bought, 5), market, 5);
  // A count of zero or below must not pay, and above all a negative one must not add units or take
  // money.
  PaoShangRun::Sell(Run(), lot, market, 0);
  PaoShangRun::Sell(Run(), lot, market, -4);
  PaoShangRun::Sell(Run(), nullptr, market, 1);
  EXPECT_EQ(Run().yuanbao, money + 160);
  EXPECT_EQ(Run().useQkdCount, 3);

  // More units than the lot holds sell the lot.
  notices_.clear();
  // Ten are asked for but three are left, so three are paid: 3 * 80 = 240, which with the earlier
  // 160 makes 400. The emptied lot is removed from the cargo.
  PaoShangRun::Sell(Run(), lot, market, 10);
  EXPECT_TRUE(Run().geteds.empty());
  EXPECT_EQ(Run().useQkdCount, 0);
  EXPECT_EQ(Run().yuanbao, money + 400);
  ASSERT_EQ(notices_.size(), 1u);
  EXPECT_TRUE(notices_[0].second);
  EXPECT_EQ(notices_[0].first.count, Number(240));
}

TEST_F(PaoShangTest, TradeMoneyNoticesShowWhateverPanelIsInFront) {
  // An open store panel must not hold back either notice.
  DataController::CurrentPopup = PopupType::Store;
  PaoShangRun::AddYuanbao(Run(), Number(70));
  PaoShangRun::SpendYuanbao(Run(), Number(20));
  ASSERT_EQ(notices_.size(), 2u);
  EXPECT_TRUE(notices_[0].second);
  EXPECT_FALSE(notices_[1].second);
  EXPECT_EQ(Run().yuanbao.rawValue, 50);
  // Trade money lives in the run record alone, so asking for it as an ordinary currency gives 0.
  EXPECT_EQ(DataController::GetAmount(Ids::kTradeMoney).rawValue, 0);  // never a stored balance
}

TEST_F(PaoShangTest, EndingKeepsTheCargoUntilTheNextStart) {
  PaoShangRun::StartRun(Run());
  PaoShangRun::Buy(Run(), Lot(Run().items[0], 2));
  PaoShangRun::End(Run());
  EXPECT_FALSE(Run().isStart);
  // Ending empties the purse at once, while the cargo and the market stay in the record until
  // StartRun replaces them.
  EXPECT_EQ(Run().yuanbao, Number(0));
  EXPECT_EQ(Run().geteds.size(), 1u);
  EXPECT_EQ(Run().items.size(), 6u);
  PaoShangRun::StartRun(Run());
  EXPECT_TRUE(Run().geteds.empty());
  EXPECT_EQ(Run().yuanbao, Number(3000));
}

TEST_F(PaoShangTest, ShufflingAShortListDrawsNothing) {
  // Lists of no or one element must leave both draws in place, since a stray draw would shift
  // every scripted value after it.
  GameRandom::Script({0.3, 0.3});
  std::vector<int> none, one{7};
  PaoShangRun::Shuffle(none);
  PaoShangRun::Shuffle(one);
  EXPECT_EQ(GameRandom::ScriptLeft(), 2u);
  EXPECT_EQ(one, std::vector<int>{7});
  std::vector<int> two{1, 2};
  GameRandom::Script({0.0});  // k = 0: swap the two
  PaoShangRun::Shuffle(two);
  EXPECT_EQ(two, (std::vector<int>{2, 1}));
}

TEST_F(PaoShangTest, ARunInProgressSurvivesARestart) {
  GlobalConfig::PaoShangEventConfig = {Event("storm", "level:1-100", 1.f)};
  PaoShangRun::StartRun(Run());
  // The sixth travel draws "storm" and the seventh moves past it, so the saved run has a non-empty
  // list of drawn events.
  for (int travel = 0; travel < 7; ++travel) PaoShangRun::NextYear(Run());
  PaoShangRun::Buy(Run(), Lot(Run().items[0], 4));
  PaoShangRun::Buy(Run(), Lot(Run().items[1], 1));
  // Changes the space figures by hand, 100 + 50 = 150, so that they differ from what a new run
  // would have and a reset on loading would show.
  Run().qkdCount += Run().buyQkdAddCount;
  Run().buyQkdCount = 1;
  PaoShangRun::AddYuanbao(Run(), Number(123456789));
  const std::string before = RecordJson::ToText(Run());
  ASSERT_FALSE(Run().filterEvent.empty());
  DataController::SaveAll();
  Restart();
  EXPECT_EQ(RecordJson::ToText(Run()), before);
  ASSERT_EQ(Run().geteds.size(), 2u);
  // The restored lots are the cargo's own objects: they sell.
  const Number money = Run().yuanbao;
  // Selling all four units removes the first lot. This would do nothing if loading had left the
  // cargo with lots that Sell does not recognise.
  PaoShangRun::Sell(Run(), Run().geteds[0], Run().items[0], 4);
  EXPECT_EQ(Run().geteds.size(), 1u);
  EXPECT_EQ(Run().yuanbao, money + Run().items[0].price * 4);
}

}  // namespace
}  // namespace tolve::test
