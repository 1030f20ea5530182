// A first start, and how the per-entry records follow the config tables.

#include "tests/core/state_fixture.h"

#include "core/GameIds.h"

namespace tolve::test {
namespace {

// Checks what a first start creates and how the saved records are matched to the config tables on
// later starts. SetUp fills the tables and leaves Start() to each test, because the records are
// built from the tables at that moment and some tests change them first. Restart() then loads the
// same save again, which separates stored values from fresh defaults.
class StateDefaultsTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    GlobalConfig::YunYouConfig = {Trip("trip_a", {C("lingshi", 5)}), Trip("trip_b", {})};
    GlobalConfig::LiLianEnemyConfig = {Enemy("boar", 2, {C("lingshi", 3)}), Enemy("wolf", 3, {})};
    // The area lists wolf first and the enemy table lists boar first, so the tests can tell which
    // of the two orders is followed.
    GlobalConfig::LiLianConfig = {Area("grove", {"wolf", "boar"})};
    GlobalConfig::MiJingConfig = {Realm("cave", 20, 10), Realm("well", 45, 12)};
  }
};

TEST_F(StateDefaultsTest, FirstStartBuildsTheNewGame) {
  Start();
  const PlayerInfo& p = DataController::Player;
  EXPECT_TRUE(p.firstGame);
  EXPECT_EQ(p.doubleMoneyLevel, 1);
  EXPECT_EQ(p.firstEnterTime, kStartTime);
  EXPECT_EQ(p.lianDanluLevel, 0);
  EXPECT_FALSE(p.useLiandanFire);
  EXPECT_EQ(p.currentPlot, 0);
  EXPECT_EQ(p.autoClickTime, 0);
  EXPECT_EQ(p.gongfaAddClick, 0.f);
  // The per-second amounts of a fresh record have no display text.
  EXPECT_FALSE(p.lingmaiSecondAddExp.display.has_value());
  // Display is optional, and absent is not the same as an empty text; the restart test below
  // expects the absence to survive saving.
  EXPECT_FALSE(p.daoLvSecondAddExp.display.has_value());
  EXPECT_FALSE(p.xianyuSecondAddLingshi.display.has_value());

  EXPECT_TRUE(DataController::Settings.isMusicOn);
  EXPECT_TRUE(DataController::Settings.isAudioOn);
  EXPECT_EQ(DataController::GameClock.rawValue, 0);
  EXPECT_FALSE(DataController::GameClock.display.has_value());
  EXPECT_EQ(DataController::LastExitTime, "");
  EXPECT_EQ(DataController::CurrentPopup, PopupType::GameUI);

  const PaoShangInfo& run = DataController::PaoShang;
  EXPECT_FALSE(run.isStart);
  EXPECT_EQ(run.startYuanbao, Number(3000));
  EXPECT_TRUE(run.items.empty());
  EXPECT_TRUE(run.geteds.empty());

  ASSERT_EQ(DataController::YunYouRecords.size(), 2u);
  EXPECT_EQ(DataController::YunYouRecords[1].id, "trip_b");
  EXPECT_FALSE(DataController::YunYouRecords[0].running);

  ASSERT_EQ(DataController::LiLianRecords.size(), 1u);
  const LiLianAttack& area = DataController::LiLianRecords[0];
  EXPECT_EQ(area.enemy.id, "wolf");  // the first of the area's list, not of the enemy table
  // Full health comes from the wolf's row, 3, and not from the boar's 2.
  EXPECT_EQ(area.enemyHp, Number(3));
  EXPECT_EQ(area.autoCount, 0);
  EXPECT_FALSE(area.IsAutoFight());

  ASSERT_EQ(DataController::MiJingRecords.size(), 2u);
  EXPECT_EQ(DataController::MiJingRecords[0].tickets, 10);
  // The table counts minutes and the record counts seconds: 20 becomes 1200 and 45 becomes 2700.
  EXPECT_EQ(DataController::MiJingRecords[0].cooldownSeconds, 20 * 60);
  EXPECT_EQ(DataController::MiJingRecords[1].cooldownSeconds, 45 * 60);
}

TEST_F(StateDefaultsTest, BalancesReadTheirOwnDefaults) {
  Start();
  struct Case {
    std::string_view id;
    std::int64_t expected;
  };
  // An id that no table knows reads as 0 like the other currencies. Only level and the trade
  // permit start at 1, and lingshi at 300.
  for (const Case& c : {Case{Ids::kLevel, 1}, Case{Ids::kTradePermit, 1}, Case{Ids::kLingshi, 300},
                        Case{Ids::kExp, 0}, Case{Ids::kXianyuanshi, 0}, Case{Ids::kMeili, 0},
                        Case{"some_artifact_sp", 0}}) {
    const Number n = DataController::GetAmount(c.id);
    EXPECT_EQ(n.rawValue, c.expected) << c.id;
    // Unlike the per-second amounts of a fresh player record, a balance that was never saved still
    // has display text.
    EXPECT_TRUE(n.display.has_value()) << c.id;
  }
}

TEST_F(StateDefaultsTest, FirstStartIsKeptAcrossARestart) {
  Start();
  WallClock::Advance(1);  // the once-a-second commit writes the new records
  DataController::EndFrame();
  // An hour passes before the restart, so a first-enter time that was set again instead of loaded
  // would no longer equal kStartTime.
  WallClock::Advance(3600);
  Restart();
  EXPECT_EQ(DataController::Player.firstEnterTime, kStartTime);
  EXPECT_FALSE(DataController::Player.lingmaiSecondAddExp.display.has_value());
  EXPECT_FALSE(DataController::GameClock.display.has_value());
}

TEST_F(StateDefaultsTest, RecordListsFollowTheTablesAtEveryStart) {
  Start();
  // The two records get different values, so that one attached to the wrong row after the tables
  // change can be recognised.
  DataController::YunYouRecords[0].running = true;
  DataController::YunYouRecords[0].roundsLeft = 7;
  DataController::YunYouRecords[1].roundsLeft = 3;
  DataController::SaveAll();

  // trip_b removed, trip_new added before trip_a.
  GlobalConfig::YunYouConfig = {Trip("trip_new", {}), Trip("trip_a", {})};
  Restart();
  ASSERT_EQ(DataController::YunYouRecords.size(), 2u);
  EXPECT_EQ(DataController::YunYouRecords[0].id, "trip_new");
  EXPECT_FALSE(DataController::YunYouRecords[0].running);
  // Records are matched by id and not by position: trip_a moves from index 0 to 1 and brings its
  // running state and 7 rounds along, while trip_new starts fresh in its old place.
  EXPECT_EQ(DataController::YunYouRecords[1].id, "trip_a");
  EXPECT_TRUE(DataController::YunYouRecords[1].running);
  EXPECT_EQ(DataController::YunYouRecords[1].roundsLeft, 7);

  // The removed row's record stays in the file, unread.
  const YunYouTime kept = DataController::Load("trip_b" + std::string(Ids::kTripRecordSuffix), YunYouTime());
  // The start that dropped the row did not delete its entry, so the 3 rounds can still be loaded
  // by key.
  EXPECT_EQ(kept.roundsLeft, 3);
}

TEST_F(StateDefaultsTest, AnAreaWhoseFirstEnemyIsMissingStillGetsARecord) {
  // One area names an enemy without a row, one lists no enemies and the last is sound. The last
  // one shows that the first two neither stop the building of records nor shift their positions.
  GlobalConfig::LiLianConfig = {Area("grove", {"ghost"}), Area("empty", {}), Area("marsh", {"boar"})};
  Start();
  ASSERT_EQ(DataController::LiLianRecords.size(), 3u);
  EXPECT_EQ(DataController::LiLianRecords[0].enemy.id, "ghost");
  // The id is kept from the area's list, but with no enemy row to take health from it is 0.
  EXPECT_EQ(DataController::LiLianRecords[0].enemyHp.rawValue, 0);
  EXPECT_FALSE(DataController::LiLianRecords[1].IsAutoFight());
  EXPECT_EQ(DataController::LiLianRecords[2].enemy.id, "boar");
  EXPECT_TRUE(Warned("ghost"));
}

}  // namespace
}  // namespace tolve::test
