// The break-through screen (nine strikes, a tap from the third on, the
// completion once) and the realm-reached screen (its callback before the
// closing animation).

#include <gtest/gtest.h>

#include "core/controllers/ScreenNames.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/breakthrough/LevelUpSuccessUI.h"
#include "screens/breakthrough/LevelUpUI.h"
#include "tests/screens/FirstHourFixture.h"

namespace tolve::test {
namespace {

// The tests open a screen through the controller, move time on with Seconds and watch what the
// completion callback leaves behind. SetUp has the game running before a screen is asked for.
class BreakthroughTest : public FirstHourTest {
 protected:
  void SetUp() override {
    FirstHourTest::SetUp();
    SaveAndStart(ReturningPlayer());
  }
  // The completion adds to a counter, not a flag, so a second run would show as 2.
  LevelUpUI* ShowLevelUp() {
    Controller().ShowLevelUp([this] { ++done_; });
    return Panel<LevelUpUI>(Screens::kLevelUpUI);
  }
  int done_ = 0;
};

// The waits end 0.05 s past a strike to keep clear of the boundary: 1.05 s is one strike, 8.05 s
// eight, 9.05 s all nine.
TEST_F(BreakthroughTest, NineStrikesOneASecondThenItFinishesOnItsOwn) {
  LevelUpUI* screen = ShowLevelUp();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->StrikesLeft(), 9);
  Seconds(1.05);
  EXPECT_EQ(screen->StrikesLeft(), 8);
  EXPECT_EQ(screen->levelupContent->ChildCount(), 1u);
  Seconds(7.0);
  EXPECT_EQ(screen->StrikesLeft(), 1);
  EXPECT_EQ(done_, 0);
  EXPECT_TRUE(screen->IsOpen());
  Seconds(1.0);
  EXPECT_EQ(screen->StrikesLeft(), 0);
  EXPECT_EQ(done_, 1);
  EXPECT_TRUE(screen->IsClosing());
  Seconds(0.6);
  EXPECT_EQ(Panel<LevelUpUI>(Screens::kLevelUpUI), nullptr);
  EXPECT_EQ(done_, 1);
}

// The taps fall at 0.5 s and 2.5 s, with none and two strikes down, and are ignored. At 3.1 s the
// third has fallen, the tip appears and a tap finishes with six strikes still to come.
TEST_F(BreakthroughTest, ATapBeforeTheThirdStrikeDoesNothingAndAfterItFinishesAtOnce) {
  LevelUpUI* screen = ShowLevelUp();
  EXPECT_FALSE(screen->tipTxt->Owner()->ActiveSelf());
  Seconds(0.5);
  TouchScreen();
  Seconds(2.0);
  TouchScreen();
  EXPECT_EQ(done_, 0);
  EXPECT_EQ(screen->StrikesLeft(), 7);
  Seconds(0.6);  // the third strike
  EXPECT_TRUE(screen->tipTxt->Owner()->ActiveSelf());
  TouchScreen();
  EXPECT_EQ(done_, 1);
  EXPECT_TRUE(screen->IsClosing());
  TouchScreen();
  EXPECT_EQ(done_, 1);
}

// At 8.7 s eight strikes have fallen. The tap completes the screen and the ninth comes due at
// about 9 s, while it is still closing, so it must not complete a second time.
TEST_F(BreakthroughTest, ATapJustBeforeTheNinthStrikeRunsTheCompletionOnce) {
  LevelUpUI* screen = ShowLevelUp();
  Seconds(8.7);
  ASSERT_EQ(screen->StrikesLeft(), 1);
  TouchScreen();
  EXPECT_EQ(done_, 1);
  // The closed screen still waits for its destruction when the last strike
  // falls.
  Seconds(0.3);
  EXPECT_EQ(done_, 1);
  Seconds(0.5);
  EXPECT_EQ(Panel<LevelUpUI>(Screens::kLevelUpUI), nullptr);
  EXPECT_EQ(done_, 1);
}

// The callback records the animator's state as it runs; "Open" there and "Close" right after the
// click prove the order.
TEST_F(BreakthroughTest, TheRealmReachedScreenNamesTheRealmAndCallsBackBeforeItsClosingAnimation) {
  std::string stateAtCallback;
  Controller().ShowLevelUpSuccess("Lianqi Middle", [&] {
    auto* panel = Panel<LevelUpSuccessUI>(Screens::kLevelUpSuccessUI);
    stateAtCallback = std::string(panel->GetComponent<engine::Animator>()->CurrentState());
  });
  auto* screen = Panel<LevelUpSuccessUI>(Screens::kLevelUpSuccessUI);
  ASSERT_NE(screen, nullptr);
  EXPECT_NE(screen->levelText->GetText().find("Lianqi Middle"), std::string::npos);
  Seconds(0.5);
  screen->closeButton->Click();
  EXPECT_EQ(stateAtCallback, "Open");
  EXPECT_EQ(screen->GetComponent<engine::Animator>()->CurrentState(), "Close");
  // A second close runs nothing more.
  stateAtCallback.clear();
  // The callback would fill the cleared string again if it ran twice.
  screen->Close();
  EXPECT_TRUE(stateAtCallback.empty());
}

}  // namespace
}  // namespace tolve::test
