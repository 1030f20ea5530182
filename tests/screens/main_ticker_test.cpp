// The main screen's once-a-second ticker: the flying treasure's interval,
// flight and catch, and the auto-click timer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/GlobalConfig.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/screens/main_fixture.h"

namespace tolve::test {
namespace {

class TickerTest : public MainScreenTest {
 protected:
  // Opens the main screen again with the flying-treasure interval given
  // (the screen reads it when it is made). Frames of 1/16 s keep the
  // seconds exact.
  void Reopen(std::int32_t dropInterval) {
    GlobalConfig::Configuration[std::string(ConfigKeys::kDropInterval)] = dropInterval;
    engine::Destroy(ui_->Owner());
    H().StepFrames(1);
    H().Runner().SetFrameSeconds(1.0 / 16.0);
    Controller().OpenGameUI();
    ui_ = H().Component<GameUI>(kMainPath);
    ASSERT_NE(ui_, nullptr);
    ASSERT_EQ(ui_->DropInterval(), dropInterval);
  }
  // Seconds since the screen was made.
  void At(double seconds) {
    H().StepFrames(static_cast<int>((seconds - elapsed_) * 16));
    elapsed_ = seconds;
  }
  bool Flying() { return Active("DropTreasure"); }
  double elapsed_ = 0;
};

TEST_F(TickerTest, ATreasureFliesAfterTheIntervalAndTheNextAfterItHasGone) {
  Start();
  Reopen(3);
  const std::vector<engine::Vec3> path = Ui().DropPath();
  ASSERT_EQ(path.size(), 5u);
  // The first treasure starts on the 4th tick, 4 s after the screen opened.
  At(3.5);
  EXPECT_FALSE(Flying());
  EXPECT_EQ(Ui().DropCounter(), 3);
  At(4.03);
  ASSERT_TRUE(Flying());
  EXPECT_TRUE(Ui().DropShowing());
  const engine::Vec3 start = Node("DropTreasure")->GetTransform().WorldPosition();
  EXPECT_NEAR(start.x, path.front().x, 40);
  EXPECT_NEAR(start.y, path.front().y, 40);
  // It crosses the screen in 20 s; the count stands still meanwhile.
  At(14);
  EXPECT_EQ(Ui().DropCounter(), 0);
  const engine::Vec3 middle = Node("DropTreasure")->GetTransform().WorldPosition();
  EXPECT_GT(middle.x, path[1].x);
  EXPECT_LT(middle.x, path[3].x);
  At(23.5);
  EXPECT_TRUE(Flying());
  At(24.5);
  EXPECT_FALSE(Flying()) << "an uncaught treasure is simply gone";
  EXPECT_FALSE(Ui().DropShowing());
  // The count starts again: the next one comes on the 4th tick after.
  At(27.5);
  EXPECT_FALSE(Flying());
  At(28.5);
  EXPECT_TRUE(Flying());
}

TEST_F(TickerTest, ACaughtTreasureOpensTheOfferAndStops) {
  Start();
  Reopen(0);  // no interval: one starts on the first tick
  At(1.5);
  ASSERT_TRUE(Flying());
  At(6);
  ASSERT_TRUE(TapMain("DropTreasure"));
  EXPECT_EQ(StandInFeaturePanel::opened, std::vector<std::string>{"DropMoneyUI"});
  EXPECT_FALSE(Flying());
  EXPECT_FALSE(Ui().DropShowing());
  const engine::Vec3 where = Node("DropTreasure")->GetTransform().WorldPosition();
  elapsed_ += 1.0 / 16.0;
  At(6.5);
  EXPECT_EQ(Node("DropTreasure")->GetTransform().WorldPosition(), where) << "its flight was stopped";
  // With no interval the next starts on the next tick.
  At(7.5);
  EXPECT_TRUE(Flying());
}

TEST_F(TickerTest, TheAutoClickTimerShowsTheTimeLeftOfTheGrant) {
  player_.autoClickTime = 125;
  Start();
  engine::SceneObject* timer = Node("Pages/MainPage/AutoClick/AutoClickTimer");
  engine::SceneObject* mask = Node("Pages/MainPage/AutoClick/AutoClickMask");
  ASSERT_FALSE(timer->ActiveSelf());
  // The main loop counts the time down on its own tick; the timer shows the
  // value it finds on the screen's tick.
  int frames = 0;
  while (!timer->ActiveSelf() && frames++ < 120) H().StepFrames(1);
  ASSERT_TRUE(timer->ActiveSelf());
  EXPECT_TRUE(mask->ActiveSelf());
  const std::int32_t t = DataController::Player.autoClickTime;
  EXPECT_TRUE(t == 125 || t == 124) << t;
  EXPECT_EQ(timer->GetComponent<engine::Text>()->GetText(), GameUI::AutoClickTimerText(t));
  EXPECT_FLOAT_EQ(mask->GetComponent<engine::Image>()->FillAmount(), static_cast<float>(t) / 300.0f);
  EXPECT_FLOAT_EQ(125.0f / 300.0f, 0.41666666f);

  // More time than one grant: the timer is left as it was.
  const std::string shown = timer->GetComponent<engine::Text>()->GetText();
  DataController::Player.autoClickTime = 1000;
  H().AdvanceSeconds(1.1);
  EXPECT_TRUE(timer->ActiveSelf());
  EXPECT_EQ(timer->GetComponent<engine::Text>()->GetText(), shown);

  // None left: both go.
  DataController::Player.autoClickTime = 0;
  H().AdvanceSeconds(1.1);
  EXPECT_FALSE(timer->ActiveSelf());
  EXPECT_FALSE(mask->ActiveSelf());
}

}  // namespace
}  // namespace tolve::test
