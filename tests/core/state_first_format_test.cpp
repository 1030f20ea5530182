// A save as the game wrote it before the state moved into memory
// (data/first-format-save.db: a level-31 game of the small tables below,
// quit at 2026-12-30T04:33:13Z) loads whole, and playing on keeps every value
// of it but the daily keys of past days.

#include "tests/core/state_fixture.h"

#include <map>

#include "core/GameIds.h"

namespace tolve::test {
namespace {

using Rows = std::map<std::string, std::string>;

// key -> "kind|value" of every entry of a save file.
Rows Entries(const std::filesystem::path& file) {
  // Reads the table through SQLite itself, so the comparison does not depend on the loader under
  // test. The map sorts by key, which makes the order of the rows in the file irrelevant.
  Rows rows;
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  // In SQL, joining text with NULL gives NULL, and the loop below would then build a string from a
  // null pointer. The ifnull keeps such entries visible as "<null>".
  sqlite3_prepare_v2(db, "SELECT key, kind || '|' || ifnull(value, '<null>') FROM entries", -1, &stmt, nullptr);
  // SQLite's text pointers are valid only until the next step, so each row is copied into strings
  // here.
  while (sqlite3_step(stmt) == SQLITE_ROW)
    rows[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))] =
        reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
  // The statement has to go first: sqlite3_close refuses to close a connection that still has an
  // open statement.
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return rows;
}

// Keeps two copies of the fixture: file_ is the one the game opens and writes, and original_ stays
// as it was for the comparison afterwards.
class FirstFormatSaveTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // Saved records are found by the ids of the table rows, so these ids have to be the ones used
    // in the fixture. With another id, a row would get a fresh record and the saved one would stay
    // unread.
    GlobalConfig::YunYouConfig = {Trip("trip_a", {C("lingshi", 5)}), Trip("trip_b", {})};
    GlobalConfig::LiLianEnemyConfig = {Enemy("boar", 20, {C("lingshi", 3), Currency("exp", Number("5%"))}),
                                       Enemy("wolf", 30, {})};
    GlobalConfig::LiLianConfig = {Area("grove", {"wolf", "boar"}), Area("marsh", {"boar"})};
    GlobalConfig::MiJingConfig = {Realm("cave", 20, 10), Realm("well", 45, 12)};
    // Only copies are opened: SQLite would leave its index files beside the
    // fixture in the source tree.
    const auto fixture = std::filesystem::path(TOLVE_TEST_DATA_DIR) / "first-format-save.db";
    // Stops with a plain failure if the fixture is absent; copy_file would throw instead.
    ASSERT_TRUE(std::filesystem::exists(fixture));
    original_ = dir_ / "original.db";
    std::filesystem::copy_file(fixture, original_);
    std::filesystem::copy_file(fixture, file_);
    WallClock::SetNow(kStartTime + 600);  // ten minutes after the quit, the same day
  }
  std::filesystem::path original_;
};

TEST_F(FirstFormatSaveTest, LoadsWhole) {
  Start();
  EXPECT_FALSE(DataController::TakeStartupNotice().has_value());
  EXPECT_EQ(DataController::GetSaveState(), DataController::SaveState::Opened);

  EXPECT_EQ(DataController::GetAmount("level").rawValue, 31);
  // Too large for 32 bits, so a loader that narrowed the number would be caught here.
  EXPECT_EQ(DataController::GetAmount("lingshi").rawValue, 123456789012LL);
  EXPECT_EQ(DataController::GetAmount("exp").rawValue, 98765);
  EXPECT_EQ(DataController::GetAmount("xianyuanshi").rawValue, -40);
  EXPECT_EQ(DataController::GetAmount(Ids::kTradePermit).rawValue, 2);
  EXPECT_EQ(DataController::GetAmount("tianfu").type, Number::NumberType::Percentage);
  EXPECT_EQ(DataController::GetAmount("tianfu").rawValue, 35);
  EXPECT_TRUE(DataController::IsObtained("vein_a"));
  // The fallbacks passed to Load differ from the saved values, as with 0 against 7 here and true
  // against false for the lock below. A key that was not found therefore fails the test.
  EXPECT_EQ(DataController::Load("vein_a.lv", 0), 7);
  EXPECT_EQ(DataController::Load("comp_a.star", 0), 3);
  EXPECT_FALSE(DataController::Load("attr.lock", true));
  // Quotes and multi-byte UTF-8 characters have to come back byte for byte.
  EXPECT_EQ(DataController::Load("note.text", ""), "Jade \"Gate\" \xE7\x8E\x89");
  EXPECT_FALSE(DataController::Load("n.none", Number(1)).display.has_value());
  EXPECT_EQ(DataController::GetMissionProgress(MissionType::mijing), 1);
  EXPECT_EQ(DataController::Load("count.yunyou@2026-12-29", 0), 2);
  EXPECT_TRUE(DataController::Load("m_daily1@2026-12-29", false));

  const PlayerInfo& p = DataController::Player;
  EXPECT_FALSE(p.firstGame);
  EXPECT_EQ(p.firstEnterTime, kStartTime - 3 * 86400);
  EXPECT_EQ(p.lianDanluLevel, 5);
  EXPECT_TRUE(p.useLiandanFire);
  EXPECT_EQ(p.currentPlot, 4);
  EXPECT_EQ(p.currentPlotStep, 2);
  EXPECT_EQ(p.xiulianClickCount, 4321);
  // Floats are compared exactly here, so the stored form has to give back the very same value and
  // not just a close one.
  EXPECT_EQ(p.gongfaAddClick, 0.05f);
  EXPECT_EQ(p.shenqiAddClick, 0.3f);
  EXPECT_EQ(p.daolvAddClick, 1.25f);
  EXPECT_EQ(p.lingmaiSecondAddExp.rawValue, 1200);
  EXPECT_FALSE(p.daoLvSecondAddExp.display.has_value());
  EXPECT_EQ(p.xianyuSecondAddLingshi.rawValue, 35);
  EXPECT_EQ(p.challengeIndex, 6);
  EXPECT_EQ(p.unlockGongFaIndex, 3);
  EXPECT_EQ(p.doubleMoneyLevel, 2);
  EXPECT_EQ(p.autoClickTime, -17);
  EXPECT_EQ(p.zhuxianIndex, 11);
  EXPECT_EQ(p.shenqiCount, 2);
  EXPECT_EQ(p.lianDanCount, 9);
  EXPECT_EQ(p.mijingCount, 4);
  EXPECT_FALSE(DataController::Settings.isMusicOn);
  EXPECT_TRUE(DataController::Settings.isAudioOn);
  EXPECT_EQ(DataController::GameClock.rawValue, 98765);
  EXPECT_EQ(DataController::LastExitTime, "2026-12-30T04:33:13Z");
  // The clock stands 600 seconds after the saved exit time, which makes 10 whole minutes.
  EXPECT_EQ(DataController::GetOfflineMinutes(), 10);

  const PaoShangInfo& run = DataController::PaoShang;
  EXPECT_TRUE(run.isStart);
  EXPECT_EQ(run.currentYear, 49);
  EXPECT_EQ(run.items.size(), 6u);
  ASSERT_EQ(run.geteds.size(), 2u);
  EXPECT_EQ(run.geteds[0]->item.id, "goods_1");
  EXPECT_EQ(run.geteds[0]->item.price.rawValue, 56);
  EXPECT_EQ(run.geteds[0]->count, 5);
  EXPECT_EQ(run.geteds[1]->count, 3);
  EXPECT_EQ(run.useQkdCount, 8);
  EXPECT_EQ(run.yuanbao.rawValue, 2603);

  const YunYouTime& trip = DataController::YunYouRecords[0];
  EXPECT_TRUE(trip.running);
  EXPECT_EQ(trip.startTime, kStartTime - 100);
  EXPECT_EQ(trip.roundsLeft, 3);
  EXPECT_EQ(trip.secondsLeft, 4);
  EXPECT_EQ(trip.extraDrop.rawValue, 12);
  EXPECT_FALSE(DataController::YunYouRecords[1].running);
  const LiLianAttack& area = DataController::LiLianRecords[0];
  // The index counts in the area's own list, where 1 is the boar. In the enemy table the boar
  // stands at 0.
  EXPECT_EQ(area.enemyIndex, 1);
  EXPECT_EQ(area.enemy.id, "boar");
  EXPECT_EQ(area.enemy.rewards.size(), 2u);
  // A wounded enemy keeps its saved 13 health and is not refilled to the 20 of its row.
  EXPECT_EQ(area.enemyHp.rawValue, 13);
  EXPECT_EQ(area.autoCount, 2);
  EXPECT_EQ(DataController::MiJingRecords[0].tickets, 10);
  EXPECT_EQ(DataController::MiJingRecords[0].cooldownSeconds, 1200);
  EXPECT_EQ(DataController::MiJingRecords[1].tickets, 3);
  // A countdown under way goes on from its saved 77 seconds and is not reset to 45 * 60.
  EXPECT_EQ(DataController::MiJingRecords[1].cooldownSeconds, 77);
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(warnings_.empty()) << warnings_.front();
}

TEST_F(FirstFormatSaveTest, PlayingOnKeepsEveryValueButPastDays) {
  const Rows before = Entries(original_);
  Start();
  // Changes are committed once a second, so the clock has to move before EndFrame. Reset then ends
  // the game, and the file is read only after that.
  WallClock::Advance(1);
  DataController::EndFrame();
  DataController::Reset();

  Rows after = Entries(file_);
  // 600 seconds from SetUp and the one second played. The exit time has to change, so it is
  // checked alone and then taken out of both maps.
  EXPECT_EQ(after.at(std::string(Ids::kLastExitKey)), "3|" + WallClock::FormatUtc(kStartTime + 601));
  Rows expected = before;
  // Only the daily keys of 2026-12-27 go. Those of 2026-12-29, the day before, are still in the
  // expected map and must survive.
  expected.erase("count.lingmai@2026-12-27");
  expected.erase("dropclaims@2026-12-27");
  expected.erase(std::string(Ids::kLastExitKey));
  after.erase(std::string(Ids::kLastExitKey));
  // Comparing the whole maps also catches entries that were added, not only lost or changed ones.
  EXPECT_EQ(after, expected);
  // Entries() reads only the entries table, so the row in the damaged table needs a check of its
  // own.
  EXPECT_EQ(RawSave(file_).Text("SELECT reason FROM damaged WHERE key = 'odd.key'"), "saved as int, read as text");
}

}  // namespace
}  // namespace tolve::test
