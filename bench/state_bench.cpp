// The game state's hot paths on a real save file: one balance change with
// its store write, the frame-end commit, SaveAll, and a whole day of
// one-second ticks with every feature timer running.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/GameIds.h"
#include "core/config/GlobalConfig.h"
#include "core/rules/FeatureTimers.h"
#include "core/rules/PaoShangRun.h"
#include "core/state/DataController.h"
#include "core/state/GameRandom.h"
#include "core/state/WallClock.h"
#include "engine/assets/AssetRoot.h"
#include "engine/base/Log.h"
#include "tests/support/Harness.h"

namespace {

using namespace TOLVE;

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
void BeginGame(const std::string& name) {
  engine::Log::SetEcho(false);
  LoadShippedTables();
  DataController::Reset();
  WallClock::UseFixed(1798605193, 0);
  GameRandom::Seed(1);
  DataController::OpenSave(FreshSave(name));
  DataController::LoadAll();
  DataController::SaveAll();
}

void EndGame() {
  DataController::Reset();
  WallClock::UseSystem();
}

// One Add: read the balance from the store, add, write it back into the
// open transaction. The frame's commit is left out of the timing.
void BM_BalanceAdd(benchmark::State& state) {
  BeginGame("add");
  const Currency gain(std::string(Ids::kExp), Number(17));
  int sinceCommit = 0;
  for (auto _ : state) {
    DataController::Add(gain, PopupType::None);
    if (++sinceCommit == 60) {
      state.PauseTiming();
      DataController::EndFrame();
      WallClock::Advance(1);
      sinceCommit = 0;
      state.ResumeTiming();
    }
  }
  benchmark::DoNotOptimize(DataController::GetAmount(Ids::kExp));
  EndGame();
}
BENCHMARK(BM_BalanceAdd)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// A frame that changed ten balances (and a record): the ten writes, then
// EndFrame writing the records and committing.
void BM_FrameWithTenWrites(benchmark::State& state) {
  BeginGame("frame");
  const char* ids[] = {"exp", "lingshi", "xianyuanshi", "meili", "jiyuan", "lushi", "danhuo", "xianlu", "tianfu", "qigan"};
  for (auto _ : state) {
    for (const char* id : ids) DataController::Add(Currency(id, Number(3)), PopupType::None);
    ++DataController::Player.xiulianClickCount;
    DataController::EndFrame();
  }
  EndGame();
}
BENCHMARK(BM_FrameWithTenWrites)->Unit(benchmark::kMicrosecond);

// The same frame-end commit alone (the ten writes are made outside the
// timing).
void BM_FrameEndCommitOfTenWrites(benchmark::State& state) {
  BeginGame("commit");
  const char* ids[] = {"exp", "lingshi", "xianyuanshi", "meili", "jiyuan", "lushi", "danhuo", "xianlu", "tianfu", "qigan"};
  for (auto _ : state) {
    state.PauseTiming();
    for (const char* id : ids) DataController::Add(Currency(id, Number(3)), PopupType::None);
    ++DataController::Player.xiulianClickCount;
    state.ResumeTiming();
    DataController::EndFrame();
  }
  EndGame();
}
BENCHMARK(BM_FrameEndCommitOfTenWrites)->Unit(benchmark::kMicrosecond);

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

// A day of play in the game core: 86,400 one-second ticks (clock, auto-click,
// both incomes, the three feature timers), every trip running, every area on
// automatic fight, every realm refilling. Arg 1: the frame-end commit after
// each tick, as in the game; arg 0: the ticks alone, committed once at the
// end.
void BM_DayOfTicks(benchmark::State& state) {
  BeginGame("day");
  DataController::Player.lingmaiSecondAddExp = Number(120);
  DataController::Player.xianyuSecondAddLingshi = Number(35);
  DataController::Player.autoClickTime = 86400;
  int clicks = 0;
  engine::ListenerId click = DataController::MainClicked.Add([&] { ++clicks; });
  for (auto& area : DataController::LiLianRecords) area.autoCount = 1;
  const bool commitEachTick = state.range(0) == 1;
  for (auto _ : state) {
    for (int second = 0; second < 86400; ++second) {
      for (auto& trip : DataController::YunYouRecords) {
        if (!trip.running) trip.running = true, trip.roundsLeft = 100, trip.secondsLeft = 10;
      }
      for (auto& realm : DataController::MiJingRecords) {
        if (second % 600 == 0 && realm.tickets > 0) --realm.tickets;
      }
      DataController::GameClock = Number::AddInt(DataController::GameClock, 1);
      if (DataController::Player.autoClickTime > 0) DataController::MainClicked.Raise();
      --DataController::Player.autoClickTime;
      const Number exp = DataController::GetExpPerSecond();
      if (exp > Number(0)) DataController::Add(Currency(std::string(Ids::kExp), exp), PopupType::None);
      const Number stones = DataController::Player.xianyuSecondAddLingshi;
      if (stones > Number(0)) DataController::Add(Currency(std::string(Ids::kLingshi), stones), PopupType::None);
      TickYunYou();
      TickLiLian();
      TickMiJing();
      WallClock::Advance(1);
      if (commitEachTick) DataController::EndFrame();
    }
    DataController::EndFrame();
  }
  DataController::MainClicked.Remove(click);
  state.counters["ticks"] = benchmark::Counter(86400.0 * static_cast<double>(state.iterations()));
  state.counters["us_per_tick"] = benchmark::Counter(
      86400.0 * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  EndGame();
}
BENCHMARK(BM_DayOfTicks)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
