// Duel rules: the ladder's standings, the reward of a first win (once, as
// listed or times a video factor, never lowering the ladder), and the race
// itself: hit points, the ratio, the end and the low-health warning.

#include "core/rules/ChallengeRules.h"

#include <set>

#include "tests/core/main_rules_fixture.h"

namespace tolve::test {
namespace {

// Checks the opponent ladder, the reward for a first win and the arithmetic of a duel against a
// three-row table that is rebuilt before each test. The ladder position is the shared value
// DataController::Player.challengeIndex: tests set it, ask VictoryOver for a victory, pass that to
// a reward call, then read the index and the balance back. The duel tests drive one Duel object
// through Begin, a run of hits and the end, and also watch the global ChallengeRunning flag.
class ChallengeRulesTest : public MainRulesTest {
 protected:
  void SetUp() override {
    MainRulesTest::SetUp();
    // For row 0 the tests read 1000 as the opponent's starting hit points, 100 as its damage and
    // 330 as the reward. The rows differ in every number, so a result taken from the wrong row
    // shows.
    GlobalConfig::ChallengeConfig = {Opponent("duel_a", 1000, 100, 330), Opponent("duel_b", 1500, 150, 600),
                                     Opponent("duel_c", 2000, 200, 960)};
    SetBalance("lingshi", 0);
  }
  // The reference points into the global table, so it is good only until ChallengeConfig is
  // assigned again or resized.
  const ChallengeData& Row(std::size_t i) { return GlobalConfig::ChallengeConfig[i]; }
};

TEST_F(ChallengeRulesTest, TheLadderSaysWhichOpponentsAreBeatenOpenAndLocked) {
  using S = ChallengeRules::Standing;
  struct Case {
    std::int32_t ladder;
    S standings[3];
  };
  // Rows below the ladder value are beaten, the row equal to it is open and rows above it are
  // locked. With ladder 1, row 0 is beaten, row 1 open and row 2 locked; ladder 3 equals the row
  // count, so no row is open.
  for (const Case& c : {Case{0, {S::Open, S::Locked, S::Locked}}, Case{1, {S::Beaten, S::Open, S::Locked}},
                        Case{3, {S::Beaten, S::Beaten, S::Beaten}}}) {
    DataController::Player.challengeIndex = c.ladder;
    for (std::int32_t i = 0; i < 3; ++i) EXPECT_EQ(ChallengeRules::StandingOf(i), c.standings[i]) << c.ladder << " " << i;
  }
  // A copy of a row is found by its id.
  const ChallengeData copy = Row(2);
  EXPECT_EQ(ChallengeRules::IndexOf(copy), 2);
  EXPECT_EQ(ChallengeRules::IndexOf(Opponent("nobody", 1, 1, 1)), -1);
}

TEST_F(ChallengeRulesTest, AFirstWinPaysOnceAndMovesTheLadder) {
  ChallengeRules::Victory victory = ChallengeRules::VictoryOver(Row(0));
  ASSERT_TRUE(victory.firstWin);
  const ChallengeRules::RewardResult taken = ChallengeRules::TakeReward(victory);
  ASSERT_TRUE(taken.result);
  EXPECT_EQ(taken.granted.count, Number(330));
  EXPECT_EQ(Balance("lingshi"), 330);
  EXPECT_EQ(DataController::Player.challengeIndex, 1);
  EXPECT_TRUE(DataController::IsObtained("duel_a"));

  // The same victory pays nothing again, by either button.
  EXPECT_EQ(ChallengeRules::TakeReward(victory).result.refusal, RuleRefusal::AlreadyDone);
  EXPECT_EQ(ChallengeRules::TakeVideoReward(victory).result.refusal, RuleRefusal::AlreadyDone);
  EXPECT_EQ(Balance("lingshi"), 330);

  // A new win over a beaten opponent earns nothing.
  ChallengeRules::Victory again = ChallengeRules::VictoryOver(Row(0));
  EXPECT_FALSE(again.firstWin);
  EXPECT_EQ(ChallengeRules::TakeReward(again).result.refusal, RuleRefusal::AlreadyDone);
  EXPECT_EQ(Balance("lingshi"), 330);
  EXPECT_EQ(DataController::Player.challengeIndex, 1);

  // An opponent outside the table must be told apart from a beaten one: both pay nothing, but this
  // one is refused as Invalid, not AlreadyDone.
  ChallengeRules::Victory stranger = ChallengeRules::VictoryOver(Opponent("nobody", 1, 1, 1));
  EXPECT_EQ(ChallengeRules::TakeReward(stranger).result.refusal, RuleRefusal::Invalid);
  EXPECT_EQ(Balance("lingshi"), 330);
}

TEST_F(ChallengeRulesTest, ARewardTakenLateNeverLowersTheLadder) {
  DataController::Player.challengeIndex = 1;
  ChallengeRules::Victory victory = ChallengeRules::VictoryOver(Row(1));
  ASSERT_TRUE(victory.firstWin);
  // The victory was made while row 1 was open, and its first win still pays 600 after the ladder
  // moves. Simply storing the next position, 2, would pull the ladder back from 3.
  DataController::Player.challengeIndex = 3;  // moved past it meanwhile
  ASSERT_TRUE(ChallengeRules::TakeReward(victory).result);
  EXPECT_EQ(DataController::Player.challengeIndex, 3);
  EXPECT_EQ(Balance("lingshi"), 600);
}

TEST_F(ChallengeRulesTest, TheVideoRewardIsAWholeMultipleFromThreeToTen) {
  std::set<std::int64_t> factors;
  // The factor varies from win to win, so many wins are needed to see both ends of the range. If
  // the eight factors are equally likely, the chance that 200 draws miss a given end is far below
  // one in a billion.
  for (int duel = 0; duel < 200; ++duel) {
    // Without this step back, the second round would be a repeat win and would be refused.
    DataController::Player.challengeIndex = 0;
    SetBalance("lingshi", 0);
    ChallengeRules::Victory victory = ChallengeRules::VictoryOver(Row(0));
    const ChallengeRules::RewardResult taken = ChallengeRules::TakeVideoReward(victory);
    ASSERT_TRUE(taken.result);
    // The remainder is tested before the division below, which would otherwise round a broken
    // multiple down unnoticed. Valid amounts run from 990 to 3300.
    ASSERT_EQ(taken.granted.count.rawValue % 330, 0);
    factors.insert(taken.granted.count.rawValue / 330);
    EXPECT_EQ(Balance("lingshi"), taken.granted.count.rawValue);
    EXPECT_EQ(DataController::Player.challengeIndex, 1) << "the ladder moves as for the normal reward";
  }
  // The set is sorted, so its first and last entries are the smallest and largest factors drawn,
  // and checking these two bounds the rest.
  EXPECT_EQ(*factors.begin(), 3);
  EXPECT_EQ(*factors.rbegin(), 10);
}

TEST_F(ChallengeRulesTest, TheDuelIsARaceToZero) {
  ChallengeRules::Duel duel(Row(0));
  EXPECT_FALSE(duel.Running());
  EXPECT_EQ(duel.playerHp, Number(1000));
  EXPECT_EQ(duel.opponentHp, Number(1000));
  EXPECT_FALSE(duel.ApplyHit(ChallengeRules::Duel::kOpponent, Number(500)).counted) << "not begun yet";
  EXPECT_EQ(duel.opponentHp, Number(1000));

  ASSERT_TRUE(duel.Begin());
  EXPECT_FALSE(duel.Begin()) << "once";
  EXPECT_TRUE(DataController::ChallengeRunning);
  EXPECT_FALSE(duel.ApplyHit(2, Number(500)).counted) << "no such side";
  EXPECT_EQ(duel.OpponentDamage(), Number(100));
  EXPECT_EQ(ChallengeRules::Duel::PlayerDamage(), DataController::GetClickExp());
  EXPECT_EQ(ChallengeRules::Duel::PlayerPower(), DataController::GetBaseClickExp());

  struct Case {
    std::int32_t side;
    std::int64_t damage;
    float ratio;
    bool lowHealth, ended;
  };
  // The hits add up on one duel, so their order matters. The player (side 0) goes 1000, 300, 200,
  // 190: a ratio of exactly 0.2 gives no warning, 0.19 does. The opponent (side 1) goes to 1
  // without a warning, since that concerns the player alone, then to -4, which ends the duel.
  for (const Case& c : {Case{0, 700, 0.3f, false, false}, Case{0, 100, 0.2f, false, false},
                        Case{0, 10, 0.19f, true, false}, Case{1, 999, 0.001f, false, false},
                        Case{1, 5, 0.0f, false, true}}) {
    const ChallengeRules::Duel::Hit hit = duel.ApplyHit(c.side, Number(c.damage));
    EXPECT_TRUE(hit.counted);
    EXPECT_FLOAT_EQ(hit.ratio, c.ratio) << c.side << " " << c.damage;
    EXPECT_EQ(hit.lowHealth, c.lowHealth) << c.side << " " << c.damage;
    EXPECT_EQ(hit.ended, c.ended) << c.side << " " << c.damage;
    if (hit.ended) {
      EXPECT_TRUE(hit.won);
    }
  }
  EXPECT_EQ(duel.opponentHp, Number(-4)) << "hit points may go below zero; the ratio shows 0";
  EXPECT_FALSE(duel.Running());
  EXPECT_FALSE(duel.ApplyHit(0, Number(1000)).counted) << "a hit landing after the end";
  EXPECT_EQ(duel.playerHp, Number(190));
  EXPECT_FALSE(duel.Begin()) << "a duel is fought once";
}

TEST_F(ChallengeRulesTest, APlayerBroughtToZeroLoses) {
  ChallengeRules::Duel duel(Row(0));
  duel.Begin();
  // The damage equals the starting hit points, so this shows that reaching exactly zero ends the
  // duel.
  const ChallengeRules::Duel::Hit hit = duel.ApplyHit(ChallengeRules::Duel::kPlayer, Number(1000));
  EXPECT_TRUE(hit.ended);
  EXPECT_FALSE(hit.won);
  // The hit that ends the duel raises no low-health warning, although nothing is left.
  EXPECT_FALSE(hit.lowHealth);
  EXPECT_FALSE(DataController::ChallengeRunning);
  EXPECT_EQ(DataController::Player.challengeIndex, 0) << "losing changes nothing that is saved";
}

}  // namespace
}  // namespace tolve::test
