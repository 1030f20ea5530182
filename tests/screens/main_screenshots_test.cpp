// Pictures of the main screen, looked at by people: a new game, the same
// game after 30 taps, and a mid-game with counters in the tens of thousands.
// Each is drawn at the reference size and at half of it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/config/GlobalConfig.h"
#include "tests/screens/main_fixture.h"

namespace tolve::test {
namespace {

class MainScreenPictureTest : public MainScreenTest, public ::testing::WithParamInterface<int> {
 protected:
  int ScreenWidth() const override { return GetParam(); }
  int ScreenHeight() const override { return GetParam() * 16 / 9; }
  std::string File(const std::string& stem) const { return stem + "-" + std::to_string(GetParam()) + ".png"; }
  void Save(const std::string& stem) {
    H().StepFrames(2);
    const std::string path = H().RenderPng(File(stem));
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
  }
};

TEST_P(MainScreenPictureTest, ANewGame) {
  // Where the first-run narration hands over: the first plot, before the
  // player has tapped.
  player_.currentPlot = 1;
  player_.currentPlotStep = 1;
  Start();
  Save("main-new-game");
  EXPECT_EQ(Text("TopBar/Realm/Level"), "Lv 1");
}

TEST_P(MainScreenPictureTest, AfterThirtyTaps) {
  player_.currentPlot = 1;
  player_.currentPlotStep = 1;
  Start();
  for (int i = 0; i < 30; ++i) TapZone();
  Save("main-after-30-taps");
  EXPECT_EQ(DataController::Player.xiulianClickCount, 30);
  EXPECT_EQ(Text("TopBar/Balances/Exp"), "600");
}

TEST_P(MainScreenPictureTest, MidGame) {
  player_.doubleMoneyLevel = 2;
  player_.lingmaiSecondAddExp = Number(3460);
  player_.daoLvSecondAddExp = Number(820);
  player_.autoClickTime = 125;
  player_.gongfaAddClick = 0.35f;
  SetBalance(Ids::kLevel, 31);
  SetBalance(Ids::kExp, 486213);
  SetBalance(Ids::kLingshi, 73950);
  SetBalance(Ids::kXianyuanshi, 12840);
  SetBalance(Ids::kTianfu, 46);
  SetBalance(Ids::kJiyuan, 72);
  SetBalance(Ids::kMeili, 18);
  SetBalance(Ids::kQigan, 88);
  SetBalance(Ids::kLinggen, 55);
  DataController::Save(Ids::kGameClockKey, Number(40 * 60 + 37));
  Start();
  // Four companions in the strip.
  int obtained = 0;
  for (const DaoLvData& row : GlobalConfig::DaoLvConfig) {
    if (obtained++ == 4) break;
    DataController::MarkObtained(row.id, RewardType::daolv);
  }
  DataController::DaoLvChanged.Raise();
  H().AdvanceSeconds(1.2);
  TapZone();
  Save("main-mid-game");
}

INSTANTIATE_TEST_SUITE_P(Sizes, MainScreenPictureTest, ::testing::Values(1080, 540),
                         [](const auto& info) { return std::to_string(info.param); });

}  // namespace
}  // namespace tolve::test
