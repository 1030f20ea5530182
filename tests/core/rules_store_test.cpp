// Store rules: the video goods' shared daily count with its three steps,
// read when the bundle is paid; the units a balance pays for; buying units
// with the balance checked again at the purchase; refusals change nothing.

#include "core/rules/StoreRules.h"

#include <limits>

#include "core/GameIds.h"
#include "tests/core/state_fixture.h"

namespace tolve::test {
namespace {

// Checks two ways of getting store goods: a video good, limited by a count kept for each day, and
// a good bought in units with a currency. VideoGood() and Dew() build the two kinds of row. The
// video path goes through QueryVideo() and TakeVideoGood(), the other through QueryQuantity() and
// Buy(). Both pay into the same balances and the same store mission count, so the tests read those
// before and after a call to tell a payment from a refusal.
StoreItemData VideoGood() {
  StoreItemData good;
  good.id = "gift";
  good.name = "Gift";
  good.item = C("lingshi", 500);
  good.price = C(std::string(Ids::kVideoPrice), 1);
  return good;
}

// Both figures are for one unit: two units of Dew(100, 50) cost 200 lingshi and add 100 xianlu.
StoreItemData Dew(std::int64_t price, std::int64_t gives) {
  StoreItemData good;
  good.id = "dew";
  good.name = "Dew";
  good.item = C("xianlu", gives);
  good.price = C("lingshi", price);
  return good;
}

class StoreRulesTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Start();
  }
  static std::int64_t Balance(std::string_view id) { return DataController::GetAmount(id).rawValue; }
  static std::int32_t Purchases() { return DataController::GetMissionProgress(MissionType::store); }
  // Writes under the key of the current day, so the clock has to be set before this is called.
  static void SetVideoCount(std::int32_t n) { DataController::Save(StoreRules::TodayVideoKey(), n); }
};

TEST_F(StoreRulesTest, VideoGoodsNeedAVideoForTenThenTenAreFreeThenTheDayIsSoldOut) {
  struct Case {
    std::int32_t today;
    bool watched;
    StoreRules::VideoStep step;
    RuleRefusal why;
  };
  // The rows sit on the edges of the three bands: 0 to 9 needs a video, 10 to 19 is free, and from
  // 20 on the day is sold out. Whether a video was watched changes the outcome in the first band
  // only. Taking the good at 19 still pays and brings the count to 20.
  const Case cases[] = {
      {0, true, StoreRules::VideoStep::NeedsVideo, RuleRefusal::None},
      {0, false, StoreRules::VideoStep::NeedsVideo, RuleRefusal::NotAvailable},
      {9, true, StoreRules::VideoStep::NeedsVideo, RuleRefusal::None},
      {10, false, StoreRules::VideoStep::Free, RuleRefusal::None},
      {10, true, StoreRules::VideoStep::Free, RuleRefusal::None},
      {19, false, StoreRules::VideoStep::Free, RuleRefusal::None},
      {20, false, StoreRules::VideoStep::SoldOut, RuleRefusal::AtMaximum},
      {20, true, StoreRules::VideoStep::SoldOut, RuleRefusal::AtMaximum},
      {35, true, StoreRules::VideoStep::SoldOut, RuleRefusal::AtMaximum},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.today) + (c.watched ? " watched" : " no video"));
    SetVideoCount(c.today);
    // Emptied for each row, so the balance afterwards is exactly what this one call paid.
    DataController::SetAmount(C("lingshi", 0));
    // The mission count keeps growing from row to row, so each row is measured against its own
    // starting figure.
    const std::int32_t missions = Purchases();
    EXPECT_EQ(StoreRules::QueryVideo().step, c.step);
    EXPECT_EQ(StoreRules::QueryVideo().today, c.today);
    const RuleResult taken = StoreRules::TakeVideoGood(VideoGood(), c.watched);
    EXPECT_EQ(taken.refusal, c.why);
    const bool paid = c.why == RuleRefusal::None;
    EXPECT_EQ(Balance("lingshi"), paid ? 500 : 0);
    EXPECT_EQ(StoreRules::TodayVideoCount(), paid ? c.today + 1 : c.today);
    EXPECT_EQ(Purchases(), missions + (paid ? 1 : 0));
  }
}

// A video pressed just before midnight and paid after it counts on the new
// day: the count is read when the bundle is paid, so yesterday's count is
// left as it was and today starts at 1.
TEST_F(StoreRulesTest, AVideoPaidAfterMidnightCountsOnTheNewDay) {
  // Whole-number division drops the part of the day already gone, and adding 1 gives the next
  // day's start. With a start time of 100000, 100000 / 86400 is 1, so midnight is 2 x 86400 =
  // 172800.
  const std::int64_t midnight = (kStartTime / 86400 + 1) * 86400;
  WallClock::SetNow(midnight - 3);
  SetVideoCount(7);
  // Kept before the clock moves, since afterwards TodayVideoKey() names the new day and the old
  // count could not be looked up.
  const std::string yesterday = StoreRules::TodayVideoKey();
  ASSERT_EQ(StoreRules::QueryVideo().step, StoreRules::VideoStep::NeedsVideo);

  WallClock::SetNow(midnight + 3);
  ASSERT_TRUE(StoreRules::TakeVideoGood(VideoGood(), true));
  EXPECT_EQ(StoreRules::TodayVideoCount(), 1);
  EXPECT_EQ(DataController::Load(yesterday, std::int32_t{0}), 7);
  // The 300 is the balance the started state already holds; the test adds nothing to it but the
  // bundle.
  EXPECT_EQ(Balance("lingshi"), 300 + 500);
}

TEST_F(StoreRulesTest, TheMostUnitsABalancePaysFor) {
  struct Case {
    std::int64_t balance;
    std::int64_t price;
    std::int32_t units;
  };
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  // The result is the whole number of prices that fit, so 250 / 100 gives 2. An empty or negative
  // balance gives 0, a quotient too large for 32 bits is held at kMax, and a price of 0 or less
  // gives 0 units instead of a division.
  for (const Case& c : {Case{250, 100, 2}, Case{100, 100, 1}, Case{99, 100, 0}, Case{0, 100, 0},
                        Case{-50, 100, 0}, Case{1'000'000'000'000'000, 1, kMax}, Case{250, 0, 0},
                        Case{250, -5, 0}}) {
    EXPECT_EQ(StoreRules::MaxAffordable(Number(c.balance), Number(c.price)), c.units)
        << c.balance << " / " << c.price;
  }
}

TEST_F(StoreRulesTest, BuyingUnitsSpendsTheirPriceAddsTheirBundlesAndCountsOnePurchase) {
  DataController::SetAmount(C("lingshi", 250));
  const StoreItemData dew = Dew(100, 50);
  const StoreRules::QuantityOffer offer = StoreRules::QueryQuantity(dew);
  EXPECT_EQ(offer.maxUnits, 2);
  EXPECT_TRUE(offer.affordable);

  ASSERT_TRUE(StoreRules::Buy(dew, 2));
  EXPECT_EQ(Balance("lingshi"), 50);
  EXPECT_EQ(Balance("xianlu"), 100);
  // One call is one purchase for the mission, even though it bought two units.
  EXPECT_EQ(Purchases(), 1);
  // The 50 left is below the price of a single unit.
  EXPECT_FALSE(StoreRules::QueryQuantity(dew).affordable);
}

// Every refusal leaves the balances and the mission count as they were.
TEST_F(StoreRulesTest, APurchaseTheBalanceNoLongerPaysOrThatIsNotOfferedChangesNothing) {
  struct Case {
    const char* name;
    StoreItemData good;
    std::int64_t stones;
    std::int32_t units;
    RuleRefusal why;
  };
  // A balance of 150 would pay for one unit, but two cost 200 and the order is refused whole, not
  // cut down. In the largest order the total is about 2.1 x 10^21, beyond the 64-bit limit of
  // about 9.2 x 10^18, and it has to end as NotEnough, not wrap round to a price the balance could
  // pay.
  const Case cases[] = {
      // The balance fell after the quantity was chosen.
      {"short_for_the_units", Dew(100, 50), 150, 2, RuleRefusal::NotEnough},
      {"short_for_one", Dew(100, 50), 99, 1, RuleRefusal::NotEnough},
      // So many units that their total price cannot be held.
      {"too_many_to_price", Dew(1'000'000'000'000, 1), 1'000'000'000'000, std::numeric_limits<std::int32_t>::max(),
       RuleRefusal::NotEnough},
      {"no_units", Dew(100, 50), 1000, 0, RuleRefusal::Invalid},
      {"negative_units", Dew(100, 50), 1000, -3, RuleRefusal::Invalid},
      {"a_free_price", Dew(0, 50), 1000, 1, RuleRefusal::Invalid},
      {"a_video_good", VideoGood(), 1000, 1, RuleRefusal::Invalid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataController::SetAmount(C("lingshi", c.stones));
    const RuleResult bought = StoreRules::Buy(c.good, c.units);
    EXPECT_EQ(bought.refusal, c.why);
    if (c.why == RuleRefusal::NotEnough) {
      EXPECT_EQ(bought.shortOf.currency, "lingshi");
    }
    EXPECT_EQ(Balance("lingshi"), c.stones);
    EXPECT_EQ(Balance("xianlu"), 0);
    // No row succeeds, so the count can be compared with 0 throughout, without a starting figure
    // for each row.
    EXPECT_EQ(Purchases(), 0);
  }
}

}  // namespace
}  // namespace tolve::test
