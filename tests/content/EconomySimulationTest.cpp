// The first two hours of a fresh save, played headless by a scripted player
// through the game's own rules with the shipped tables, seeded: the tutorial
// first, then tapping, breaking through and buying the cheapest useful
// thing. The run writes a report of what was bought when (economy-run.txt in
// the test output folder) and checks that the player is never left waiting
// more than ten minutes for the next purchase or break-through.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "core/GameIds.h"
#include "core/rules/TutorialRules.h"
#include "core/state/DataController.h"
#include "core/state/GameRandom.h"
#include "core/state/WallClock.h"
#include "tests/content/ScriptedPlayer.h"
#include "tests/content/ShippedContent.h"

namespace TOLVE::ContentTest {
namespace {

using DC = DataController;

constexpr int kRunSeconds = 2 * 60 * 60;
constexpr int kLongestAllowedWait = 10 * 60;
constexpr int kTapsPerSecond = 3;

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

std::string Clock(int second) {
  char text[16];
  std::snprintf(text, sizeof text, "%3d:%02d", second / 60, second % 60);
  return text;
}

// The longest stretch without a purchase or a break-through, from the start
// of the run to its end.
struct Wait {
  int seconds = 0;
  int from = 0;
  int to = 0;
};

Wait LongestWait(const std::vector<PlayEvent>& events, int runSeconds, bool purchasesCount) {
  Wait longest;
  int last = 0;
  auto consider = [&](int at) {
    if (at - last > longest.seconds) longest = {at - last, last, at};
    last = at;
  };
  for (const PlayEvent& e : events) {
    if (e.kind == PlayEvent::Kind::BreakThrough || (purchasesCount && e.kind == PlayEvent::Kind::Purchase)) {
      consider(e.second);
    }
  }
  consider(runSeconds);
  return longest;
}

std::string Report(const ScriptedPlayer& player, const Wait& wait, const Wait& realmWait) {
  std::ostringstream out;
  int purchases = 0;
  int breakThroughs = 0;
  for (const PlayEvent& e : player.Events()) {
    purchases += e.kind == PlayEvent::Kind::Purchase;
    breakThroughs += e.kind == PlayEvent::Kind::BreakThrough;
  }
  out << "Economy run: " << kRunSeconds / 60 << " minutes, " << kTapsPerSecond << " taps a second, no videos\n"
      << "Reached level " << player.Level() << " with " << breakThroughs << " break-throughs and " << purchases
      << " purchases\n"
      << "Longest wait for a purchase or break-through: " << wait.seconds << " s (" << Clock(wait.from) << " to "
      << Clock(wait.to) << ")\n"
      << "Longest wait between two break-throughs: " << realmWait.seconds << " s (" << Clock(realmWait.from)
      << " to " << Clock(realmWait.to) << ")\n\n";
  for (const PlayEvent& e : player.Events()) {
    out << Clock(e.second) << "  ";
    switch (e.kind) {
      case PlayEvent::Kind::Tutorial:
        out << "tutorial: " << e.what;
        break;
      case PlayEvent::Kind::BreakThrough:
        out << "break-through to " << e.what;
        break;
      case PlayEvent::Kind::Purchase:
        out << "bought " << e.what << " for " << e.amount.count.ToString() << " " << e.amount.GetDisplayName();
        break;
      case PlayEvent::Kind::Reward:
        out << e.what << ": " << e.amount.count.ToString() << " " << e.amount.GetDisplayName();
        break;
    }
    out << "\n";
  }
  return out.str();
}

TEST_F(EconomySimulation, TheFirstTwoHoursNeverWaitTenMinutesForTheNextStep) {
  ScriptedPlayer player(kTapsPerSecond);
  player.AddOffers(VeinOffers);
  for (int t = 0; t < kRunSeconds; ++t) {
    player.PlaySecond();
    WallClock::Advance(1);
  }
  const Wait wait = LongestWait(player.Events(), kRunSeconds, true);
  const std::string report = Report(player, wait, LongestWait(player.Events(), kRunSeconds, false));
  std::ofstream(std::filesystem::path(ScratchDir()) / "economy-run.txt") << report;
  std::cout << report.substr(0, report.find("\n\n")) << "\n";

  EXPECT_TRUE(TutorialRules::Over()) << "the tutorial's path is played to its end";
  EXPECT_LE(wait.seconds, kLongestAllowedWait) << "a wait of " << wait.seconds << " s from " << Clock(wait.from);
  // Nothing was ever paid without the balance to pay it.
  for (const auto& c : Ids::kCurrencies) {
    EXPECT_GE(DC::GetAmount(c.id).rawValue, 0) << c.id;
  }
}

}  // namespace
}  // namespace TOLVE::ContentTest
