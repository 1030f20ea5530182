// A game killed at any moment leaves a save that opens and holds exactly the
// state after some whole frame: a payment is never saved without what it
// bought, and no round or kill is paid twice.
//
// A child process plays a scripted game frame by frame (taps, the game's own
// one-second tick with the feature timers, spirit veins bought through their
// rule, trips, secret-realm entries, trade-run steps, and frames that change
// nothing but a record; EndFrame after each frame). The parent picks a frame
// for each kill, waits until the child is in it and kills it with SIGKILL a
// random moment later, then opens what it left, checks the bookkeeping and
// compares the whole save with a replay of the same script in this process.

#include "tests/core/state_fixture.h"

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <random>
#include <thread>

#include "core/GameIds.h"
#include "core/rules/GameTick.h"
#include "core/rules/LingMaiRules.h"
#include "core/rules/PaoShangRun.h"

namespace tolve::test {
namespace {

using DC = DataController;

// Fewer frames when the sanitizers slow every frame down, so that the test
// stays within its time either way.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kFrames = 400;
#else
constexpr int kFrames = 1000;
#endif
constexpr int kKills = 100;
constexpr std::int64_t kStock = 1000000;
constexpr std::uint64_t kSeed = 77;
constexpr std::int32_t kTripRounds = 3;
constexpr std::int64_t kTripPrice = 60;
constexpr std::int64_t kRoundReward = 7;
constexpr std::int64_t kKillReward = 5;
constexpr std::int64_t kEnemyHp = 3;

const LingMaiData kVein = Vein("crash_vein", 10, 3, 1, 1);
const std::string kVeinLevel = kVein.id + std::string(Ids::kLevelSuffix);

void SetUpTables() {
  ClearConfig();
  GlobalConfig::YunYouConfig = {Trip("crash_trip", {C("xianlu", kRoundReward)})};
  GlobalConfig::LiLianEnemyConfig = {Enemy("crash_enemy", kEnemyHp, {C("lushi", kKillReward)})};
  GlobalConfig::LiLianConfig = {Area("crash_area", {"crash_enemy"})};
  GlobalConfig::MiJingConfig = {Realm("crash_realm", 1, 10)};
  for (int i = 0; i < 8; ++i) GlobalConfig::PaoShangItemConfig.push_back(Good("goods_" + std::to_string(i), "20-60"));
  GlobalConfig::PaoShangEventConfig.push_back([] {
    PaoShangEventData e;
    e.id = "crash_event";
    e.condition = "level:1-100";
    e.probability = 1.f;
    return e;
  }());
}

// ---- The scripted game -------------------------------------------------------

void BuyVein() { LingMaiRules::Buy(kVein); }

void StartTrip() {
  YunYouTime& trip = DC::YunYouRecords[0];
  if (trip.running || !DC::CanAfford(C("xianyuanshi", kTripPrice))) return;
  DC::Spend(C("xianyuanshi", kTripPrice), PopupType::YunYou);
  trip.running = true;
  trip.roundsLeft = kTripRounds;
  trip.secondsLeft = 10;
  DC::Save("crash.trips", DC::Load("crash.trips", 0) + 1);
}

void EnterRealm() {
  MiJingTime& realm = DC::MiJingRecords[0];
  if (realm.tickets <= 0 || !DC::CanAfford(C("danhuo", 1))) return;
  DC::Spend(C("danhuo", 1), PopupType::Mijing);
  --realm.tickets;
  ++DC::Player.mijingCount;
}

void TradeStep(int step) {
  PaoShangInfo& run = DC::PaoShang;
  const Currency permit(std::string(Ids::kTradePermit), Number(1));
  if (!run.isStart) {
    if (!DC::CanAfford(permit)) return;
    DC::Spend(permit, PopupType::Paoshang);
    PaoShangRun::StartRun(run);
    DC::Save("crash.runs", DC::Load("crash.runs", 0) + 1);
    return;
  }
  if (run.currentYear <= 0) {
    PaoShangRun::End(run);
    DC::Add(permit, PopupType::Paoshang);
    DC::Save("crash.ends", DC::Load("crash.ends", 0) + 1);
    return;
  }
  switch (step % 3) {
    case 0: {
      const paoShangItem& item = run.items.front();
      const std::int32_t count = std::min(5, run.qkdCount - run.useQkdCount);
      if (count > 0 && run.yuanbao >= item.price * count)
        PaoShangRun::Buy(run, std::make_shared<paoShangGeted>(item, count));
      break;
    }
    case 1:
      if (!run.geteds.empty()) {
        const paoShangLot lot = run.geteds.front();
        for (const paoShangItem& entry : run.items)
          if (entry.id == lot->item.id) {
            PaoShangRun::Sell(run, lot, entry, step % 2 == 0 ? 2 : lot->count);
            break;
          }
      }
      break;
    default:
      PaoShangRun::NextYear(run);
  }
}

// The frame's number is kept in the player record, so frames that change
// nothing but records are told apart on file too.
void Frame(int f) {
  DC::Player.currentPlotStep = f;
  if (f == 0) {
    DC::SetAmount(C("lingshi", kStock));
    DC::SetAmount(C("xianyuanshi", kStock));
    DC::SetAmount(C("danhuo", kStock));
    DC::LiLianRecords[0].autoCount = 1;
  } else if (f % 4 == 1) {
    // A record-only frame: a tutorial step and a trade-run area choice.
    DC::PaoShang.areaIndex = f % 5;
  } else {
    DC::Add(C("exp", 1), PopupType::GameUI);
    ++DC::Player.xiulianClickCount;
    if (f % 6 == 0) GameTick::OneSecond();
    if (f % 7 == 0) BuyVein();
    if (f % 11 == 0) StartTrip();
    if (f % 13 == 0) EnterRealm();
    if (f % 3 == 0) TradeStep(f / 3);
  }
  DC::EndFrame();
  if (f % 60 == 59) WallClock::Advance(1);
}

void BeginGame(const std::filesystem::path& file) {
  DC::Reset();
  WallClock::UseFixed(kStartTime, 0);
  GameRandom::Seed(kSeed);
  DC::OpenSave(file);
  DC::LoadAll();
}

// Every saved value, in key order, as one hash.
std::size_t Fingerprint(RawSave& raw, int& rows) {
  std::string all;
  rows = 0;
  for (int offset = 0;; ++offset) {
    const auto row = raw.Text("SELECT key || char(31) || kind || char(31) || ifnull(value, '<null>') "
                              "FROM entries ORDER BY key LIMIT 1 OFFSET " + std::to_string(offset));
    if (!row) break;
    all += *row;
    all += '\x1e';
    ++rows;
  }
  return std::hash<std::string>{}(all);
}

// The bookkeeping that must hold in any saved state of the script.
void CheckBookkeeping(int frame) {
  SCOPED_TRACE("saved after frame " + std::to_string(frame));
  auto balance = [](std::string_view id) { return DC::GetAmount(id).rawValue; };
  const std::int32_t veins = DC::Load(kVeinLevel, 0);
  const std::int32_t trips = DC::Load("crash.trips", 0);
  const std::int32_t runs = DC::Load("crash.runs", 0);
  const std::int32_t ends = DC::Load("crash.ends", 0);
  const bool veinOwned = DC::IsObtained(kVein.id);
  if (frame < 0) {
    EXPECT_EQ(balance("lingshi"), 300);
    EXPECT_EQ(veins + trips + runs + ends, 0);
    EXPECT_FALSE(veinOwned);
    return;
  }
  // Each vein level is paid, and each payment bought its level and income.
  EXPECT_EQ(balance("lingshi"), kStock - PaidForVein(kVein, veinOwned, veins));
  EXPECT_EQ(DC::Player.lingmaiSecondAddExp.rawValue,
            veinOwned ? kVein.incomeBase.count.rawValue + kVein.incomeAdd.count.rawValue * veins : 0);

  // Each trip is paid, and each round of it paid exactly once.
  EXPECT_EQ(balance("xianyuanshi"), kStock - kTripPrice * trips);
  const YunYouTime& trip = DC::YunYouRecords[0];
  std::int64_t rounds = 0;
  if (trips > 0) rounds = kTripRounds * (trips - 1) + (trip.running ? kTripRounds - trip.roundsLeft : kTripRounds);
  EXPECT_EQ(balance("xianlu"), kRoundReward * rounds);
  if (trips == 0) {
    EXPECT_FALSE(trip.running);
  }

  // One damage a tick, a kill every third tick, each paid once.
  const std::int64_t ticks = DC::GameClock.rawValue;
  EXPECT_EQ(balance("lushi"), kKillReward * (ticks / kEnemyHp));
  EXPECT_EQ(DC::LiLianRecords[0].enemyHp.rawValue, kEnemyHp - ticks % kEnemyHp);

  EXPECT_EQ(balance("danhuo"), kStock - DC::Player.mijingCount);
  EXPECT_GE(balance("exp"), DC::Player.xiulianClickCount);

  // A permit per run started, one back per run ended; the cargo adds up.
  const PaoShangInfo& run = DC::PaoShang;
  EXPECT_EQ(balance(Ids::kTradePermit), 1 - runs + ends);
  EXPECT_EQ(run.isStart, runs > ends);
  std::int32_t carried = 0;
  for (const paoShangLot& lot : run.geteds) carried += lot->count;
  EXPECT_EQ(run.useQkdCount, carried);
}

class CrashTest : public StateTest {};

TEST_F(CrashTest, AKillAtAnyMomentLeavesAWholeFrame) {
  const auto begin = std::chrono::steady_clock::now();
  SetUpTables();

  // The same script in this process: the save after every frame, and how
  // long the frames themselves take (the kills are spread over that time).
  std::vector<std::size_t> expected;
  std::chrono::nanoseconds playTime{0};
  {
    const auto file = dir_ / "replay.db";
    BeginGame(file);
    RawSave raw(file);
    for (int f = 0; f < kFrames; ++f) {
      const auto t0 = std::chrono::steady_clock::now();
      Frame(f);
      playTime += std::chrono::steady_clock::now() - t0;
      int rows = 0;
      expected.push_back(Fingerprint(raw, rows));
    }
    DC::Reset();
  }
  int rows = 0;

  std::random_device entropy;
  const unsigned seed = entropy();
  SCOPED_TRACE("kill moments seed " + std::to_string(seed));
  std::mt19937 moments(seed);
  // A kill frame, with one in twenty before the first frame ends; the moment
  // within the frame anywhere in twice its mean time.
  std::uniform_int_distribution<int> target(-kFrames / 20, kFrames - 1);
  const double frameMicros = std::chrono::duration<double, std::micro>(playTime).count() / kFrames;
  std::uniform_real_distribution<double> within(0, 2 * frameMicros);

  // The frame the child is in, shared with it.
  auto* progress = static_cast<std::atomic<int>*>(
      mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(progress, MAP_FAILED);

  std::vector<int> framesReached;
  for (int round = 0; round < kKills; ++round) {
    SCOPED_TRACE("kill " + std::to_string(round));
    const auto file = dir_ / ("kill-" + std::to_string(round)) / "save.db";
    std::filesystem::create_directories(file.parent_path());
    progress->store(-2);

    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      try {
        engine::Log::SetEcho(false);
        BeginGame(file);
        for (int f = 0; f < kFrames; ++f) {
          progress->store(f);
          Frame(f);
        }
        progress->store(kFrames);
      } catch (...) {
        _exit(3);
      }
      _exit(0);
    }
    const int killFrame = std::max(target(moments), -1);
    while (progress->load() < killFrame) std::this_thread::sleep_for(std::chrono::microseconds(5));
    if (killFrame >= 0) std::this_thread::sleep_for(std::chrono::duration<double, std::micro>(within(moments)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;

    // The raw look comes before the game opens the file.
    std::size_t saved = 0;
    {
      RawSave raw(file);
      saved = Fingerprint(raw, rows);
    }
    DC::Reset();
    DC::OpenSave(file);
    EXPECT_FALSE(DC::TakeStartupNotice().has_value()) << "the save did not open cleanly";
    DC::LoadAll();
    const int frame = rows == 0 ? -1 : DC::Player.currentPlotStep;
    framesReached.push_back(frame);
    if (frame >= 0) {
      ASSERT_LT(frame, kFrames);
      EXPECT_EQ(saved, expected[static_cast<std::size_t>(frame)]) << "not the state after frame " << frame;
    }
    CheckBookkeeping(frame);
    DC::Reset();
    std::filesystem::remove_all(file.parent_path());
  }
  munmap(progress, sizeof(std::atomic<int>));

  // The kills really landed all over the game, and few before the first
  // commit.
  std::sort(framesReached.begin(), framesReached.end());
  EXPECT_LE(std::count(framesReached.begin(), framesReached.end(), -1), kKills / 10);
  EXPECT_LT(framesReached[kKills / 4], kFrames / 2);
  EXPECT_GT(framesReached[kKills * 3 / 4], kFrames / 2);
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  RecordProperty("frames_reached_median", framesReached[kKills / 2]);
  std::printf("crash test: %d kills in %.1f s, frames reached %d..%d (median %d), replay frames took %.0f ms\n",
              kKills, seconds, framesReached.front(), framesReached.back(), framesReached[kKills / 2],
              std::chrono::duration<double, std::milli>(playTime).count());
}

}  // namespace
}  // namespace tolve::test
