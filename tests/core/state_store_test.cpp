// The save file: typed values and whole records come back as saved, and a
// damaged file or value never stops the game nor is overwritten.

#include "tests/core/state_fixture.h"

#include <bit>
#include <cstdlib>

#include "core/GameIds.h"
#include "core/state/RecordJson.h"
#include "core/state/SavePath.h"
#include "core/state/StateTexts.h"

namespace tolve::test {
namespace {

using RecordJson::ToText;

// Collects the set-aside saves directly inside dir, told by ".damaged-" in the name. A journal
// moved along with its save also carries that mark, so names with "-wal" or "-shm" are skipped and
// one damaged save counts once. Directory order is unspecified, so callers check that the size is
// 1 before they use the first element.
std::vector<std::filesystem::path> MovedAside(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> out;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.find(".damaged-") != std::string::npos && name.find("-wal") == std::string::npos &&
        name.find("-shm") == std::string::npos)
      out.push_back(entry.path());
  }
  return out;
}

class SaveStoreTest : public StateTest {};

// Each stored key is loaded with a default that differs from the saved value, so a load that
// merely fell back to its default would fail here.
TEST_F(SaveStoreTest, TypedValuesComeBackAsSaved) {
  Start();
  DataController::Save("flag.on", true);
  DataController::Save("flag.off", false);
  DataController::Save("int.min", INT32_MIN);
  DataController::Save("int.max", INT32_MAX);
  DataController::Save("text.empty", "");
  // Double and single quotes, a three-byte UTF-8 character and a line break in one text: the
  // characters most likely to be lost or to end a literal early if the value were spliced into a
  // statement.
  DataController::Save("text.words", std::string("Jade \"Gate\" \xE7\x8E\x89 \n 'x'"));
  DataController::Save("n.plain", Number(-42));
  // Far above INT32_MAX, so narrowing to 32 bits anywhere on the way to the file or back would
  // change it.
  DataController::Save("n.large", Number(std::int64_t{98765432109876}));
  DataController::Save("n.percent", Number("250%"));
  DataController::Save("n.none", Number());
  // Keys reach SQL only as bound parameters.
  DataController::Save("'; DROP TABLE entries; --", 7);
  Restart();

  EXPECT_TRUE(DataController::Load("flag.on", false));
  EXPECT_FALSE(DataController::Load("flag.off", true));
  EXPECT_EQ(DataController::Load("int.min", 0), INT32_MIN);
  EXPECT_EQ(DataController::Load("int.max", 0), INT32_MAX);
  EXPECT_EQ(DataController::Load("text.empty", "default"), "");
  EXPECT_EQ(DataController::Load("text.words", ""), "Jade \"Gate\" \xE7\x8E\x89 \n 'x'");
  EXPECT_EQ(DataController::Load("n.plain", Number(0)).rawValue, -42);
  EXPECT_EQ(DataController::Load("n.large", Number(0)).rawValue, 98765432109876LL);
  const Number percent = DataController::Load("n.percent", Number(0));
  // The type has to be stored beside the raw value: "250%" has the raw value 250, which alone
  // could not be told from a plain 250.
  EXPECT_EQ(percent.type, Number::NumberType::Percentage);
  EXPECT_EQ(percent.rawValue, 250);
  // A number without a display is a value of its own. It must come back empty, neither as zero nor
  // as the default of 1.
  EXPECT_FALSE(DataController::Load("n.none", Number(1)).display.has_value());
  EXPECT_EQ(DataController::Load("'; DROP TABLE entries; --", 0), 7);
  // Absent keys give the default.
  EXPECT_EQ(DataController::Load("absent", 5), 5);
  EXPECT_EQ(DataController::Load("absent", std::string("x")), "x");
}

// The configuration is filled in before Start because the area record used right after it must
// already exist and hold the boar with its two rewards.
TEST_F(SaveStoreTest, WholeRecordsComeBackWithNestedRecordsAndLists) {
  GlobalConfig::LiLianEnemyConfig = {Enemy("boar", 12, {C("lingshi", 3), Currency("exp", Number("5%"))})};
  GlobalConfig::LiLianConfig = {Area("grove", {"boar"})};
  Start();
  PlayerInfo& p = DataController::Player;
  p.firstGame = false;
  p.firstEnterTime = -5;
  // None of these three has an exact binary form, and they differ widely in size, so the saved
  // decimal text needs enough digits to give back the same float.
  p.gongfaAddClick = 0.05f;
  p.shenqiAddClick = 1e-7f;
  p.daolvAddClick = 123.456f;
  p.xianyuSecondAddLingshi = Number(77777);
  p.mijingCount = 3;
  LiLianAttack& area = DataController::LiLianRecords[0];
  area.enemyHp = Number(4);
  area.autoCount = 1;
  PaoShangInfo& run = DataController::PaoShang;
  run.items = {paoShangItem("rice", "Rice", Number(12), "Cheap")};
  run.geteds = {std::make_shared<paoShangGeted>(run.items[0], 4)};
  run.filterEvent = {"event_storm"};
  run.eventIndex = -1;
  // p, area and run refer to the live game state, so the expected texts are taken before Restart
  // replaces it. Comparing whole JSON texts covers every field that ToText writes, not just those
  // checked one by one below.
  const std::string player = ToText(p), lilian = ToText(area), trade = ToText(run);
  DataController::SaveAll();
  Restart();

  EXPECT_EQ(ToText(DataController::Player), player);
  EXPECT_EQ(DataController::Player.gongfaAddClick, 0.05f);
  EXPECT_EQ(DataController::Player.shenqiAddClick, 1e-7f);
  // This field was not set above: a number that is empty in a new game stays empty through the
  // file instead of turning into 0.
  EXPECT_FALSE(DataController::Player.lingmaiSecondAddExp.display.has_value());
  EXPECT_EQ(ToText(DataController::LiLianRecords[0]), lilian);
  EXPECT_EQ(DataController::LiLianRecords[0].enemy.rewards.size(), 2u);
  // The percentage sits three levels down, in a reward of the enemy of an area, and still keeps
  // its type.
  EXPECT_EQ(DataController::LiLianRecords[0].enemy.rewards[1].count.type, Number::NumberType::Percentage);
  EXPECT_EQ(ToText(DataController::PaoShang), trade);
  // The size is asserted first because the next line dereferences the element.
  ASSERT_EQ(DataController::PaoShang.geteds.size(), 1u);
  EXPECT_EQ(DataController::PaoShang.geteds[0]->item.price, Number(12));
}

TEST_F(SaveStoreTest, RecordTextsAndFloatsComeBackExactly) {
  Start();
  // Edge values of float: negative zero, the smallest subnormal (1e-45f rounds to it), the largest
  // finite value, and 16777217, which is 2^24 + 1 and already rounds to 16777216 in the literal.
  const std::vector<float> floats{0.1f, 0.05f, -0.f, 1e-45f, 3.4028235e38f, 16777217.f, 0.3333333f};
  // Characters that JSON must escape (quote, backslash, tab, line break and the bell control
  // character) followed by a three-byte and a four-byte UTF-8 character.
  const std::string awkward = std::string("quote\" back\\ tab\t nl\n bell\x07 ") + "\xE7\x8E\x89 \xF0\x9F\x90\x89";
  for (float f : floats) {
    DataController::Player.daolvAddClick = f;
    DataController::PaoShang.items = {paoShangItem("id", awkward, Number(1), "")};
    DataController::SaveAll();
    Restart();
    // Bits are compared because -0.f == 0.f is true: a lost sign would pass an ordinary
    // comparison. The bit patterns are 0x80000000 and 0.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(DataController::Player.daolvAddClick), std::bit_cast<std::uint32_t>(f)) << f;
    ASSERT_EQ(DataController::PaoShang.items.size(), 1u);
    EXPECT_EQ(DataController::PaoShang.items[0].name, awkward);
  }
  // Bytes that are not UTF-8 cannot be JSON: they come back replaced, and
  // the rest of the record with them.
  DataController::PaoShang.items = {paoShangItem("id", "ab\xFF\xC0z", Number(1), "")};
  // A second record goes out in the same SaveAll, to show that the bad bytes in the trade run do
  // not keep the player record from being saved.
  DataController::Player.mijingCount = 4;
  DataController::SaveAll();
  Restart();
  ASSERT_EQ(DataController::PaoShang.items.size(), 1u);
  // Each of the two bad bytes becomes its own U+FFFD, which is EF BF BD in UTF-8, while the
  // letters around them stay.
  EXPECT_EQ(DataController::PaoShang.items[0].name, "ab\xEF\xBF\xBD\xEF\xBF\xBDz");
  EXPECT_EQ(DataController::Player.mijingCount, 4);
  // The replacement happens on the way out, so the stored record is valid JSON and reading it back
  // is not reported as damage.
  EXPECT_FALSE(Warned("save.paoshang"));
}

// A key remembers the type it was saved with. Reading it as another type gives the caller's
// default and a warning but leaves the stored value alone, so the integer read after the two
// mismatches still finds 41.
TEST_F(SaveStoreTest, AValueOfAnotherTypeReadsAsTheDefaultAndIsKept) {
  Start();
  DataController::Save("shared.key", 41);
  EXPECT_EQ(DataController::Load("shared.key", std::string("fallback")), "fallback");
  EXPECT_EQ(DataController::Load("shared.key", Number(8)).rawValue, 8);
  EXPECT_EQ(DataController::Load("shared.key", 0), 41);  // its own type still reads
  EXPECT_TRUE(Warned("shared.key"));

  DataController::Save("shared.key", "now a text");
  // The raw reader looks at the file itself, so the frame is ended first to have the new value
  // written there.
  DataController::EndFrame();
  RawSave raw(file_);
  EXPECT_EQ(raw.Value("shared.key"), "now a text");
  // Overwriting the integer with a text does not discard it: the old value is copied to the
  // damaged table, as the text "41".
  EXPECT_EQ(raw.Text("SELECT value FROM damaged WHERE key = 'shared.key'"), "41");
}

TEST_F(SaveStoreTest, DamagedRecordsKeepWhatCanBeRead) {
  Start();
  DataController::SaveAll();
  // The save is closed before another connection edits it, and the block below ends that
  // connection again before Start reopens the file.
  DataController::CloseSave();
  {
    RawSave raw(file_);
    // Part of the player record is readable, the trade run is not JSON, the
    // settings record has a field of the wrong type.
    raw.Exec("UPDATE entries SET value = '{\"firstGame\":false,\"xiulianClickCount\":\"many\",\"mijingCount\":9}'"
             " WHERE key = 'save.player'");
    raw.Exec("UPDATE entries SET value = '{\"isStart\":tru' WHERE key = 'save.paoshang'");
    raw.Exec("UPDATE entries SET value = '{\"isMusicOn\":0,\"isAudioOn\":false}' WHERE key = 'save.settings'");
  }
  WallClock::Advance(100);
  DataController::Reset();
  Start();
  EXPECT_FALSE(DataController::Player.firstGame);
  EXPECT_EQ(DataController::Player.mijingCount, 9);
  // A text where a number belongs costs just this field, which takes its new-game value. The
  // readable fields on either side of it, firstGame and mijingCount, are kept.
  EXPECT_EQ(DataController::Player.xiulianClickCount, 0);
  EXPECT_EQ(DataController::Player.doubleMoneyLevel, 1);  // missing: the new-game value
  // Text that is not JSON yields no fields at all, so the whole trade run falls back to its
  // new-game values, 3000 here.
  EXPECT_EQ(DataController::PaoShang.startYuanbao, Number(3000));
  // The stored 0 is not accepted as false: a number in a boolean field counts as a wrong type, so
  // the default of true stands, while isAudioOn beside it is read.
  EXPECT_TRUE(DataController::Settings.isMusicOn);
  EXPECT_FALSE(DataController::Settings.isAudioOn);
  EXPECT_TRUE(Warned("save.player"));
  EXPECT_TRUE(Warned("save.paoshang"));

  // Saving again replaces the values but keeps the damaged originals.
  DataController::SaveAll();
  RawSave raw(file_);
  EXPECT_EQ(raw.Text("SELECT value FROM damaged WHERE key = 'save.paoshang'"), "{\"isStart\":tru");
  // The stored reason names the field that failed, so a kept record can be traced to its cause.
  EXPECT_NE(raw.Text("SELECT reason FROM damaged WHERE key = 'save.player'")->find("xiulianClickCount"),
            std::string::npos);
  // One row each for the player, the trade run and the settings. A record that was partly readable
  // is kept as well, since saving drops whatever could not be read from it.
  EXPECT_EQ(raw.Count("SELECT count(*) FROM damaged"), 3);
}

// Balances are stored as plain entries under their own id, so damage to one must leave the others
// alone.
TEST_F(SaveStoreTest, ABalanceThatDoesNotReadCountsAsZeroAndIsKept) {
  Start();
  DataController::SetAmount(C("lingshi", 500));
  DataController::SetAmount(C("exp", 60));
  DataController::EndFrame();
  // The temporary RawSave ends with this statement, so it no longer holds the file when the game
  // restarts.
  RawSave(file_).Exec("UPDATE entries SET value = '12abc' WHERE key = 'lingshi'");
  Restart();
  // "12abc" is rejected as a whole. Its leading digits are not taken as 12.
  EXPECT_EQ(DataController::GetAmount("lingshi").rawValue, 0);
  EXPECT_EQ(DataController::GetAmount("exp").rawValue, 60);
  // Play goes on from zero, 0 + 5 = 5, and it is this new balance that replaces the damaged text
  // in the file. The original must then be found in the damaged table.
  DataController::Add(C("lingshi", 5), PopupType::None);
  EXPECT_EQ(DataController::GetAmount("lingshi").rawValue, 5);
  DataController::SaveAll();
  EXPECT_EQ(RawSave(file_).Text("SELECT value FROM damaged WHERE key = 'lingshi'"), "12abc");
}

TEST_F(SaveStoreTest, AFileThatIsNotASaveIsMovedAsideAndAFreshGameStarts) {
  const std::string bytes = "this is a note, not a save file\n";
  WriteFile(file_, bytes);
  Start();
  const auto notice = DataController::TakeStartupNotice();
  ASSERT_TRUE(notice.has_value());
  // Taking the notice also clears it, so the player is told once.
  EXPECT_FALSE(DataController::TakeStartupNotice().has_value());
  EXPECT_TRUE(DataController::Player.firstGame);

  const auto aside = MovedAside(dir_);
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadFile(aside[0]), bytes);
  DataController::Add(C("exp", 3), PopupType::None);
  Restart();
  // The replacement is an ordinary save by now: it opens without a notice and holds the 3 exp, and
  // the file set aside earlier is still byte for byte the same.
  EXPECT_FALSE(DataController::TakeStartupNotice().has_value());
  EXPECT_EQ(DataController::GetAmount("exp").rawValue, 3);
  EXPECT_EQ(ReadFile(aside[0]), bytes);
}

TEST_F(SaveStoreTest, DamagedDatabasesAreMovedAsideWhole) {
  // A save with enough data to span many pages.
  Start();
  // 400 texts of 200 characters make about 80,000 bytes, which leaves the cuts and overwrites
  // below plenty of pages to hit.
  for (int i = 0; i < 400; ++i) DataController::Save("filler." + std::to_string(i), std::string(200, 'x'));
  DataController::SaveAll();
  DataController::Reset();
  {
    RawSave raw(file_);
    // With a write-ahead journal, recent pages may still lie outside the main file. This copies
    // them in and empties the journal, so the bytes read next are the complete save.
    raw.Exec("PRAGMA wal_checkpoint(TRUNCATE)");
  }
  const std::string whole = ReadFile(file_);
  // Guards the cases below: the overwritten range ends at byte 20480 and must lie inside the file.
  ASSERT_GT(whole.size(), 40000u);

  struct Case {
    const char* name;
    std::string bytes;
  };
  std::string scribbled = whole;
  // Overwrites bytes 12288 to 20479, the fourth and fifth blocks of 4096. The cast keeps the low
  // byte of i * 31, giving 0, 31, 62 and so on. The start of the file stays intact, so it still
  // looks like a database and the damage shows only further in.
  for (std::size_t i = 4096 * 3; i < 4096 * 5; ++i) scribbled[i] = static_cast<char>(i * 31);
  // The second cut rounds half the size down to a multiple of 4096: for 102400 bytes, half is
  // 51200, 51200 / 4096 is 12, and 49152 bytes remain. Such a file ends on a whole page, so its
  // length alone does not look odd. The 60 bytes of the third case stop inside SQLite's 100-byte
  // header.
  const std::vector<Case> cases{
      {"truncated", whole.substr(0, whole.size() / 2)},
      {"truncated at a page boundary", whole.substr(0, whole.size() / 2 / 4096 * 4096)},
      {"header only", whole.substr(0, 60)},
      {"pages overwritten", scribbled},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The game lets go of the previous case's file before its files are deleted and replaced.
    DataController::Reset();
    // Clearing earlier set-aside files lets the count of 1 below speak for this case alone.
    for (const auto& old : MovedAside(dir_)) std::filesystem::remove(old);
    // A journal left from the previous case belongs to another database and must not be combined
    // with the bytes written next. Removing a file that does not exist is no error.
    std::filesystem::remove(std::filesystem::path(file_.string() + "-wal"));
    std::filesystem::remove(std::filesystem::path(file_.string() + "-shm"));
    WriteFile(file_, c.bytes);
    Start();
    EXPECT_TRUE(DataController::TakeStartupNotice().has_value());
    EXPECT_TRUE(DataController::Player.firstGame);
    const auto aside = MovedAside(dir_);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), c.bytes);
    // The game must have a working new save in place of the damaged one, not just a copy set
    // aside.
    DataController::Save("after", 1);
    DataController::SaveAll();
    EXPECT_EQ(RawSave(file_).Value("after"), "1");
    WallClock::Advance(1);  // a distinct time stamp for the next file set aside
  }
}

// A file of another program, or a save beside a journal that is not a
// journal, is never written to: it is moved aside byte for byte (with its
// journal) and a fresh game starts with the damaged-save notice.
TEST_F(SaveStoreTest, FilesThatAreNotThisGamesSaveAreKeptUnchanged) {
  // Builds a database through SQLite directly, so the file holds what the statements create and
  // nothing the game would add. It opens an existing file too, which lets a case alter a finished
  // save.
  auto sql = [&](const std::string& statements) {
    sqlite3* db = nullptr;
    sqlite3_open(file_.string().c_str(), &db);
    sqlite3_exec(db, statements.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
  };
  // A save of this game, closed cleanly.
  auto goodSave = [&] {
    // The 900 lingshi differ from the 300 of a new game, so the check further down can tell
    // whether the old save was read. Reset closes the file before a case changes it.
    Start();
    DataController::SetAmount(C("lingshi", 900));
    DataController::SaveAll();
    DataController::Reset();
  };
  const std::string garbage = "garbage, not a journal, garbage, not a journal";
  struct Case {
    const char* name;
    std::function<void()> make;
  };
  const std::vector<Case> cases{
      {"a database of another program",
       [&] { sql("CREATE TABLE entries(name TEXT, size INTEGER); INSERT INTO entries VALUES('a', 1);"); }},
      {"a database with unrelated tables",
       [&] { sql("CREATE TABLE notes(body TEXT); INSERT INTO notes VALUES('keep me');"); }},
      {"this game's tables and one more",
       [&] {
         // One table more than the game's own is enough for the file to count as foreign, even
         // though every entry in it is readable.
         goodSave();
         sql("CREATE TABLE extra(x); INSERT INTO extra VALUES(1);");
       }},
      {"another program's database in its write-ahead journal",
       [&] { sql("PRAGMA journal_mode=WAL; CREATE TABLE t(x); INSERT INTO t VALUES(1);"); }},
      {"a save whose journal is garbage",
       [&] {
         goodSave();
         WriteFile(file_.string() + "-wal", garbage);
       }},
      {"a journal without its save", [&] { WriteFile(file_.string() + "-wal", garbage); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset comes before the folder is deleted so that no open save is left in it. Each case then
    // builds its files in an empty folder.
    DataController::Reset();
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    c.make();
    // The expected bytes are taken before Start, which moves the files. A missing main file is
    // told by hadFile and not by empty text, as the case with a lone journal has no save to
    // compare.
    const std::string bytes = ReadFile(file_), journal = ReadFile(file_.string() + "-wal");
    const bool hadFile = std::filesystem::exists(file_);

    Start();
    EXPECT_EQ(DataController::TakeStartupNotice(), std::string(StateTexts::kSaveMovedAside));
    EXPECT_EQ(DataController::GetSaveState(), DataController::SaveState::MovedAside);
    EXPECT_TRUE(DataController::Player.firstGame);
    // 300 is the new-game balance. A 900 here would mean that the save had been read after all.
    EXPECT_EQ(DataController::GetAmount("lingshi").rawValue, 300);
    DataController::Add(C("exp", 1), PopupType::None);
    DataController::EndFrame();
    EXPECT_EQ(RawSave(file_).Value("exp"), "1");

    // Unlike MovedAside, this list keeps the journals, because they too must have been moved
    // unchanged.
    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(dir_))
      if (entry.path().filename().string().find(".damaged-") != std::string::npos) aside.push_back(entry.path());
    // Gives the content of a set-aside file by the end of its name, or "(none)", which equals none
    // of the expected contents, so a missing file fails the comparison.
    const auto named = [&](std::string_view ending) {
      for (const auto& p : aside)
        if (p.string().ends_with(ending)) return ReadFile(p);
      return std::string("(none)");
    };
    if (hadFile) {
      std::string main = "(none)";
      for (const auto& p : aside)
        if (!p.string().ends_with("-wal") && !p.string().ends_with("-shm")) main = ReadFile(p);
      EXPECT_EQ(main, bytes);
    }
    // SQLite normally folds the journal into the database and deletes it when the last connection
    // closes, so a cleanly closed database may have no journal to compare.
    if (!journal.empty()) {
      EXPECT_EQ(named("-wal"), journal);
    }
  }
}

TEST_F(SaveStoreTest, AnEmptyDatabaseIsAFreshSave) {
  sqlite3* db = nullptr;
  sqlite3_open(file_.string().c_str(), &db);
  // Setting the version makes SQLite write a first page, so the file has content but no tables. A
  // version number alone does not make it another program's file.
  sqlite3_exec(db, "PRAGMA user_version = 3", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  // Keeps this case apart from the zero-byte file tested next.
  ASSERT_GT(std::filesystem::file_size(file_), 0u);
  Start();
  EXPECT_FALSE(DataController::TakeStartupNotice().has_value());
  EXPECT_TRUE(MovedAside(dir_).empty());
  DataController::SetAmount(C("exp", 4));
  DataController::EndFrame();
  EXPECT_EQ(RawSave(file_).Value("exp"), "4");
}

// SQLite treats a file of zero bytes as a new database, so there is nothing to rescue and no
// notice to give.
TEST_F(SaveStoreTest, AnEmptyFileIsAFreshSave) {
  WriteFile(file_, "");
  Start();
  EXPECT_FALSE(DataController::TakeStartupNotice().has_value());
  EXPECT_TRUE(MovedAside(dir_).empty());
}

TEST_F(SaveStoreTest, TheFileUsesTheWriteAheadJournal) {
  Start();
  DataController::SaveAll();
  // The journal mode is recorded in the database file, so a separate connection sees the mode the
  // game chose.
  EXPECT_EQ(RawSave(file_).Text("PRAGMA journal_mode"), "wal");
}

TEST_F(SaveStoreTest, TheFileAndItsFoldersAreCreatedOnFirstRun) {
  // Neither a nor b exists yet, so opening the save has to create both folders.
  const auto deep = dir_ / "a" / "b" / "save.db";
  DataController::OpenSave(deep);
  DataController::LoadAll();
  DataController::SaveAll();
  EXPECT_TRUE(std::filesystem::exists(deep));
  EXPECT_TRUE(DataController::IsSaveOpen());
}

TEST_F(SaveStoreTest, LoadAllOpensTheDefaultFileEvenAfterAnEarlyUse) {
  const char* before = std::getenv("TOLVE_SAVE_PATH");
  // The value is copied because the pointer from getenv may no longer be valid after setenv. An
  // empty optional records that the variable was not set.
  const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
  const auto file = dir_ / "default" / "save.db";
  setenv("TOLVE_SAVE_PATH", file.string().c_str(), 1);

  DataController::Add(C("exp", 5), PopupType::None);  // before any open: in memory
  EXPECT_FALSE(DataController::IsSaveOpen());
  DataController::LoadAll();
  EXPECT_TRUE(DataController::IsSaveOpen());
  DataController::Add(C("exp", 2), PopupType::None);
  DataController::SaveAll();
  // The result is 2 and not 7: LoadAll replaces the state in memory with that of the file, so the
  // 5 added before any save was open are gone.
  EXPECT_EQ(RawSave(file).Value("exp"), "2");

  // The environment is shared by the whole process, so it is put back for later tests. The checks
  // above are EXPECTs, which do not return early, so a failed one still reaches this point.
  if (saved)
    setenv("TOLVE_SAVE_PATH", saved->c_str(), 1);
  else
    unsetenv("TOLVE_SAVE_PATH");
}

TEST_F(SaveStoreTest, TheDefaultLocationFollowsTheEnvironment) {
  struct Env {
    const char* name;
    std::optional<std::string> saved;
  };
  std::vector<Env> env{{"TOLVE_SAVE_PATH", {}}, {"XDG_DATA_HOME", {}}, {"HOME", {}}};
  // getenv gives null for a variable that is not set, which leaves saved empty, so the end of the
  // test removes it again instead of setting it to an empty text.
  for (Env& e : env)
    if (const char* v = std::getenv(e.name)) e.saved = v;

  setenv("TOLVE_SAVE_PATH", "/tmp/x/my.db", 1);
  setenv("XDG_DATA_HOME", "/data", 1);
  setenv("HOME", "/home/p", 1);
  // With all three variables set, the game's own one wins and is taken as the complete file path,
  // with nothing appended.
  EXPECT_EQ(DefaultSavePath(), std::filesystem::path("/tmp/x/my.db"));
  unsetenv("TOLVE_SAVE_PATH");
  EXPECT_EQ(DefaultSavePath(), std::filesystem::path("/data/tolve/save.db"));
  // An empty XDG_DATA_HOME counts as not set, so the path falls through to the one under HOME.
  setenv("XDG_DATA_HOME", "", 1);
  EXPECT_EQ(DefaultSavePath(), std::filesystem::path("/home/p/.local/share/tolve/save.db"));

  for (const Env& e : env) {
    if (e.saved)
      setenv(e.name, e.saved->c_str(), 1);
    else
      unsetenv(e.name);
  }
}

}  // namespace
}  // namespace tolve::test
