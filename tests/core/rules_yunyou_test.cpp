// Wandering rules: the rounds choice and the price it sets, a saved choice
// that is not offered, starting a trip, the refusals that change nothing,
// the extra drop and the tutorial steps of the first trip.

#include "core/rules/YunYouRules.h"

#include <limits>

#include "core/GameIds.h"
#include "core/rules/FeatureTimers.h"
#include "tests/core/state_fixture.h"

namespace tolve::test {
namespace {

// Runs the wandering rules against a two-row table and checks the offers they return and the
// balances, trip records and tutorial plot they leave behind. Table, offer and record share one
// index, so trip 0 is "village" everywhere. The rules and the tests both work on DataController's
// static state: a test writes the balance, plot or record it needs, calls one rule and reads the
// outcome back. The table has to be filled before Start(), which builds the trip records from it.
YunYouData Wander(std::string id, std::int64_t cost, std::int64_t opensAt) {
  YunYouData row = Trip(std::move(id), {C("lingshi", 24), C("exp", 100)});
  row.cost = C("lingshi", cost);
  row.unlock = C("level", opensAt);
  return row;
}

::testing::AssertionResult Is(const Currency& actual, std::string_view id, std::int64_t amount) {
  // Compares the raw integer and the currency id only. The number's type and display text are not
  // looked at, so a mismatch there has to be tested separately.
  if (actual.currency == id && actual.count.rawValue == amount) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual.currency << ":" << actual.count.rawValue << " is not " << id << ":"
                                       << amount;
}

// Level 5 lies between the two unlock levels, 1 and 10, so "village" is open and "ferry" is locked
// until a test raises the level.
class YunYouRulesTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    GlobalConfig::YunYouConfig = {Wander("village", 20, 1), Wander("ferry", 60, 10)};
    Start();
    DataController::SetAmount(C("level", 5));
  }
  static std::int64_t Balance(std::string_view id) { return DataController::GetAmount(id).rawValue; }
  // at() throws for an index without a record, so a test that passes a bad trip index to the rules
  // must not pass it here too.
  static YunYouTime& Record(std::size_t i) { return DataController::YunYouRecords.at(i); }
  static std::int32_t Starts() { return DataController::GetMissionProgress(MissionType::yunyou); }
};

TEST_F(YunYouRulesTest, TheRoundsChoiceIsSavedPerTripAndScalesPriceAndRewards) {
  const YunYouRules::Offer first = YunYouRules::Query(0);
  EXPECT_EQ(first.rounds, 1);
  EXPECT_EQ(first.price.count.rawValue, 20);
  // Ends on 1 after 100, so a price scaled from the previous choice instead of from the row would
  // show: 200, 2000, then back to 20.
  for (const std::int32_t rounds : {10, 100, 1}) {
    SCOPED_TRACE(rounds);
    ASSERT_TRUE(YunYouRules::ChooseRounds(0, rounds));
    const YunYouRules::Offer offer = YunYouRules::Query(0);
    EXPECT_EQ(offer.rounds, rounds);
    EXPECT_TRUE(Is(offer.price, "lingshi", 20 * rounds));
    ASSERT_EQ(offer.rewards.size(), 2u);
    EXPECT_TRUE(Is(offer.rewards[0], "lingshi", 24 * rounds));
    EXPECT_TRUE(Is(offer.rewards[1], "exp", 100 * rounds));
  }
  // The choice is stored under the row's id, so row 1 still reads its own default of one round.
  // The restart then shows that the 10 comes from the save and not from memory.
  ASSERT_TRUE(YunYouRules::ChooseRounds(0, 10));
  EXPECT_EQ(YunYouRules::Query(1).rounds, 1);
  Restart();
  EXPECT_EQ(YunYouRules::Query(0).rounds, 10);
}

// Only the offered choices are taken, from the row or from the save: a
// saved 0 made a trip free and a saved -100 paid the player for starting.
TEST_F(YunYouRulesTest, OnlyOfferedRoundsCountAndAnythingElseReadsAsOneRound) {
  for (const std::int32_t bad : {0, -100, 5, 1000, std::numeric_limits<std::int32_t>::min()}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(YunYouRules::ChooseRounds(0, bad).refusal, RuleRefusal::Invalid);
    // ChooseRounds has just refused the value, so it is written straight under the key of trip 0
    // to see how a bad saved choice is read.
    DataController::Save(YunYouRules::RoundsKey("village"), bad);
    const YunYouRules::Offer offer = YunYouRules::Query(0);
    EXPECT_EQ(offer.rounds, 1);
    EXPECT_TRUE(Is(offer.price, "lingshi", 20));

    // Refilled on each pass, so that every bad value is measured against the same sum: 300 - 20 =
    // 280.
    DataController::SetAmount(C("lingshi", 300));
    ASSERT_TRUE(YunYouRules::Start(0));
    EXPECT_EQ(Balance("lingshi"), 280);
    EXPECT_EQ(Record(0).roundsLeft, 1);
    // The start left the trip running, and a running trip refuses the next start, so the following
    // pass needs it stopped.
    Record(0).running = false;
  }
  EXPECT_TRUE(Warned("rounds choice"));
}

TEST_F(YunYouRulesTest, AStartPaysCostTimesRoundsAndSetsTheTripOnItsWay) {
  DataController::SetAmount(C("lingshi", 5000));
  ASSERT_TRUE(YunYouRules::ChooseRounds(0, 100));
  ASSERT_TRUE(YunYouRules::Start(0));
  // All 100 rounds are paid for up front at 20 each, while the rewards come round by round as the
  // trip ticks.
  EXPECT_EQ(Balance("lingshi"), 5000 - 2000);
  const YunYouTime& trip = Record(0);
  EXPECT_TRUE(trip.running);
  EXPECT_EQ(trip.roundsLeft, 100);
  EXPECT_EQ(trip.secondsLeft, YunYouRules::kRoundSeconds);
  EXPECT_EQ(trip.startTime, kStartTime);
  EXPECT_EQ(Starts(), 1);
  EXPECT_TRUE(YunYouRules::Query(0).running);
  // The first round pays on the eleventh tick.
  for (int tick = 0; tick < 11; ++tick) TickYunYou();
  // One finished round pays the row's 24 once, not 24 times the chosen rounds, and takes one round
  // off the 100.
  EXPECT_EQ(Balance("lingshi"), 3000 + 24);
  EXPECT_EQ(Record(0).roundsLeft, 99);
}

TEST_F(YunYouRulesTest, RefusedStartsChangeNothing) {
  struct Case {
    const char* name;
    std::size_t trip;
    std::int64_t stones;
    bool running;
    RuleRefusal why;
  };
  // Each case leaves a single reason to refuse: 19 is one below the price of 20, and the 1000 of
  // the others would cover either trip (20 or 60). Index 7 lies past the two rows.
  const Case cases[] = {
      {"short", 0, 19, false, RuleRefusal::NotEnough},
      {"running", 0, 1000, true, RuleRefusal::AlreadyDone},
      {"locked", 1, 1000, false, RuleRefusal::Locked},
      {"no_such_trip", 7, 1000, false, RuleRefusal::Invalid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataController::SetAmount(C("lingshi", c.stones));
    // Plot 4, step 2 is the point where a successful start begins plot 5, so an unchanged plot
    // shows that a refused start does not move the story.
    DataController::Player.currentPlot = 4;
    DataController::Player.currentPlotStep = 2;
    // Index 7 has no record to prepare or to compare.
    if (c.trip < 2) {
      Record(c.trip).running = c.running;
      Record(c.trip).secondsLeft = 4;
    }
    const RuleResult started = YunYouRules::Start(c.trip);
    EXPECT_EQ(started.refusal, c.why);
    if (c.why == RuleRefusal::NotEnough) {
      // The refusal names the whole price, 20, and not the single stone that is missing from 19.
      EXPECT_TRUE(Is(started.shortOf, "lingshi", 20));
    }
    EXPECT_EQ(Balance("lingshi"), c.stones);
    if (c.trip < 2) {
      EXPECT_EQ(Record(c.trip).running, c.running);
      EXPECT_EQ(Record(c.trip).secondsLeft, 4);
      Record(c.trip).running = false;
    }
    // Checked in every pass, so no refusal may count towards the mission, not even one followed by
    // another.
    EXPECT_EQ(Starts(), 0);
    EXPECT_EQ(DataController::Player.currentPlot, 4);
    EXPECT_EQ(DataController::Player.currentPlotStep, 2);
  }
}

TEST_F(YunYouRulesTest, TheLockFollowsTheRealmLevel) {
  EXPECT_FALSE(YunYouRules::Query(0).locked);
  EXPECT_TRUE(YunYouRules::Query(1).locked);
  // 5 + 5 gives exactly the unlock level of 10, so reaching the level is enough to open the trip.
  DataController::Add(C("level", 5), PopupType::GameUI);
  EXPECT_FALSE(YunYouRules::Query(1).locked);
  // An index past the table gives an offer marked as not found, which a caller has to check before
  // using the rest of it.
  EXPECT_FALSE(YunYouRules::Query(5).found);
}

// The drop is claimed in xianyuanshi whatever currency the table names, with
// no floating notice, once.
TEST_F(YunYouRulesTest, AnExtraDropIsPaidOnceInXianyuanshi) {
  // Row and record disagree on purpose: the row says 3 lingshi, the record holds 7. The claim
  // takes its amount from the record, and the 3 is not used.
  GlobalConfig::YunYouConfig[0].extraDropReward = C("lingshi", 3);
  Record(0).extraDrop = Number(7);
  int notices = 0;
  DataController::SetNoticeHandler([&](Currency, bool) { ++notices; });
  // Notices go to the panel that is open, so with this one open a notice raised by the claim would
  // reach the counter.
  DataController::CurrentPopup = PopupType::YunYou;
  const YunYouRules::ClaimResult claimed = YunYouRules::ClaimExtraDrop(0);
  ASSERT_TRUE(claimed.result);
  EXPECT_TRUE(Is(claimed.drop, std::string(Ids::kXianyuanshi), 7));
  EXPECT_EQ(Balance("xianyuanshi"), 7);
  EXPECT_EQ(Balance("lingshi"), 300);
  EXPECT_EQ(Record(0).extraDrop, Number(0));
  EXPECT_EQ(notices, 0);

  // The first claim set the record's drop to zero, which is what makes the second one find
  // nothing.
  EXPECT_EQ(YunYouRules::ClaimExtraDrop(0).result.refusal, RuleRefusal::NotAvailable);
  EXPECT_EQ(Balance("xianyuanshi"), 7);
}

TEST_F(YunYouRulesTest, TheFirstTripMovesTheTutorialOnAndAnyStartAtItsStepBeginsPlotFive) {
  PlayerInfo& player = DataController::Player;
  player.currentPlot = 4;
  player.currentPlotStep = 1;
  // Only trip 0 moves step 1 on to step 2. Once there, the same call returns false, so repeating
  // it cannot skip a step.
  EXPECT_FALSE(YunYouRules::ReachFirstTrip(1));
  EXPECT_TRUE(YunYouRules::ReachFirstTrip(0));
  EXPECT_EQ(player.currentPlotStep, 2);
  EXPECT_FALSE(YunYouRules::ReachFirstTrip(0));

  // Level 10 opens the second trip, and the starting 300 lingshi pay for both starts below: 300 -
  // 60 - 20 = 220.
  DataController::SetAmount(C("level", 10));
  ASSERT_TRUE(YunYouRules::Start(1));
  EXPECT_EQ(player.currentPlot, 5);
  EXPECT_EQ(player.currentPlotStep, 0);
  // Elsewhere in the story a start leaves it alone.
  ASSERT_TRUE(YunYouRules::Start(0));
  EXPECT_EQ(player.currentPlot, 5);
}

}  // namespace
}  // namespace tolve::test
