#pragma once
// The game scene with the real screens, filled with the most demanding
// content of the shipped tables (DemandingContent.h), drawn at the window
// sizes a player can have: the default window and the smallest the window
// allows. CheckScreen draws the screen to a PNG, runs the layout check on
// it and fails the test on each finding.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/WindowedApp.h"
#include "tests/layout/ContactSheet.h"
#include "tests/layout/LayoutCheck.h"
#include "tests/layout/DemandingContent.h"
#include "tests/layout/LayoutScreens.h"
#include "tests/screens/tab_pages_fixture.h"

namespace tolve::test {

enum class Window { Default, Smallest };

inline std::pair<int, int> WindowSize(Window w) {
  const engine::WindowConfig config;
  return w == Window::Default ? std::pair{config.width, config.height} : std::pair{config.minWidth, config.minHeight};
}

inline std::string WindowName(Window w) {
  const auto [width, height] = WindowSize(w);
  return std::to_string(width) + "x" + std::to_string(height);
}

class LayoutBase : public FirstHourTest, public ::testing::WithParamInterface<Window> {
 protected:
  std::pair<int, int> ScreenSize() const override { return WindowSize(GetParam()); }
};

class LayoutTest : public TabPageTestBase<LayoutBase> {
 protected:
  void SetUp() override {
    TabPageTestBase<LayoutBase>::SetUp();
    spriteLog_ = engine::Log::AddListener([this](const engine::LogLine& line) {
      if (line.level < engine::LogLevel::Warning) return;
      const std::string& t = line.text;
      if (t.find("sprite") != std::string::npos || t.find("no icon") != std::string::npos) spriteFaults_.push_back(t);
    });
  }
  void TearDown() override {
    engine::Log::RemoveListener(spriteLog_);
    TabPageTestBase<LayoutBase>::TearDown();
    // The contact sheet gathers every screen drawn at the smallest window
    // by any test so far.
    if (GetParam() == Window::Smallest && drewScreens_) UpdateContactSheet(OutputDir() + "/layout/" + WindowName(GetParam()));
  }

  // A returning player at the realm level, with the widest balances and
  // rates, on the main screen once the tables have been made demanding.
  // `adjust` changes the player record before it is saved.
  void StartDemanding(std::int64_t level = 1, std::int32_t plot = 6, std::int32_t step = 0,
                      const std::function<void(PlayerInfo&)>& adjust = {}) {
    SaveWidestBalances();
    SetBalance(Ids::kLevel, level);
    PlayerInfo player = ReturningPlayer(plot, step);
    MakeRatesDemanding(player);
    if (adjust) adjust(player);
    DataController::Save(Ids::kPlayerKey, player);
    BuildGame();
    MakeTablesDemanding();
    harness_->StepFrames(2);
    Seconds(0.6);
  }

  // A new player's first start, with the tables made demanding: the
  // first-run narration opens.
  void StartDemandingFirstRun() {
    BuildGame();
    MakeTablesDemanding();
    harness_->StepFrames(2);
  }

  // Draws the screen to layout/<window>/<name>.png and checks it; the
  // screen must show every template its entry in LayoutScreens() names.
  void CheckScreen(std::string_view name) {
    const LayoutScreen* screen = FindLayoutScreen(name);
    ASSERT_NE(screen, nullptr) << "no layout screen named " << name;
    const std::string file = "layout/" + WindowName(GetParam()) + "/" + std::string(name) + ".png";
    std::filesystem::create_directories((std::filesystem::path(OutputDir()) / file).parent_path());
    EXPECT_FALSE(harness_->RenderPng(file).empty());
    drewScreens_ = true;
    LayoutCheckOptions options;
    if (GetParam() == Window::Default) options.readableMinimum = kReadableTextUnits;
    for (const LayoutFinding& f : CheckLayout(options)) ADD_FAILURE() << name << ": " << Describe(f);
    const std::set<std::string> shown = TemplatesOnScreen();
    for (std::string_view t : screen->templates)
      EXPECT_TRUE(shown.count(std::string(t))) << name << " does not show " << t;
    for (const std::string& fault : spriteFaults_) ADD_FAILURE() << name << ": " << fault;
    spriteFaults_.clear();
  }

  // Scrolls the first list under the object to its bottom (0) or top (1).
  void ScrollList(engine::SceneObject* under, float position) {
    ASSERT_NE(under, nullptr);
    auto* scroll = under->GetComponentInChildren<engine::ScrollView>();
    ASSERT_NE(scroll, nullptr) << under->Path() << " has no list";
    scroll->SetNormalizedPosition(position);
    harness_->StepFrames(2);
  }
  // Checks a panel with a list at its top and, as <name>-end, at its bottom.
  void CheckList(engine::SceneObject* panel, std::string_view name) {
    CheckScreen(name);
    ScrollList(panel, 0);
    CheckScreen(std::string(name) + "-end");
    ScrollList(panel, 1);
  }

  std::vector<std::string> spriteFaults_;
  int spriteLog_ = 0;
  bool drewScreens_ = false;
};

#define LAYOUT_WINDOWS(Suite)                                                                              \
  INSTANTIATE_TEST_SUITE_P(Windows, Suite, ::testing::Values(Window::Default, Window::Smallest),         \
                           [](const auto& info) { return WindowName(info.param); })

}  // namespace tolve::test
