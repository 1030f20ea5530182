// The first two hours of a fresh save, played headless by a scripted player
// through the game's own rules with the shipped tables, seeded: the tutorial
// first, then tapping, breaking through and buying the cheapest useful
// thing. The run writes a report of what was bought when (economy-run.txt in
// the test output folder) and checks that the player is never left waiting
// more than ten minutes for the next purchase or break-through.

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "core/GameIds.h"
#include "core/config/GlobalConfig.h"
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

// What the player did in one minute of play: the realm levels reached, the
// purchases by item (levels of one item together) and the rewards taken.
struct Minute {
  std::vector<std::string> tutorial;
  std::int64_t fromLevel = 0;
  std::int64_t toLevel = 0;
  std::vector<std::pair<std::string, int>> bought;  // item, times, in order of the first purchase
  std::vector<std::string> rewards;
};

std::string ItemOf(const std::string& what) { return what.substr(0, what.find(" to level ")); }

std::string Report(const ScriptedPlayer& player, const Wait& wait, const Wait& realmWait) {
  std::ostringstream out;
  int purchases = 0;
  int breakThroughs = 0;
  std::map<int, Minute> minutes;
  for (const PlayEvent& e : player.Events()) {
    Minute& m = minutes[e.second / 60];
    switch (e.kind) {
      case PlayEvent::Kind::Tutorial:
        m.tutorial.push_back(e.what);
        break;
      case PlayEvent::Kind::BreakThrough:
        ++breakThroughs;
        if (m.fromLevel == 0) m.fromLevel = std::stoll(e.what.substr(6)) - 1;
        m.toLevel = std::stoll(e.what.substr(6));
        m.rewards.push_back("reached " + e.what);
        break;
      case PlayEvent::Kind::Purchase: {
        ++purchases;
        const std::string item = ItemOf(e.what);
        auto it = std::find_if(m.bought.begin(), m.bought.end(), [&](const auto& b) { return b.first == item; });
        if (it == m.bought.end()) {
          m.bought.emplace_back(item, 1);
        } else {
          ++it->second;
        }
        break;
      }
      case PlayEvent::Kind::Reward:
        m.rewards.push_back(e.what + " (" + e.amount.count.ToString() + " " + e.amount.GetDisplayName() + ")");
        break;
    }
  }
  out << "Economy run: " << kRunSeconds / 60 << " minutes, " << kTapsPerSecond << " taps a second, no videos\n"
      << "Reached level " << player.Level() << " with " << breakThroughs << " break-throughs and " << purchases
      << " purchases\n"
      << "Longest wait for a purchase or break-through: " << wait.seconds << " s (" << Clock(wait.from) << " to "
      << Clock(wait.to) << ")\n"
      << "Longest wait between two break-throughs: " << realmWait.seconds << " s (" << Clock(realmWait.from)
      << " to " << Clock(realmWait.to) << ")\n\n";
  for (const auto& [minute, m] : minutes) {
    out << "minute " << minute << ":";
    const char* separator = " ";
    auto item = [&](const std::string& text) {
      out << separator << text;
      separator = "; ";
    };
    for (const std::string& step : m.tutorial) item("tutorial: " + step);
    if (m.toLevel > 0) {
      item("level " + std::to_string(m.fromLevel) + " to " + std::to_string(m.toLevel));
    }
    if (!m.bought.empty()) {
      std::string list = "bought";
      for (std::size_t i = 0; i < m.bought.size(); ++i) {
        list += (i == 0 ? " " : ", ") + m.bought[i].first;
        if (m.bought[i].second > 1) list += " x" + std::to_string(m.bought[i].second);
      }
      item(list);
    }
    for (const std::string& reward : m.rewards) {
      if (reward.rfind("reached ", 0) == 0) continue;  // the levels say it
      item(reward);
    }
    out << "\n";
  }
  return out.str();
}

TEST_F(EconomySimulation, TheFirstTwoHoursNeverWaitTenMinutesForTheNextStep) {
  ScriptedPlayer player(kTapsPerSecond);
  AllOffers(player);
  for (int t = 0; t < kRunSeconds; ++t) {
    player.PlaySecond();
    WallClock::Advance(1);
  }
  const Wait wait = LongestWait(player.Events(), kRunSeconds, true);
  const std::string report = Report(player, wait, LongestWait(player.Events(), kRunSeconds, false));
  std::ofstream(std::filesystem::path(ScratchDir()) / "economy-run.txt") << report;
  std::cout << report.substr(0, report.find("\n\n")) << "\n";

  EXPECT_TRUE(TutorialRules::Over()) << "the tutorial's path is played to its end";
  int realmsEntered = 0;
  for (const LevelData& realm : GlobalConfig::LevelConfig) realmsEntered += realm.level > 1 && realm.level <= player.Level();
  EXPECT_GE(realmsEntered, 10) << "the realm ladder keeps moving";
  EXPECT_LE(wait.seconds, kLongestAllowedWait) << "a wait of " << wait.seconds << " s from " << Clock(wait.from);
  // Nothing was ever paid without the balance to pay it.
  for (const auto& c : Ids::kCurrencies) {
    EXPECT_GE(DC::GetAmount(c.id).rawValue, 0) << c.id;
  }
}

}  // namespace
}  // namespace TOLVE::ContentTest
