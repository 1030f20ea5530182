// The feature timers, one call per second of play: wandering rounds, training
// kills on automatic fight and secret-realm tickets.

#include "tests/core/state_fixture.h"

#include "core/rules/FeatureTimers.h"

namespace tolve::test {
namespace {

// Drives the three timers by hand, one call standing for one second, against a small configuration
// of one trip, two areas and one realm. Tests set up the live records directly, tick, then read
// balances, records and the two event counters.
class TimersTest : public StateTest {
 protected:
  // The configuration comes before Start, after which the tests find a record for each entry. The
  // listeners are added last, so the counters see just what the ticks raise.
  void SetUp() override {
    StateTest::SetUp();
    GlobalConfig::YunYouConfig = {Trip("trip", {C("xianlu", 7), C("exp", 3)}, 0.f, C("lushi", 2))};
    GlobalConfig::LiLianEnemyConfig = {Enemy("boar", 1, {C("xianlu", 5)}), Enemy("wolf", 4, {C("xianlu", 9)})};
    GlobalConfig::LiLianConfig = {Area("grove", {"boar"}), Area("hill", {"wolf"})};
    // A cooldown of 2 minutes, counted as 120 seconds in the record, and at most 5 tickets.
    GlobalConfig::MiJingConfig = {Realm("cave", 2, 5)};
    Start();
    DataController::YunYouChanged.Add([this] { ++tripEvents_; });
    DataController::LiLianChanged.Add([this] { ++areaEvents_; });
  }

  // Puts the trip straight into its running state, bypassing whatever starting one costs or
  // checks. The 10 seconds cover the first round, and the timer sets the later ones itself.
  void StartTrip(std::int32_t rounds) {
    YunYouTime& t = DataController::YunYouRecords[0];
    t.running = true;
    t.roundsLeft = rounds;
    t.secondsLeft = 10;
  }
  std::int64_t Balance(std::string_view id) { return DataController::GetAmount(id).rawValue; }

  int tripEvents_ = 0;
  int areaEvents_ = 0;
};

// Ten ticks use up the 10 seconds and the next one pays, so a round takes eleven. The event is
// raised with the payout, not on the ticks before it.
TEST_F(TimersTest, ARoundLastsElevenTicks) {
  StartTrip(1);
  for (int tick = 1; tick <= 10; ++tick) {
    TickYunYou();
    EXPECT_EQ(Balance("xianlu"), 0) << tick;
  }
  EXPECT_EQ(tripEvents_, 0);
  TickYunYou();
  EXPECT_EQ(Balance("xianlu"), 7);
  EXPECT_EQ(Balance("exp"), 3);
  EXPECT_EQ(tripEvents_, 1);
  EXPECT_FALSE(DataController::YunYouRecords[0].running);
  // Thirty more ticks would be enough for two further rounds, but a finished trip no longer runs
  // or pays.
  for (int tick = 0; tick < 30; ++tick) TickYunYou();
  EXPECT_EQ(Balance("xianlu"), 7);
}

TEST_F(TimersTest, ATenRoundTripPaysOnEveryEleventhTick) {
  StartTrip(10);
  std::vector<int> paidOn;
  // 130 ticks go 20 past the last payout on tick 110, so an eleventh one on tick 121 would be
  // caught.
  for (int tick = 1; tick <= 130; ++tick) {
    const std::int64_t before = Balance("xianlu");
    TickYunYou();
    if (Balance("xianlu") != before) paidOn.push_back(tick);
  }
  EXPECT_EQ(paidOn, (std::vector<int>{11, 22, 33, 44, 55, 66, 77, 88, 99, 110}));
  EXPECT_EQ(tripEvents_, 10);
  EXPECT_EQ(Balance("xianlu"), 70);
}

// The factor is one plus the whole hundreds of the attribute: 99 gives 1, 100 gives 2, and 250
// gives 3, so a trip pays 7 * 3 = 21 and a kill 5 * 3 = 15. Trips go by meili, kills by jiyuan.
TEST_F(TimersTest, TheCharmAndFortuneFactorsScaleRewards) {
  struct Case {
    std::int64_t attribute;
    std::int64_t factor;
  };
  for (const Case& c : {Case{0, 1}, Case{99, 1}, Case{100, 2}, Case{199, 2}, Case{250, 3}}) {
    DataController::SetAmount(C("xianlu", 0));
    DataController::SetAmount(C("meili", c.attribute));
    DataController::SetAmount(C("jiyuan", c.attribute));
    StartTrip(1);
    for (int tick = 0; tick < 11; ++tick) TickYunYou();
    EXPECT_EQ(Balance("xianlu"), 7 * c.factor) << "meili " << c.attribute;

    // The balance is cleared between the halves so that the kill is measured without the trip's
    // payout.
    DataController::SetAmount(C("xianlu", 0));
    DataController::LiLianRecords[0].autoCount = 1;
    TickLiLian();  // hp 1: a kill every tick
    EXPECT_EQ(Balance("xianlu"), 5 * c.factor) << "jiyuan " << c.attribute;
    // Automatic fight is switched off again, so each case starts with the area at rest.
    DataController::LiLianRecords[0].autoCount = 0;
  }
}

// At a chance of 1 every round drops: three rounds of 2 collect 6 on the trip's record.
TEST_F(TimersTest, TheExtraDropFollowsItsChance) {
  GlobalConfig::YunYouConfig[0].extraDropProbility = 1.f;
  StartTrip(3);
  for (int tick = 0; tick < 33; ++tick) TickYunYou();
  EXPECT_EQ(DataController::YunYouRecords[0].extraDrop.rawValue, 6);

  // A chance of 0 never drops, not even on a draw of exactly 0.
  GlobalConfig::YunYouConfig[0].extraDropProbility = 0.f;
  DataController::YunYouRecords[0].extraDrop = Number();
  StartTrip(1);
  // The first ten ticks run before the draw is scripted, so the single 0.0 is there for the paying
  // tick.
  for (int tick = 0; tick < 10; ++tick) TickYunYou();
  GameRandom::Script({0.0});
  TickYunYou();
  // The scripted draw was really used, so the missing drop comes from comparing 0.0 with a chance
  // of 0. A test of "draw <= chance" would have dropped.
  EXPECT_EQ(GameRandom::ScriptLeft(), 0u);
  EXPECT_EQ(DataController::YunYouRecords[0].extraDrop.rawValue, 0);
  EXPECT_FALSE(DataController::YunYouRecords[0].extraDrop.display.has_value());
}

TEST_F(TimersTest, ATripOrEnemyWithoutRewardsPaysNothing) {
  // A trip's rewards are read from the configuration, a kill's from the enemy held in the area's
  // record, so each is cleared in its own place. Rounds and fights still raise their events.
  GlobalConfig::YunYouConfig[0].rewards.clear();
  DataController::LiLianRecords[0].enemy.rewards.clear();
  DataController::LiLianRecords[0].autoCount = 1;
  StartTrip(1);
  for (int tick = 0; tick < 11; ++tick) {
    TickYunYou();
    TickLiLian();
  }
  EXPECT_EQ(tripEvents_, 1);
  EXPECT_EQ(areaEvents_, 11);
  EXPECT_EQ(Balance("xianlu"), 0);
}

TEST_F(TimersTest, AutomaticFightKillsEveryHpTicks) {
  DataController::LiLianRecords[0].autoCount = 1;  // boar, hp 1
  DataController::LiLianRecords[1].autoCount = 1;  // wolf, hp 4
  std::vector<std::int64_t> wolfHp;
  for (int tick = 0; tick < 8; ++tick) {
    TickLiLian();
    EXPECT_EQ(DataController::LiLianRecords[0].enemyHp.rawValue, 1);  // full after each kill
    wolfHp.push_back(DataController::LiLianRecords[1].enemyHp.rawValue);
  }
  // The wolf goes 3, 2, 1, and the fourth hit kills it and restores 4 at once, so a health of 0 is
  // not seen between ticks.
  EXPECT_EQ(wolfHp, (std::vector<std::int64_t>{3, 2, 1, 4, 3, 2, 1, 4}));
  EXPECT_EQ(Balance("xianlu"), 8 * 5 + 2 * 9);
  // Two areas over eight ticks give 16, though there were only 8 + 2 = 10 kills: the event is
  // raised for each fighting area on each tick.
  EXPECT_EQ(areaEvents_, 16);
}

TEST_F(TimersTest, AnAreaNotOnAutomaticFightStandsStill) {
  DataController::LiLianRecords[1].enemyIndex = 1;
  // An area fights by itself while enemyIndex is below autoCount. With both at 1 it does not, and
  // the first area has automatic fight off, so no event is raised at all.
  DataController::LiLianRecords[1].autoCount = 1;  // index 1 is not below 1
  for (int tick = 0; tick < 5; ++tick) TickLiLian();
  EXPECT_EQ(DataController::LiLianRecords[1].enemyHp.rawValue, 4);
  EXPECT_EQ(areaEvents_, 0);
}

TEST_F(TimersTest, ASpentTicketComesBackAFullCooldownLater) {
  MiJingTime& realm = DataController::MiJingRecords[0];
  // The first-run 10 tickets are above the maximum of 5: nothing counts down.
  for (int tick = 0; tick < 200; ++tick) TickMiJing();
  EXPECT_EQ(realm.tickets, 10);
  EXPECT_EQ(realm.cooldownSeconds, 120);

  realm.tickets = 5;
  for (int tick = 0; tick < 200; ++tick) TickMiJing();
  EXPECT_EQ(realm.tickets, 5);  // at the maximum the countdown stands
  EXPECT_EQ(realm.cooldownSeconds, 120);

  realm.tickets = 4;  // one spent
  // 119 ticks bring the countdown from 120 to 1. The next one adds the ticket and sets the full
  // cooldown again.
  for (int tick = 1; tick < 120; ++tick) TickMiJing();
  EXPECT_EQ(realm.tickets, 4);
  EXPECT_EQ(realm.cooldownSeconds, 1);
  TickMiJing();
  EXPECT_EQ(realm.tickets, 5);
  EXPECT_EQ(realm.cooldownSeconds, 120);
}

TEST_F(TimersTest, AZeroCooldownGivesATicketEverySecond) {
  // Both places are changed, because the record already took its 120 seconds from the
  // configuration at Start.
  GlobalConfig::MiJingConfig[0].cooldownMintue = 0;
  MiJingTime& realm = DataController::MiJingRecords[0];
  realm.tickets = 1;
  realm.cooldownSeconds = 0;
  std::vector<int> tickets;
  for (int tick = 0; tick < 6; ++tick) {
    TickMiJing();
    tickets.push_back(realm.tickets);
  }
  // Starting from 1, each tick adds one ticket until the maximum of 5, which a zero cooldown does
  // not exceed.
  EXPECT_EQ(tickets, (std::vector<int>{2, 3, 4, 5, 5, 5}));
}

}  // namespace
}  // namespace tolve::test
