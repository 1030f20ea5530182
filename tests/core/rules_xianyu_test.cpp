// Holdings: prices and incomes by level, the stones a second they add, the
// affordable flag the buy button shows, and refusals that change nothing.

#include "core/rules/XianYuRules.h"

#include "core/GameIds.h"
#include "core/rules/PaoShangRules.h"
#include "tests/core/state_fixture.h"

namespace tolve::test {
namespace {

// "id:amount", for comparing prices.
std::string Price(const Currency& c) { return c.currency + ":" + std::to_string(c.count.rawValue); }

// priceBase 1000, priceAdd 500, incomeBase 5, incomeAdd 2.
XianYuData Farm() {
  // Income is in lingshi but the price is in yuanbao, so a purchase lowers the run's money and
  // raises the player's stone rate.
  XianYuData row;
  row.id = "xianyu_farm";
  row.name = "Farm";
  row.incomeBase = C("lingshi", 5);
  row.incomeAdd = C("lingshi", 2);
  row.priceBase = C("yuanbao", 1000);
  row.priceAdd = C("yuanbao", 500);
  return row;
}

// Puts a trade run at its end with a chosen amount of money, then buys the holding and watches
// three results: the money left, the lingshi rate and the number of change events.
class XianYuRulesTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    GlobalConfig::PaoShangItemConfig = {Good("goods_0")};
    Start();
    listeners_.Add(DataController::XianYuChanged, [this] { ++changed_; });
  }
  void TearDown() override {
    // Dropped before the base teardown, so a change raised there cannot reach the handler, which
    // writes to this fixture.
    listeners_.Clear();
    StateTest::TearDown();
  }
  // A run whose years are up, with this much money left.
  static void EndOfRun(std::int64_t money) {
    // The run is started first so that the year and the money written below are the values that
    // stand.
    PaoShangRun::StartRun(DataController::PaoShang);
    DataController::PaoShang.currentYear = 0;
    DataController::PaoShang.yuanbao = Number(money);
  }
  static std::int64_t Money() { return DataController::PaoShang.yuanbao.rawValue; }
  static std::int64_t Rate() { return DataController::Player.xianyuSecondAddLingshi.rawValue; }

  engine::Subscriptions listeners_;
  int changed_ = 0;
};

TEST_F(XianYuRulesTest, PricesAndIncomesFollowTheLevel) {
  // Enough for all four purchases: 1000 + 1500 + 2000 + 2500 = 7000.
  EndOfRun(10000);
  struct Step {
    bool owned;
    std::int32_t level;
    const char* income;
    std::int64_t nextIncome, price, rateAfter;
    bool firstPurchase;
  };
  // Bought (1000), then upgraded from level 1 and 2: 1000 + 500 x L.
  const Step steps[] = {{false, 1, "0", 5, 1000, 5, true}, {true, 1, "5", 7, 1500, 7, false},
                        {true, 2, "7", 9, 2000, 9, false}, {true, 3, "9", 11, 2500, 11, false}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.price);
    const XianYuRules::Offer offer = XianYuRules::Query(Farm());
    EXPECT_EQ(offer.owned, s.owned);
    EXPECT_EQ(offer.level, s.level);
    EXPECT_EQ(offer.income.ToString(), s.income);
    EXPECT_EQ(offer.nextIncome.rawValue, s.nextIncome);
    EXPECT_EQ(Price(offer.price), "yuanbao:" + std::to_string(s.price));
    EXPECT_TRUE(offer.affordable);

    const std::int64_t before = Money();
    const XianYuRules::BuyResult bought = XianYuRules::Buy(Farm());
    ASSERT_TRUE(bought.result);
    EXPECT_EQ(bought.firstPurchase, s.firstPurchase);
    EXPECT_EQ(before - Money(), s.price);
    // An upgrade replaces the holding's old income in the rate instead of adding to it: the second
    // purchase makes it 7, not 5 + 7.
    EXPECT_EQ(Rate(), s.rateAfter);
  }
  EXPECT_TRUE(DataController::IsObtained("xianyu_farm"));
  // Three upgrades from level 1 store a 4.
  EXPECT_EQ(DataController::Load(XianYuRules::LevelKey(Farm()), std::int32_t{0}), 4);
  EXPECT_EQ(changed_, 4);
}

// The first purchase writes no level: a holding bought once is at level 1.
TEST_F(XianYuRulesTest, APurchaseWritesNoLevel) {
  // Exactly the price, which is enough to buy.
  EndOfRun(1000);
  ASSERT_TRUE(XianYuRules::Buy(Farm()).result);
  // The fallback of -1 tells a missing entry from a stored 0.
  EXPECT_EQ(DataController::Load(XianYuRules::LevelKey(Farm()), std::int32_t{-1}), -1);
  EXPECT_EQ(XianYuRules::Query(Farm()).level, 1);
}

TEST_F(XianYuRulesTest, RefusalsChangeNothing) {
  struct Case {
    const char* name;
    bool running;
    std::int64_t money;
    RuleRefusal why;
  };
  // The last row has more than enough money, so its refusal can come only from the run not being
  // on.
  for (const Case& c : {Case{"short by one", true, 999, RuleRefusal::NotEnough},
                        Case{"money an event took below zero", true, -50, RuleRefusal::NotEnough},
                        Case{"no run", false, 5000, RuleRefusal::NotAvailable}}) {
    SCOPED_TRACE(c.name);
    EndOfRun(c.money);
    // Written after EndOfRun(), which starts a run and would otherwise leave the last row with
    // one.
    DataController::PaoShang.isStart = c.running;
    EXPECT_FALSE(XianYuRules::Query(Farm()).affordable);
    const XianYuRules::BuyResult bought = XianYuRules::Buy(Farm());
    EXPECT_EQ(bought.result.refusal, c.why);
    if (c.why == RuleRefusal::NotEnough) {
      // The full price is reported in both short cases, not the difference: 1000 even when only 1
      // is missing.
      EXPECT_EQ(Price(bought.result.shortOf), "yuanbao:1000");
    }
    EXPECT_EQ(Money(), c.money);
    EXPECT_FALSE(DataController::IsObtained("xianyu_farm"));
    EXPECT_EQ(Rate(), 0);
    // Neither the listener count nor the rate is reset between rows, so a change made by an
    // earlier row would show here too.
    EXPECT_EQ(changed_, 0);
  }
}

}  // namespace
}  // namespace tolve::test
