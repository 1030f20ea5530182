// Escape (and a phone's Back key) on the game scene: it closes the panel in
// front through its own close, as a tap on its X does, one panel a press;
// it leaves alone what must not be left (a running duel, a first win's
// reward, a playing video, a close control under the tutorial's overlay)
// and does nothing on the main screen with nothing open.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/controllers/AdManager.h"
#include "core/controllers/AudioController.h"
#include "engine/audio/MusicChannel.h"
#include "engine/core/InputEvents.h"
#include "engine/services/RewardedVideoService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/bonus/AutoClickUI.h"
#include "screens/main/GameUI.h"
#include "screens/reward/RewardUI.h"
#include "screens/setting/SettingUI.h"
#include "tests/screens/challenge_fixture.h"

namespace tolve::test {
namespace {

class BackKeyTest : public ChallengeTest {
 protected:
  void SetUp() override {
    ChallengeTest::SetUp();
    sfx_ = AudioController::SfxRequested.Add([this](SfxType cue) { closeSounds += cue == SfxType::close; });
  }
  void TearDown() override {
    AudioController::SfxRequested.Remove(sfx_);
    ChallengeTest::TearDown();
  }

  void Press(engine::KeyEvent::Key key = engine::KeyEvent::Key::Escape) {
    engine::InputQueue::Push(engine::KeyEvent{key});
    harness_->StepFrames(1);
  }
  GameUI* Main() { return Panel<GameUI>(Screens::kGameUI); }

  int closeSounds = 0;

 private:
  engine::ListenerId sfx_ = 0;
};

class BackKeyEachKeyTest : public BackKeyTest, public ::testing::WithParamInterface<engine::KeyEvent::Key> {};

TEST_P(BackKeyEachKeyTest, ClosesThePanelInFrontAsItsXDoesAndThenLeavesTheMainScreen) {
  StartAt(2);
  ASSERT_NE(Main(), nullptr);
  const int openBefore = DataController::OpenPopupCount;
  ChallengeListUI* list = Open<ChallengeListUI>(Screens::kChallengeListUI);
  ASSERT_NE(list, nullptr);
  Seconds(0.5);

  Press(GetParam());
  EXPECT_TRUE(list->IsClosing());
  // The X's own close: its sound and the popup-closed event the main screen
  // listens to, once each.
  EXPECT_EQ(closeSounds, 1);
  EXPECT_EQ(popupClosedCount, 1);
  EXPECT_EQ(DataController::OpenPopupCount, openBefore);

  // Nothing is open now but the main screen, which stays.
  Seconds(1.0);
  Press(GetParam());
  Press(GetParam());
  ASSERT_NE(Main(), nullptr);
  EXPECT_TRUE(Main()->IsOpen());
  EXPECT_EQ(popupClosedCount, 1);
  EXPECT_EQ(DataController::OpenPopupCount, openBefore);
}

INSTANTIATE_TEST_SUITE_P(Keys, BackKeyEachKeyTest,
                         ::testing::Values(engine::KeyEvent::Key::Escape, engine::KeyEvent::Key::Back),
                         [](const auto& info) {
                           return std::string(info.param == engine::KeyEvent::Key::Escape ? "Escape" : "Back");
                         });

TEST_F(BackKeyTest, EachPressClosesOnlyThePanelInFront) {
  StartAt(2);
  ChallengeListUI* list = Open<ChallengeListUI>(Screens::kChallengeListUI);
  SettingUI* settings = Open<SettingUI>(Screens::kSettingUI);
  ASSERT_NE(list, nullptr);
  ASSERT_NE(settings, nullptr);
  Seconds(0.5);

  Press();
  EXPECT_TRUE(settings->IsClosing());
  EXPECT_TRUE(list->IsOpen());
  // While the closed panel's overlay fades it still takes taps, and so the
  // key, as a tap on the X beneath would be.
  Press();
  EXPECT_TRUE(list->IsOpen());
  Seconds(0.6);
  Press();
  EXPECT_TRUE(list->IsClosing());
}

TEST_F(BackKeyTest, ADuelClosesBeforeItBeginsAndStaysWhileItRuns) {
  StartAt(2);
  ChallengeUI* waiting = OpenDuel(Opponent(1000));
  ASSERT_NE(waiting, nullptr);
  Seconds(0.5);
  Press();
  EXPECT_TRUE(waiting->IsClosing());
  EXPECT_EQ(popupClosedCount, 1);

  Seconds(1.0);
  ChallengeUI* running = OpenDuel(Opponent(1000));
  ASSERT_NE(running, nullptr);
  running->StartChallenge();
  Seconds(0.5);
  Press();
  EXPECT_TRUE(running->IsOpen());
  EXPECT_TRUE(DataController::ChallengeRunning);
  EXPECT_EQ(popupClosedCount, 1);
}

TEST_F(BackKeyTest, ALostDuelsResultClosesWithItsDuelButAFirstWinWaitsForItsReward) {
  StartAt(2);
  ChallengeUI* won = OpenDuel(Row(2));
  ASSERT_NE(won, nullptr);
  won->StartChallenge();
  won->EndDuel(true);
  Seconds(0.5);
  ChallengeResultUI* reward = Result();
  ASSERT_NE(reward, nullptr);
  Press();
  EXPECT_TRUE(reward->IsOpen());
  EXPECT_TRUE(won->IsOpen());
  EXPECT_EQ(DataController::Player.challengeIndex, 2);

  // Taken, the reward popup closes on the key too, and with it the result
  // and its duel, as a tap would close them.
  reward->normalRewardButton->Click();
  Seconds(0.6);
  Press();
  EXPECT_TRUE(reward->IsClosing());
  EXPECT_TRUE(won->IsClosing());
  EXPECT_EQ(listChangedCount, 1);
  EXPECT_EQ(DataController::Player.challengeIndex, 3);

  Seconds(1.0);
  ChallengeUI* lost = OpenDuel(Row(3));
  ASSERT_NE(lost, nullptr);
  lost->StartChallenge();
  lost->EndDuel(false);
  Seconds(0.5);
  ChallengeResultUI* result = Result();
  ASSERT_NE(result, nullptr);
  Press();
  EXPECT_TRUE(result->IsClosing());
  EXPECT_TRUE(lost->IsClosing());
  EXPECT_EQ(engine::MusicChannel::CurrentTrack(), "sounds/bgm");
}

TEST_F(BackKeyTest, TheRewardPopupClosesOnTheKeyOnceItMayBeClosedAndRunsItsCallbackOnce) {
  StartAt(2);
  int closed = 0;
  Controller().ShowReward(RewardType::lingshi, std::string(Ids::kLingshi), "100", [&closed] { ++closed; });
  auto* popup = Panel<RewardUI>(Screens::kRewardUI);
  ASSERT_NE(popup, nullptr);
  // In its first half second it stays, as it does for a touch.
  Press();
  EXPECT_TRUE(popup->IsOpen());
  Seconds(0.6);
  Press();
  Press();
  EXPECT_TRUE(popup->IsClosing());
  EXPECT_EQ(closed, 1);
}

TEST_F(BackKeyTest, NothingClosesWhileAVideoPlays) {
  StartAt(2);
  LetTheVideoLoad();
  AutoClickUI* offer = Open<AutoClickUI>(Screens::kAutoClickUI);
  ASSERT_NE(offer, nullptr);
  Seconds(0.5);
  offer->offerButton->Click();
  harness_->StepFrames(2);
  ASSERT_TRUE(engine::RewardedVideoService::IsShowing());

  Press();
  EXPECT_TRUE(engine::RewardedVideoService::IsShowing());
  EXPECT_TRUE(offer->IsOpen());

  CloseVideoEarly();
  ASSERT_FALSE(engine::RewardedVideoService::IsShowing());
  Press();
  EXPECT_TRUE(offer->IsClosing());
}

TEST_F(BackKeyTest, AClosePutUnderTheTutorialsOverlayIsNotPressed) {
  StartAt(2);
  ChallengeListUI* list = Open<ChallengeListUI>(Screens::kChallengeListUI);
  ASSERT_NE(list, nullptr);
  Seconds(0.5);
  // The tutorial points at a row's button: only that control takes taps.
  const auto rows = Rows();
  ASSERT_FALSE(rows.empty());
  Controller().ShowTutorialHighlight(rows[2]->challengeBtn->Owner());
  Seconds(0.7);

  Press();
  EXPECT_TRUE(list->IsOpen());
  EXPECT_EQ(popupClosedCount, 0);
}

}  // namespace
}  // namespace tolve::test
