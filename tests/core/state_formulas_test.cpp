// Formulas of the game state: offline minutes, click experience, break-
// through prices, the weighted draw, grade labels and the daily counters.

#include "tests/core/state_fixture.h"

#include "core/GameIds.h"
#include "core/state/StateTexts.h"

namespace tolve::test {
namespace {

// Checks the state's formulas mostly through tables of inputs and expected results, on the fixed
// clock, seeded generator and empty config tables that the base fixture prepares. Each test begins
// on a freshly loaded state from a new scratch save, then sets the settings, amounts and player
// fields its formula reads. DataController, GlobalConfig and WallClock hold that state statically,
// so the rows of one table share it: a row must set each input that matters to it, or reload.
class FormulaTest : public StateTest {
 protected:
  void SetUp() override {
    // The base setup has to come first: it clears the old state and sets the file path that Start
    // opens.
    StateTest::SetUp();
    Start();
  }
};

TEST_F(FormulaTest, OfflineMinutes) {
  struct Case {
    const char* name;
    std::string lastExit;
    std::int64_t awaySeconds;
    std::int32_t minutes;
  };
  // Whole minutes count and the rest is dropped: 1799 s gives 29. Two days would be 2880 minutes
  // but stop at the cap of 720. A time in the future or an unreadable one pays nothing.
  const std::vector<Case> cases{
      {"first start", "", 0, 0},
      {"59 s", WallClock::FormatUtc(kStartTime - 59), 0, 0},
      {"30 min", WallClock::FormatUtc(kStartTime - 1800), 0, 30},
      {"30 min less a second", WallClock::FormatUtc(kStartTime - 1799), 0, 29},
      {"two days", WallClock::FormatUtc(kStartTime - 2 * 86400), 0, 720},
      {"clock set back", WallClock::FormatUtc(kStartTime + 3600), 0, 0},
      {"unreadable", "30.12.2026 04:33", 0, 0},
  };
  for (const Case& c : cases) {
    // The offline time is paid once per load, as the second call below shows, so each row needs a
    // reload. The exit time is set after Start because loading would replace it.
    DataController::Reset();
    Start();
    DataController::LastExitTime = c.lastExit;
    EXPECT_EQ(DataController::GetOfflineMinutes(), c.minutes) << c.name;
    EXPECT_EQ(DataController::GetOfflineMinutes(), 0) << c.name << ", second call";
  }
}

TEST_F(FormulaTest, ClickBonusActsInWholeSteps) {
  // At level 3 the base is 10 + 5 x 2 = 20, since the step counts from level 1.
  GlobalConfig::Configuration = {{std::string(ConfigKeys::kClickExpBase), 10},
                                 {std::string(ConfigKeys::kClickExpStep), 5}};
  DataController::SetAmount(C("level", 3));
  ASSERT_EQ(DataController::GetBaseClickExp().rawValue, 20);
  struct Case {
    float techniques, artifacts, companions;
    std::int64_t tianfu;
    std::int64_t clickExp;
  };
  // The factor is 1 plus the three bonuses plus tianfu / 100, rounded before it multiplies the 20.
  // The 2.5 row tells ties-to-even from rounding half up, which would give 60 instead of 40.
  const std::vector<Case> cases{
      {0.f, 0.f, 0.f, 0, 20},
      {0.4f, 0.f, 0.f, 0, 20},    // 1.4 rounds to 1
      {0.5f, 0.f, 0.f, 0, 40},    // 1.5 rounds to 2 (ties to even)
      {0.f, 0.f, 0.f, 50, 40},    // tianfu 50 adds 0.5
      {0.5f, 0.5f, 0.5f, 0, 40},  // 2.5 rounds to 2
      {1.f, 0.6f, 0.f, 0, 60},    // 2.6 rounds to 3
      {0.f, 0.f, 0.f, 250, 80},   // 3.5 rounds to 4
  };
  for (const Case& c : cases) {
    DataController::Player.gongfaAddClick = c.techniques;
    DataController::Player.shenqiAddClick = c.artifacts;
    DataController::Player.daolvAddClick = c.companions;
    DataController::SetAmount(C("tianfu", c.tianfu));
    EXPECT_EQ(DataController::GetClickExp().rawValue, c.clickExp)
        << c.techniques << " " << c.artifacts << " " << c.companions << " " << c.tianfu;
  }
}

TEST_F(FormulaTest, PricesAndIncomesFollowTheSettings) {
  EXPECT_EQ(DataController::GetBaseClickExp().rawValue, 0);  // settings missing
  EXPECT_EQ(DataController::GetUpgradeCost("lingshi").rawValue, 0);
  EXPECT_EQ(DataController::GetUpgradeCost("exp").rawValue, 0);

  // The lingshi price at level 7 is 100 + 240 = 340. The exp price grows with the square of the
  // level: 245 + 665 = 910. A currency without an upgrade price costs 0.
  GlobalConfig::Configuration = {{std::string(ConfigKeys::kUpgradeLingshiBase), 100},
                                 {std::string(ConfigKeys::kUpgradeLingshiStep), 40},
                                 {std::string(ConfigKeys::kUpgradeExpBase), 1},
                                 {std::string(ConfigKeys::kUpgradeExpStep), 1}};
  DataController::SetAmount(C("level", 7));
  EXPECT_EQ(DataController::GetUpgradeCost("lingshi").rawValue, 100 + 40 * 6);
  EXPECT_EQ(DataController::GetUpgradeCost("exp").rawValue, 5 * 49 + 95 * 7);
  EXPECT_EQ(DataController::GetUpgradeCost("xianyuanshi").rawValue, 0);

  DataController::Player.lingmaiSecondAddExp = Number(12);
  EXPECT_EQ(DataController::GetExpPerSecond().rawValue, 12);
  DataController::Player.daoLvSecondAddExp = Number(30);
  EXPECT_EQ(DataController::GetExpPerSecond().rawValue, 42);
}

TEST_F(FormulaTest, RollWeightedFavoursTheLowEnd) {
  // A range of one value returns it, and a low end above the high end returns the low end.
  EXPECT_EQ(DataController::RollWeighted(5, 5), 5);
  EXPECT_EQ(DataController::RollWeighted(6, 5), 6);
  // (3, 10): weights 8, 7, ..., 1 out of 36. A scripted draw u gives
  // r = floor(u x 36).
  struct Case {
    int r;
    int value;
  };
  // The rows sit on the edges of the running weight sums 8, 15, 21, 26, 30, 33, 35, 36: r = 7 is
  // the last that gives 3, r = 8 the first that gives 4.
  for (const Case& c : {Case{0, 3}, Case{7, 3}, Case{8, 4}, Case{14, 4}, Case{15, 5}, Case{32, 8}, Case{33, 9}, Case{34, 9},
                        Case{35, 10}}) {
    // The half puts the draw mid-step, so floating-point error cannot push it into the
    // neighbouring r.
    GameRandom::Script({(c.r + 0.5) / 36.0});
    EXPECT_EQ(DataController::RollWeighted(3, 10), c.value) << "r = " << c.r;
  }
  // With the seeded generator: every value in range, 3 the most common.
  std::vector<int> seen(11, 0);
  // 3600 draws over a total weight of 36 make about 100 per unit of weight: near 800 for 3 and 100
  // for 10. The checks below leave wide room for chance.
  for (int i = 0; i < 3600; ++i) ++seen[static_cast<std::size_t>(DataController::RollWeighted(3, 10))];
  for (int v = 3; v < 10; ++v) EXPECT_GT(seen[v], seen[v + 1] / 2) << v;
  EXPECT_GT(seen[3], seen[10] * 3);
  EXPECT_EQ(seen[0] + seen[1] + seen[2], 0);
}

TEST_F(FormulaTest, GradeLabels) {
  struct Case {
    int value;
    int label;
  };
  // Each label spans 20 points, so 59 falls in label 2. Values below 0 or above 100 are held to
  // the first and last label.
  for (const Case& c : {Case{-5, 0}, Case{0, 0}, Case{19, 0}, Case{20, 1}, Case{59, 2}, Case{79, 3}, Case{80, 4},
                        Case{100, 4}, Case{250, 4}}) {
    EXPECT_EQ(DataController::GetGradeLabel(c.value), StateTexts::kGradeLabels[c.label]) << c.value;
  }
}

TEST_F(FormulaTest, DailyCountersStartAgainAtLocalMidnight) {
  // 23:59:58 local time at UTC+8 is 15:59:58 UTC.
  const std::int64_t beforeMidnight = 1798646398;
  ASSERT_EQ(WallClock::FormatUtc(beforeMidnight), "2026-12-30T15:59:58Z");
  WallClock::UseFixed(beforeMidnight, 8 * 3600);
  EXPECT_EQ(DataController::Today(), "2026-12-30");

  DataController::AddMissionProgress(MissionType::yunyou);
  DataController::AddMissionProgress(MissionType::yunyou);
  DataController::AddMissionProgress(MissionType::liandan);
  // The claim's key carries its date, so it is kept here to be looked up again after the day has
  // changed.
  const std::string claim = "mission_1" + std::string(Ids::kDailySeparator) + DataController::Today();
  DataController::MarkObtained(claim, RewardType::mission);
  EXPECT_EQ(DataController::GetMissionProgress(MissionType::yunyou), 2);
  EXPECT_EQ(DataController::GetMissionProgress(MissionType::liandan), 1);
  EXPECT_EQ(DataController::Load("count.yunyou@2026-12-30", 0), 2);

  WallClock::Advance(1);  // 23:59:59
  EXPECT_EQ(DataController::GetMissionProgress(MissionType::yunyou), 2);
  WallClock::Advance(1);  // midnight
  EXPECT_EQ(DataController::Today(), "2026-12-31");
  // The count is looked up under the new date, where nothing is stored yet, so it reads 0. The UTC
  // date is still 2026-12-30 at this moment; only the local one has moved on.
  EXPECT_EQ(DataController::GetMissionProgress(MissionType::yunyou), 0);
  EXPECT_FALSE(DataController::IsObtained("mission_1" + std::string(Ids::kDailySeparator) + DataController::Today()));
  EXPECT_TRUE(DataController::IsObtained(claim));
  DataController::AddMissionProgress(MissionType::yunyou);
  EXPECT_EQ(DataController::GetMissionProgress(MissionType::yunyou), 1);
}

TEST_F(FormulaTest, TheTimeTextsAreFixedCulture) {
  EXPECT_EQ(WallClock::FormatUtc(kStartTime), "2026-12-30T04:33:13Z");
  EXPECT_EQ(WallClock::ParseUtc("2026-12-30T04:33:13Z"), kStartTime);
  // -1 is a valid time, one second before 1970, so a failed parse has to be an empty optional and
  // not a special number.
  EXPECT_EQ(WallClock::ParseUtc("1969-12-31T23:59:59Z"), -1);
  for (const char* bad : {"", "2026-12-30 04:33:13Z", "2026-02-30T04:33:13Z", "2026-12-30T24:00:00Z",
                          "2026-12-30T04:33:13", "12/30/2026 4:33:13 AM"})
    EXPECT_FALSE(WallClock::ParseUtc(bad).has_value()) << bad;
  // Days before 1970 must round down: division that truncates toward zero would give 1970-01-01.
  EXPECT_EQ(WallClock::FormatDate(-1), "1969-12-31");
}

}  // namespace
}  // namespace tolve::test
