// Main-quest rules: the goal tests, what the quest box shows by progress,
// and the claim that pays the row once and moves on.

#include "core/rules/ZhuXianRules.h"

#include "tests/core/main_rules_fixture.h"

namespace tolve::test {
namespace {

// Checks the quest rules over two rows, the first met by level 4 and the second by a saved duel
// flag. Player.zhuxianIndex selects the current row: Query reports on it, and a successful Claim
// pays it and raises the index by one. Both also depend on the plot, so SetUp places the player at
// plot 6, where quests are open, and single tests go back to plot 5 to close them.
class ZhuXianRulesTest : public MainRulesTest {
 protected:
  void SetUp() override {
    MainRulesTest::SetUp();
    GlobalConfig::ZhuXianConfig = {Quest("q1", "level", "4", 200), Quest("q2", "challenge", "duel_lin", 500)};
    SetPlot(6, 0);
  }
};

TEST_F(ZhuXianRulesTest, GoalTests) {
  PlayerInfo& player = DataController::Player;
  player.shenqiCount = 3;
  player.lianDanCount = 9;
  player.mijingCount = 1;
  SetBalance("level", 20);
  SetBalance("meili", 25);
  // The flag is saved under the target's own id, and both the "challenge" and the "obtained" goals
  // below are met by it.
  DataController::Save("duel_lin", true);
  struct Case {
    const char* type;
    const char* target;
    bool met;
  };
  // Number goals are met at equality: 25 reaches "25" but not "26". With level at 20, the
  // malformed targets would pass under a lenient parser, "2x" as 2, "" as 0 and " 5" as 5, so
  // their false results show that the whole text must be a number.
  for (const Case& c : {
           Case{"level", "20", true}, Case{"level", "21", false}, Case{"attribute", "25", true},
           Case{"attribute", "26", false}, Case{"shenqi", "3", true}, Case{"shenqi", "4", false},
           Case{"liandanlu", "10", false}, Case{"liandanlu", "9", true}, Case{"mijing", "1", true},
           Case{"challenge", "duel_lin", true}, Case{"challenge", "duel_zhao", false},
           Case{"obtained", "duel_lin", true}, Case{"daolv", "daolv_lanyue", false},
           Case{"lingmai", "lingmai_spring", false}, Case{"gongfa", "gongfa_breathing", false},
           // A target that is not a whole 32-bit number, and types that are none.
           Case{"level", "2x", false}, Case{"level", "", false}, Case{"level", "99999999999", false},
           Case{"level", " 5", false}, Case{"Level", "1", false}, Case{"treasure", "1", false}}) {
    EXPECT_EQ(ZhuXianRules::IsGoalMet(c.type, c.target), c.met) << c.type << ":" << c.target;
  }
}

TEST_F(ZhuXianRulesTest, TheBoxFollowsTheProgress) {
  SetPlot(5, 2);
  DataController::Player.zhuxianIndex = 1;
  ZhuXianRules::Quest quest = ZhuXianRules::Query();
  EXPECT_FALSE(quest.shown) << "hidden while the tutorial runs, whatever the index";
  EXPECT_FALSE(quest.allComplete());

  SetPlot(6, 0);
  DataController::Player.zhuxianIndex = 0;
  quest = ZhuXianRules::Query();
  ASSERT_NE(quest.row, nullptr);
  EXPECT_EQ(quest.row->id, "q1");
  EXPECT_FALSE(quest.met);
  // Whether the goal is met is worked out on each Query. The quest fetched above is a snapshot and
  // would still say false.
  SetBalance("level", 4);
  EXPECT_TRUE(ZhuXianRules::Query().met);

  // An index equal to the row count means that every row is done: the box stays visible, with no
  // goal left to meet.
  DataController::Player.zhuxianIndex = 2;
  quest = ZhuXianRules::Query();
  EXPECT_TRUE(quest.shown);
  EXPECT_TRUE(quest.allComplete());
  EXPECT_FALSE(quest.met);
}

TEST_F(ZhuXianRulesTest, TheClaimPaysTheRowOnceAndMovesOn) {
  // A new game starts with 300 lingshi, so the balance is cleared to let the sums below be the
  // rewards alone.
  SetBalance("lingshi", 0);
  ZhuXianRules::ClaimResult claim = ZhuXianRules::Claim();
  EXPECT_EQ(claim.result.refusal, RuleRefusal::Locked) << "the goal is not reached";
  EXPECT_EQ(Balance("lingshi"), 0);
  EXPECT_EQ(DataController::Player.zhuxianIndex, 0);

  SetBalance("level", 4);
  claim = ZhuXianRules::Claim();
  ASSERT_TRUE(claim.result);
  EXPECT_EQ(claim.reward.count, Number(200));
  EXPECT_EQ(Balance("lingshi"), 200);
  EXPECT_EQ(DataController::Player.zhuxianIndex, 1);
  // The claim is not repeated because the index now points at q2, whose duel flag has not been
  // saved yet.
  EXPECT_EQ(ZhuXianRules::Claim().result.refusal, RuleRefusal::Locked) << "the next goal is open";
  EXPECT_EQ(Balance("lingshi"), 200);

  DataController::Save("duel_lin", true);
  ASSERT_TRUE(ZhuXianRules::Claim().result);
  // 200 from the first row and 500 from the second.
  EXPECT_EQ(Balance("lingshi"), 700);
  EXPECT_EQ(ZhuXianRules::Claim().result.refusal, RuleRefusal::NotAvailable) << "every row is done";
  EXPECT_EQ(DataController::Player.zhuxianIndex, 2);

  // Back on q1, whose level goal is still met, so the plot is the only thing left that can refuse
  // the claim.
  SetPlot(5, 0);
  DataController::Player.zhuxianIndex = 0;
  EXPECT_EQ(ZhuXianRules::Claim().result.refusal, RuleRefusal::NotAvailable) << "not before the tutorial ends";
  EXPECT_EQ(Balance("lingshi"), 700);
}

}  // namespace
}  // namespace tolve::test
