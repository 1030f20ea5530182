/*
 * Gives each test a small, known set of global tables and a started game on top of them. SetUp
 * first copies four tables aside, then overwrites them and starts the game; TearDown moves the
 * copies back. The quest and duel tables are left empty for tests to fill with rows from the two
 * builder functions. The helpers read and write the same global DataController state that the
 * rules use, so a test can set up a situation and check its outcome directly.
 */
#pragma once
// The game state of state_fixture.h with the settings and small tables that
// the main screen's rules read: tap and break-through settings, a realm
// ladder, story rows, a main quest and a duel ladder. The tables the state
// fixture does not clear are put back as they were after each test.

#include <string>
#include <utility>
#include <vector>

#include "core/GameIds.h"
#include "tests/core/state_fixture.h"

namespace tolve::test {

inline ChallengeData Opponent(std::string id, std::int64_t hp, std::int64_t attack, std::int64_t reward,
                              float delay = 1.0f) {
  ChallengeData row;
  row.id = std::move(id);
  // The name is copied from row.id because the parameter id has already been moved from.
  row.name = row.id;
  row.hp = Number(hp);
  row.attack = Number(attack);
  row.clickDelay = delay;
  row.reward = C("lingshi", reward);
  return row;
}

inline ZhuXianData Quest(std::string id, std::string type, std::string target, std::int64_t stones) {
  ZhuXianData row;
  row.id = std::move(id);
  row.name = row.id;
  row.item = ZhuXianItem(std::move(type), std::move(target));
  row.reward = C("lingshi", stones);
  return row;
}

class MainRulesTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // The copies must be taken before anything below overwrites the tables, and their order here
    // must match the members of Tables.
    saved_ = {GlobalConfig::LevelConfig, GlobalConfig::JuQingConfig, GlobalConfig::ZhuXianConfig,
              GlobalConfig::ChallengeConfig};
    // The assignment replaces the whole table, so a key that is not listed here is absent during
    // the test.
    GlobalConfig::Configuration = {
        {std::string(ConfigKeys::kClickExpBase), 20},       {std::string(ConfigKeys::kClickExpStep), 2},
        {std::string(ConfigKeys::kUpgradeLingshiBase), 50}, {std::string(ConfigKeys::kUpgradeLingshiStep), 30},
        {std::string(ConfigKeys::kUpgradeExpBase), 100},    {std::string(ConfigKeys::kUpgradeExpStep), 10},
        {std::string(ConfigKeys::kAutoClickSeconds), 300},  {std::string(ConfigKeys::kMaxClickMultiplier), 3},
        {std::string(ConfigKeys::kDropExpFactor), 30},      {std::string(ConfigKeys::kDropLingshiBase), 100},
        {std::string(ConfigKeys::kDropLingshiStep), 50},    {std::string(ConfigKeys::kDropInterval), 90},
    };
    GlobalConfig::LevelConfig = {{1, "Early", 0}, {4, "Middle", 0}, {10, "Peak", 1}};
    GlobalConfig::JuQingConfig.clear();
    // Row i has the id "plot" followed by i, for 0 to 5, so a plot number is also the index of its
    // row. Each row has a single line of dialog.
    for (int plot = 0; plot <= 5; ++plot) {
      JuQingData row;
      row.id = "plot" + std::to_string(plot);
      row.dialogs = {"line of plot " + std::to_string(plot)};
      GlobalConfig::JuQingConfig.push_back(row);
    }
    GlobalConfig::ZhuXianConfig.clear();
    GlobalConfig::ChallengeConfig.clear();
    // This comes last so that the game starts with the tables already in place.
    Start();
  }

  // Moving out of saved_ is fine because GoogleTest creates a new fixture object for each test.
  void TearDown() override {
    GlobalConfig::LevelConfig = std::move(saved_.levels);
    GlobalConfig::JuQingConfig = std::move(saved_.story);
    GlobalConfig::ZhuXianConfig = std::move(saved_.quest);
    GlobalConfig::ChallengeConfig = std::move(saved_.duels);
    StateTest::TearDown();
  }

  std::int64_t Balance(std::string_view id) { return DataController::GetAmount(id).rawValue; }
  void SetBalance(std::string id, std::int64_t amount) { DataController::SetAmount(C(std::move(id), amount)); }
  // Writes the position straight into the player record, without going through any story rule.
  void SetPlot(std::int32_t plot, std::int32_t step) {
    DataController::Player.currentPlot = plot;
    DataController::Player.currentPlotStep = step;
  }
  // A pair lets a test compare plot and step in one expectation.
  std::pair<std::int32_t, std::int32_t> Plot() const {
    return {DataController::Player.currentPlot, DataController::Player.currentPlotStep};
  }

 private:
  struct Tables {
    std::vector<LevelData> levels;
    std::vector<JuQingData> story;
    std::vector<ZhuXianData> quest;
    std::vector<ChallengeData> duels;
  } saved_;
};

}  // namespace tolve::test
