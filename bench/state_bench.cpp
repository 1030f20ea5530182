// The game state's hot paths on a real save file, each beside a bare SQLite
// loop doing the same writes, measured in the same run: one balance change,
// the frame-end commit of ten changed keys, SaveAll, and a whole day of the
// game's own one-second tick with every feature timer running.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/GameIds.h"
#include "core/config/GlobalConfig.h"
#include "core/rules/GameTick.h"
#include "core/rules/PaoShangRun.h"
#include "core/state/DataController.h"
#include "core/state/GameRandom.h"
#include "core/state/SaveStore.h"
#include "core/state/WallClock.h"
#include "engine/assets/AssetRoot.h"
#include "engine/base/Log.h"
#include "tests/support/Harness.h"

namespace {

using namespace TOLVE;

constexpr int kDay = 86400;

std::filesystem::path FreshSave(const std::string& name) {
  const auto dir = std::filesystem::path(tolve::test::OutputDir()) /
                   ("bench-state-" + name + "-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir / "save.db";
}

void LoadShippedTables() {
  if (!GlobalConfig::YunYouConfig.empty()) return;
  GlobalConfig::LoadAll(FileTableSource(engine::AssetRoot().string()));
}

// A started game on a new save file, with the shipped tables.
std::filesystem::path BeginGame(const std::string& name) {
  engine::Log::SetEcho(false);
  LoadShippedTables();
  DataController::Reset();
  WallClock::UseFixed(1798605193, 0);
  GameRandom::Seed(1);
  const std::filesystem::path file = FreshSave(name);
  DataController::OpenSave(file);
  DataController::LoadAll();
  DataController::SaveAll();
  return file;
}

// Ends the game: its save is committed and closed whole (no journal).
void EndGame() {
  DataController::Reset();
  WallClock::UseSystem();
}

// A bare SQLite connection on a copy of a save the game wrote (the same
// rows in the same pages), with the save's settings: the same journal mode,
// synchronous=NORMAL, no SQLite locking inside, prepared statements. The
// reference loops upsert through it.
class BareStore {
 public:
  BareStore(const std::filesystem::path& gameSave, const std::string& name) {
    const std::filesystem::path file = FreshSave(name);
    std::filesystem::copy_file(gameSave, file);
    sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    Exec("PRAGMA journal_mode=" + std::string(SaveStore::kJournalMode));
    Exec("PRAGMA synchronous=NORMAL");
    sqlite3_prepare_v3(db_,
                       "INSERT INTO entries(key, kind, value) VALUES(?1, ?2, ?3) "
                       "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                       -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
    sqlite3_prepare_v3(db_, "BEGIN IMMEDIATE", -1, SQLITE_PREPARE_PERSISTENT, &begin_, nullptr);
    sqlite3_prepare_v3(db_, "COMMIT", -1, SQLITE_PREPARE_PERSISTENT, &commit_, nullptr);
  }
  ~BareStore() {
    for (sqlite3_stmt* s : {upsert_, begin_, commit_}) sqlite3_finalize(s);
    sqlite3_close(db_);
  }
  void Exec(const std::string& sql) { sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr); }

  // One transaction upserting the entries [first, first + count) (cycling)
  // with their values changed in their last characters, as a new value of
  // the same length would be: SQLite skips a write that changes nothing.
  void Transaction(std::vector<std::pair<std::string, std::string>>& entries, std::size_t first, std::size_t count,
                   std::uint64_t stamp) {
    Step(begin_);
    for (std::size_t i = 0; i < count; ++i) {
      auto& [key, value] = entries[(first + i) % entries.size()];
      for (std::size_t k = 0; k < std::min<std::size_t>(value.size(), 6); ++k)
        value[value.size() - 1 - k] = static_cast<char>('0' + (stamp >> (3 * k)) % 8);
      sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      sqlite3_bind_int(upsert_, 2, 5);
      sqlite3_bind_text(upsert_, 3, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
      Step(upsert_);
    }
    Step(commit_);
  }

 private:
  void Step(sqlite3_stmt* s) {
    sqlite3_step(s);
    sqlite3_reset(s);
  }
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
};

// The save file each game benchmark ends with, for the bare loop after it.
std::filesystem::path gTenKeysSave;
std::filesystem::path gDaySave;

// key -> value of every entry of a save file (committed ones, through a
// connection of its own).
std::map<std::string, std::string> EntriesOf(const std::filesystem::path& file) {
  std::map<std::string, std::string> out;
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "SELECT key, ifnull(value, '0') FROM entries", -1, &s, nullptr);
  while (sqlite3_step(s) == SQLITE_ROW)
    out[reinterpret_cast<const char*>(sqlite3_column_text(s, 0))] =
        reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
  sqlite3_finalize(s);
  sqlite3_close(db);
  return out;
}
// The entries of the day's save before the day began.
std::map<std::string, std::string> gDayStart;

// One Add of a balance the save holds: the change in memory, with its key
// marked for the next commit. The commit is left out of the timing.
void BM_DataControllerAdd(benchmark::State& state) {
  BeginGame("add");
  DataController::SetAmount(Currency(std::string(Ids::kExp), Number(1000)));
  const Currency gain(std::string(Ids::kExp), Number(17));
  int sinceCommit = 0;
  for (auto _ : state) {
    DataController::Add(gain, PopupType::None);
    if (++sinceCommit == 1000) {
      state.PauseTiming();
      DataController::EndFrame();
      sinceCommit = 0;
      state.ResumeTiming();
    }
  }
  benchmark::DoNotOptimize(DataController::GetAmount(Ids::kExp));
  EndGame();
}
BENCHMARK(BM_DataControllerAdd)->Repetitions(5)->ReportAggregatesOnly(true);

// The Number arithmetic inside that Add (the balance plus the change), for
// the share of it that is not the state layer's.
void BM_DataControllerAddNumberPart(benchmark::State& state) {
  Number balance(1000);
  const Number change(17);
  for (auto _ : state) {
    balance = Number::Add(balance, change);
    benchmark::DoNotOptimize(balance);
  }
}
BENCHMARK(BM_DataControllerAddNumberPart)->Repetitions(5)->ReportAggregatesOnly(true);

// The frame-end commit of ten changed balances (changed outside the timing),
// next to a bare transaction of ten upserts of the same keys and a commit.
const std::vector<std::string> kTenBalances{"exp",    "lingshi", "xianyuanshi", "meili", "jiyuan",
                                            "lushi", "danhuo",  "xianlu",      "tianfu", "qigan"};

void BM_FrameEndCommitOfTenKeys(benchmark::State& state) {
  gTenKeysSave = BeginGame("commit");
  std::size_t written = 0;
  DataController::SetCommitHandler([&](std::size_t n) { written += n; });
  for (auto _ : state) {
    state.PauseTiming();
    for (const std::string& id : kTenBalances) DataController::Add(Currency(id, Number(3)), PopupType::None);
    state.ResumeTiming();
    DataController::EndFrame();
  }
  state.counters["keys_per_commit"] = static_cast<double>(written) / static_cast<double>(state.iterations());
  EndGame();
}
BENCHMARK(BM_FrameEndCommitOfTenKeys)->Unit(benchmark::kMicrosecond);

void BM_BareTransactionOfTenUpserts(benchmark::State& state) {
  if (gTenKeysSave.empty()) {
    state.SkipWithError("runs after BM_FrameEndCommitOfTenKeys, on a copy of its save");
    return;
  }
  BareStore bare(gTenKeysSave, "bare-ten");
  std::vector<std::pair<std::string, std::string>> balances;
  for (const std::string& id : kTenBalances) balances.emplace_back(id, "1000000");
  std::uint64_t stamp = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ++stamp;
    state.ResumeTiming();
    bare.Transaction(balances, 0, balances.size(), stamp);
  }
}
BENCHMARK(BM_BareTransactionOfTenUpserts)->Unit(benchmark::kMicrosecond);

// SaveAll with 30 records: player, settings, clock, last exit, trade run
// and 25 per-entry records. Arg 1: every record changed since the last
// call; arg 0: nothing changed.
void BM_SaveAllThirtyRecords(benchmark::State& state) {
  LoadShippedTables();
  const auto trips = GlobalConfig::YunYouConfig;
  const auto areas = GlobalConfig::LiLianConfig;
  const auto realms = GlobalConfig::MiJingConfig;
  GlobalConfig::YunYouConfig.clear();
  GlobalConfig::LiLianConfig.clear();
  GlobalConfig::MiJingConfig.clear();
  for (int i = 0; i < 9; ++i) {
    YunYouData t = trips[static_cast<std::size_t>(i) % trips.size()];
    t.id += "_" + std::to_string(i);
    GlobalConfig::YunYouConfig.push_back(t);
  }
  for (int i = 0; i < 8; ++i) {
    LiLianData a = areas[static_cast<std::size_t>(i) % areas.size()];
    a.id += "_" + std::to_string(i);
    GlobalConfig::LiLianConfig.push_back(a);
    MiJingData r = realms[static_cast<std::size_t>(i) % realms.size()];
    r.id += "_" + std::to_string(i);
    GlobalConfig::MiJingConfig.push_back(r);
  }
  BeginGame("saveall");
  PaoShangRun::StartRun(DataController::PaoShang);
  const bool changeAll = state.range(0) == 1;
  std::int32_t n = 0;
  for (auto _ : state) {
    if (changeAll) {
      ++n;
      DataController::Player.xiulianClickCount = n;
      DataController::Settings.isMusicOn = (n % 2) == 0;
      DataController::GameClock = Number(n);
      DataController::PaoShang.areaIndex = n;
      for (auto& r : DataController::YunYouRecords) r.secondsLeft = n;
      for (auto& r : DataController::LiLianRecords) r.enemyHp = Number(n);
      for (auto& r : DataController::MiJingRecords) r.cooldownSeconds = n;
      WallClock::Advance(1);
    }
    DataController::SaveAll();
  }
  state.counters["records"] = static_cast<double>(5 + DataController::YunYouRecords.size() +
                                                  DataController::LiLianRecords.size() +
                                                  DataController::MiJingRecords.size());
  EndGame();
  GlobalConfig::YunYouConfig = trips;
  GlobalConfig::LiLianConfig = areas;
  GlobalConfig::MiJingConfig = realms;
}
BENCHMARK(BM_SaveAllThirtyRecords)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// Keys written in all by the last BM_DayOfTicks with a commit after every
// tick, for the bare loop beside it.
std::size_t gKeysWrittenInADay = 0;

// A day of play in the game core: 86,400 runs of the game's own one-second
// tick (clock, auto-click, both incomes, the three feature timers), with
// every trip running, every area on automatic fight, and a secret-realm
// entry every ten minutes. Arg 0: the ticks, committed once at the end;
// arg 1: the frame-end commit after each tick, as in the game, a second of
// the clock apart (so each also stores the last-exit time).
void BM_DayOfTicks(benchmark::State& state) {
  const std::filesystem::path save = BeginGame(state.range(0) == 1 ? "day-commits" : "day");
  DataController::Player.lingmaiSecondAddExp = Number(120);
  DataController::Player.xianyuSecondAddLingshi = Number(35);
  DataController::Player.autoClickTime = kDay;
  int clicks = 0;
  const engine::ListenerId click = DataController::MainClicked.Add([&] { ++clicks; });
  for (auto& trip : DataController::YunYouRecords) trip.running = true, trip.roundsLeft = kDay, trip.secondsLeft = 10;
  for (auto& area : DataController::LiLianRecords) area.autoCount = 1;
  DataController::EndFrame();
  if (state.range(0) == 1) gDayStart = EntriesOf(save);
  std::size_t commits = 0, written = 0;
  DataController::SetCommitHandler([&](std::size_t n) { ++commits, written += n; });
  const bool commitEachTick = state.range(0) == 1;
  for (auto _ : state) {
    for (int second = 0; second < kDay; ++second) {
      if (second % 600 == 0) {
        for (auto& realm : DataController::MiJingRecords)
          if (realm.tickets > 0) --realm.tickets;
      }
      GameTick::OneSecond();
      if (commitEachTick) {
        WallClock::Advance(1);
        DataController::EndFrame();
      }
    }
    DataController::EndFrame();
  }
  DataController::MainClicked.Remove(click);
  benchmark::DoNotOptimize(clicks);
  const double ticks = static_cast<double>(kDay) * static_cast<double>(state.iterations());
  state.counters["us_per_tick"] = benchmark::Counter(ticks, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["keys_per_commit"] = commits > 0 ? static_cast<double>(written) / static_cast<double>(commits) : 0;
  EndGame();
  if (commitEachTick) {
    gKeysWrittenInADay = written / static_cast<std::size_t>(state.iterations());
    gDaySave = save;
  }
}
BENCHMARK(BM_DayOfTicks)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// The reference for BM_DayOfTicks/1: 86,400 bare transactions on a copy of
// the save that day ended with, together upserting as many keys as the
// day's commits wrote: the keys the day changed, in turn, each with a value
// of its own length. Each transaction commits.
void BM_BareDayOfCommits(benchmark::State& state) {
  if (gDaySave.empty()) {
    state.SkipWithError("runs after BM_DayOfTicks/1, on a copy of its save");
    return;
  }
  BareStore bare(gDaySave, "bare-day");
  std::vector<std::pair<std::string, std::string>> entries;
  for (const auto& [key, value] : EntriesOf(gDaySave)) {
    const auto before = gDayStart.find(key);
    if (before == gDayStart.end() || before->second != value) entries.emplace_back(key, value);
  }
  const std::size_t total = gKeysWrittenInADay;
  for (auto _ : state) {
    std::size_t next = 0;
    for (std::size_t second = 0; second < kDay; ++second) {
      const std::size_t count = (second + 1) * total / kDay - second * total / kDay;
      bare.Transaction(entries, next, count, second);
      next += count;
    }
  }
  state.counters["keys_per_commit"] = static_cast<double>(total) / kDay;
  state.counters["keys_changed"] = static_cast<double>(entries.size());
}
BENCHMARK(BM_BareDayOfCommits)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
