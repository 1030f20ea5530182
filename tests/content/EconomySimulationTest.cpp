// Two hours of play by a scripted player on a fresh save, with the shipped
// tables: the realm ladder must keep moving.

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <unistd.h>

#include "core/GameIds.h"
#include "core/state/DataController.h"
#include "core/state/GameRandom.h"
#include "core/state/WallClock.h"
#include "tests/content/ScriptedPlayer.h"
#include "tests/content/ShippedContent.h"

namespace TOLVE::ContentTest {
namespace {

using DC = DataController;

class EconomySimulation : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadShippedTables();
    DC::Reset();
    WallClock::UseFixed(1798000000, 0);
    GameRandom::Seed(6);
    dir_ = std::filesystem::path(ScratchDir()) / ("economy-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    DC::OpenSave(dir_ / "save.db");
    DC::LoadAll();
  }
  void TearDown() override {
    DC::Reset();
    WallClock::UseSystem();
    GameRandom::Reseed();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  std::filesystem::path dir_;
};

struct RunResult {
  std::int64_t level = 0;
  int realmsEntered = 0;    // LevelConfig rows reached after the first
  int longestWait = 0;      // seconds without a break-through
  std::string timeline;     // when each realm was reached
};

RunResult Play(ScriptedPlayer& player, int seconds) {
  RunResult result;
  int lastBreakThrough = 0;
  for (int t = 1; t <= seconds; ++t) {
    const auto reached = player.PlaySecond();
    WallClock::Advance(1);
    if (reached.empty()) continue;
    result.longestWait = std::max(result.longestWait, t - lastBreakThrough);
    lastBreakThrough = t;
    for (std::int64_t level : reached) {
      for (const auto& realm : GlobalConfig::LevelConfig) {
        if (realm.level != level) continue;
        ++result.realmsEntered;
        result.timeline += "  " + realm.name + " (level " + std::to_string(level) + ") at " +
                           std::to_string(t / 60) + " min\n";
      }
    }
  }
  result.longestWait = std::max(result.longestWait, seconds - lastBreakThrough);
  result.level = player.Level();
  return result;
}

TEST_F(EconomySimulation, TwoHoursOfTappingKeepTheRealmLadderMoving) {
  ScriptedPlayer player(3);
  const RunResult run = Play(player, 2 * 60 * 60);
  std::cout << "After two hours: level " << run.level << ", " << run.realmsEntered << " realms entered, longest wait "
            << run.longestWait << " s, " << player.Purchases() << " purchases, " << player.TrainingTaps()
            << " training taps\n"
            << run.timeline;
  EXPECT_GE(run.realmsEntered, 10);
  EXPECT_LE(run.longestWait, 10 * 60) << "a stall of more than ten minutes";
  // Nothing was ever paid without the balance to pay it.
  for (const auto& c : Ids::kCurrencies) {
    EXPECT_GE(DC::GetAmount(c.id).rawValue, 0) << c.id;
  }
}

}  // namespace
}  // namespace TOLVE::ContentTest
