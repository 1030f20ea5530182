// The tap zone and the main click: the experience of a tap, the click cue,
// one click per press however many fingers, the duel tag, auto-clicks of
// the main loop, the idle hint and the tutorial's five taps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "screens/main/ImageClickDetector.h"
#include "tests/screens/main_fixture.h"

namespace tolve::test {
namespace {

class TapTest : public MainScreenTest {
 protected:
  void Listen() {
    clicks_.Add(DataController::MainClicked, [this] { ++mainClicks; });
    clicks_.Add(DataController::ChallengeTapped, [this] { ++duelTaps; });
  }
  engine::Vec2 Zone() { return H().ScreenCenterOf(kTapZonePath); }
  int mainClicks = 0;
  int duelTaps = 0;
  engine::Subscriptions clicks_;
};

TEST_F(TapTest, ATapAddsTheClickExperiencePlaysTheClickCueAndCounts) {
  player_.doubleMoneyLevel = 2;
  SetBalance(Ids::kExp, 1000);
  Start();
  const Number perClick = DataController::GetClickExp() * 2;
  const std::size_t noticesBefore = Controller().QueuedNoticeCount();

  TapZone();
  EXPECT_EQ(DataController::GetAmount(Ids::kExp), Number(1000) + perClick);
  EXPECT_EQ(Text("TopBar/Balances/Exp"), (Number(1000) + perClick).ToString());
  EXPECT_EQ(Played(SfxType::click), 1);
  EXPECT_EQ(DataController::Player.xiulianClickCount, 1);
  EXPECT_EQ(Controller().QueuedNoticeCount(), noticesBefore + 1) << "one floating notice of the gain";

  // On another page the tap zone is gone; a main click from elsewhere (the
  // main loop's auto-click) still pays, but makes no sound.
  ASSERT_TRUE(TapMain("TabBar/tab_lilian"));
  EXPECT_EQ(DataController::CurrentPopup, PopupType::LiLian);
  DataController::MainClicked.Raise();
  EXPECT_EQ(DataController::GetAmount(Ids::kExp), Number(1000) + perClick * 2);
  EXPECT_EQ(Played(SfxType::click), 1);
  EXPECT_EQ(DataController::Player.xiulianClickCount, 2);
}

TEST_F(TapTest, OnlyTheFirstFingerOfAPressClicks) {
  Start();
  Listen();
  const engine::Vec2 at = Zone();
  struct Step {
    bool down;
    int pointer;
    int clicksAfter;
  };
  const std::vector<Step> steps{
      {true, 1, 1},   // one finger: a click
      {true, 2, 1},   // a second finger while the first is down: none
      {false, 1, 1},  // the first leaves, the second stays
      {true, 1, 1},   // the first comes back: still none
      {false, 1, 1}, {false, 2, 1},  // both up
      {true, 3, 2},   // a new press: a click
      {false, 3, 2},
      {false, 7, 2},  // an up of a finger that was never down changes nothing
      {true, 4, 3},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].down) {
      H().PointerDown(at, steps[i].pointer);
    } else {
      H().PointerUp(at, steps[i].pointer);
    }
    H().StepFrames(1);
    EXPECT_EQ(mainClicks, steps[i].clicksAfter) << "after step " << i;
  }
}

TEST_F(TapTest, AZoneHiddenWithAFingerOnItTakesTheNextPress) {
  Start();
  Listen();
  const engine::Vec2 at = Zone();
  H().PointerDown(at, 1);
  H().StepFrames(1);
  ASSERT_EQ(mainClicks, 1);
  // The page changes while the finger is held; its up never reaches the zone.
  ASSERT_TRUE(TapMain("TabBar/tab_yunyou"));
  H().PointerUp(at, 1);
  H().StepFrames(1);
  ASSERT_TRUE(TapMain("TabBar/tab_main"));
  TapZone(2);
  EXPECT_EQ(mainClicks, 2) << "the zone forgot the lost press";
}

TEST_F(TapTest, TheTagSaysWhatATapDoes) {
  Start();
  Listen();
  engine::SceneObject* canvas = H().Find("Canvas");
  struct Case {
    std::string tag;
    int main, duel;
    bool effect;
  };
  for (const Case& c : std::vector<Case>{{std::string(Buttons::kMainTapTag), 1, 0, true},
                                         {std::string(Buttons::kDuelTapTag), 0, 1, false},
                                         {"", 0, 0, false},
                                         {"other", 0, 0, false}}) {
    mainClicks = duelTaps = 0;
    engine::SceneObject* zone = engine::SceneObject::Create("Zone", canvas);
    zone->SetTag(c.tag);
    zone->GetTransform().SetSizeDelta({300, 300});
    zone->AddComponent<engine::Image>();
    zone->AddComponent<ImageClickDetector>();
    H().Tap("Canvas/Zone");
    EXPECT_EQ(mainClicks, c.main) << "tag '" << c.tag << "'";
    EXPECT_EQ(duelTaps, c.duel) << "tag '" << c.tag << "'";
    EXPECT_EQ(zone->ChildCount(), c.effect ? 1u : 0u) << "click effect for tag '" << c.tag << "'";
    engine::Destroy(zone);
    H().StepFrames(1);
  }
}

TEST_F(TapTest, TheClickEffectAppearsAtTheFingerAndGoes) {
  Start();
  const engine::Vec2 at = Zone() + engine::Vec2{60, -40};
  H().TapAt(at);
  engine::SceneObject* zone = H().Find(kTapZonePath);
  engine::SceneObject* splash = zone->FindChild("ClickEffect");
  ASSERT_NE(splash, nullptr);
  const engine::Vec3 where = splash->GetTransform().WorldPosition();
  EXPECT_NEAR(where.x, at.x, 0.5);
  EXPECT_NEAR(where.y, at.y, 0.5);
  engine::Ref<engine::SceneObject> handle(splash);
  H().AdvanceSeconds(0.3);
  EXPECT_FALSE(handle) << "gone 0.2 s after its first frame";
}

TEST_F(TapTest, AutoClickTimeClicksOnceATickUntilItRunsOut) {
  player_.autoClickTime = 3;
  Start();
  Listen();
  const Number before = DataController::GetAmount(Ids::kExp);
  const Number perClick = DataController::GetClickExp();
  const int soundsBefore = Played(SfxType::click);
  // Five ticks of the main loop (51 fixed steps each).
  H().StepFixedSteps(51 * 5 + 2);
  EXPECT_EQ(mainClicks, 3);
  EXPECT_EQ(DataController::GetAmount(Ids::kExp), before + perClick * 3);
  EXPECT_EQ(Text("TopBar/Balances/Exp"), (before + perClick * 3).ToString());
  EXPECT_EQ(DataController::Player.xiulianClickCount, 3);
  EXPECT_EQ(Played(SfxType::click) - soundsBefore, 3) << "the main screen is in front";
  EXPECT_LT(DataController::Player.autoClickTime, 0);
}

TEST_F(TapTest, AfterTheTutorialTheHintShowsFiveSecondsAfterTheLastClick) {
  Start();
  EXPECT_FALSE(Active("Pages/MainPage/ClickTip"));
  H().AdvanceSeconds(6);
  EXPECT_FALSE(Active("Pages/MainPage/ClickTip")) << "no click has armed it yet";

  TapZone();
  H().AdvanceSeconds(4.8);
  EXPECT_FALSE(Active("Pages/MainPage/ClickTip"));
  TapZone();  // a new click starts the wait again
  H().AdvanceSeconds(4.8);
  EXPECT_FALSE(Active("Pages/MainPage/ClickTip"));
  H().AdvanceSeconds(0.4);
  EXPECT_TRUE(Active("Pages/MainPage/ClickTip"));
  TapZone();
  EXPECT_FALSE(Active("Pages/MainPage/ClickTip")) << "the next click hides it";
}

TEST_F(TapTest, WhileAutoClickRunsTheHintNeverShows) {
  player_.autoClickTime = 20;
  Start();
  H().AdvanceSeconds(12);
  EXPECT_FALSE(Active("Pages/MainPage/ClickTip"));
  EXPECT_TRUE(Ui().IdleHintPending());
}

TEST_F(TapTest, BeforeThePlotSixTheHintIsTheTutorialsAndTheFifthTapStartsPlotTwo) {
  player_.currentPlot = 1;
  player_.currentPlotStep = 1;
  Start();
  for (int i = 0; i < 4; ++i) TapZone();
  EXPECT_EQ(DataController::Player.currentPlot, 1);
  EXPECT_FALSE(Ui().IdleHintPending());
  TapZone();
  EXPECT_EQ(DataController::Player.currentPlot, 2);
  EXPECT_EQ(DataController::Player.currentPlotStep, 0);
  for (int i = 0; i < 5; ++i) TapZone();
  EXPECT_EQ(DataController::Player.currentPlot, 2) << "only the count of exactly 5 moves it";
}

}  // namespace
}  // namespace tolve::test
