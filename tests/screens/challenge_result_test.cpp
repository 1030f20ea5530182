// The duel result: a loss that changes nothing, a repeat win that pays
// nothing, the first win's reward as listed or multiplied after a video, the
// ladder that only grows, one payment however the buttons are pressed, and
// the close that takes the duel screen with it and brings the main music
// back.

#include <gtest/gtest.h>

#include <string>

#include "core/state/GameRandom.h"
#include "engine/audio/MusicChannel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/reward/RewardUI.h"
#include "tests/screens/challenge_fixture.h"

namespace tolve::test {
namespace {

Number Stones() { return DataController::GetAmount(Ids::kLingshi); }

class ChallengeResultTest : public ChallengeTest {
 protected:
  // The duel against row i has ended; its result screen is open.
  ChallengeResultUI* EndDuelAgainst(std::size_t i, bool win) {
    ChallengeUI* duel = OpenDuel(Row(i));
    if (!duel) return nullptr;
    duel_ = duel;
    duel->StartChallenge();
    duel->EndDuel(win);
    Seconds(0.5);
    return Result();
  }
  // The reward popup is tapped away (after its first half second).
  void CloseRewardPopup() {
    Seconds(0.6);
    TouchScreen();
  }
  bool Closing(const engine::Ref<ChallengeUI>& duel) { return !duel || duel->IsClosing(); }

  engine::Ref<ChallengeUI> duel_;
};

TEST_F(ChallengeResultTest, ALossChangesNothingThatIsSaved) {
  StartAt(2);
  const Number stones = Stones();
  ChallengeResultUI* result = EndDuelAgainst(2, false);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->titleText->GetText(), "Defeated");
  EXPECT_TRUE(result->loseObj->ActiveSelf());
  EXPECT_FALSE(result->winObj->ActiveSelf());
  EXPECT_FALSE(result->winAgain->ActiveSelf());

  ASSERT_TRUE(harness_->Tap("Canvas/SafeArea/ChallengeResultUI/Panel/Lose/Leave"));
  EXPECT_TRUE(result->IsClosing());
  EXPECT_TRUE(Closing(duel_));
  EXPECT_EQ(engine::MusicChannel::CurrentTrack(), "sounds/bgm");
  EXPECT_EQ(DataController::Player.challengeIndex, 2);
  EXPECT_EQ(Stones(), stones);
  EXPECT_FALSE(DataController::IsObtained(Row(2).id));
  EXPECT_EQ(listChangedCount, 0);
  // The duel's own close raised the popup-closed event; the result's adds none.
  EXPECT_EQ(popupClosedCount, 1);
}

TEST_F(ChallengeResultTest, AWinOverABeatenOpponentShowsTheRepeatViewAndPaysNothing) {
  StartAt(5);
  const Number stones = Stones();
  ChallengeResultUI* result = EndDuelAgainst(2, true);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->titleText->GetText(), "Victory!");
  EXPECT_TRUE(result->winAgain->ActiveSelf());
  EXPECT_FALSE(result->winObj->ActiveSelf());
  EXPECT_FALSE(result->loseObj->ActiveSelf());
  // Even reached directly, the reward is not paid.
  result->GetNormalReward();
  result->GrantVideoReward();
  EXPECT_EQ(Stones(), stones);
  EXPECT_EQ(DataController::Player.challengeIndex, 5);

  ASSERT_TRUE(harness_->Tap("Canvas/SafeArea/ChallengeResultUI/Panel/WinAgain/Leave"));
  EXPECT_TRUE(result->IsClosing());
  EXPECT_TRUE(Closing(duel_));
}

TEST_F(ChallengeResultTest, TheFirstWinsRewardMovesTheLadderAndClosesEverythingButTheList) {
  StartAt(2);
  auto* list = Open<ChallengeListUI>(Screens::kChallengeListUI);
  ASSERT_NE(list, nullptr);
  const Number stones = Stones();
  const ChallengeData& opponent = Row(2);
  ChallengeResultUI* result = EndDuelAgainst(2, true);
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->winObj->ActiveSelf());
  EXPECT_EQ(result->rewardText->GetText(), opponent.reward.count.ToString());
  const std::size_t noticesBefore = Controller().QueuedNoticeCount();

  ASSERT_TRUE(harness_->Tap("Canvas/SafeArea/ChallengeResultUI/Panel/Win/Claim"));
  EXPECT_EQ(DataController::Player.challengeIndex, 3);
  EXPECT_TRUE(DataController::IsObtained(opponent.id));
  EXPECT_EQ(Stones(), stones + opponent.reward.count);
  EXPECT_EQ(Controller().QueuedNoticeCount(), noticesBefore);  // no floating notice
  auto* reward = Panel<RewardUI>(Screens::kRewardUI);
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->rewardText->GetText(), opponent.reward.count.ToString() + " Spirit Stones");

  // Pressed again before the popup is closed, nothing more is paid.
  result->GetNormalReward();
  result->GetVideoReward();
  result->GrantVideoReward();
  EXPECT_EQ(Stones(), stones + opponent.reward.count);
  EXPECT_EQ(listChangedCount, 0);

  CloseRewardPopup();
  EXPECT_EQ(listChangedCount, 1);
  EXPECT_TRUE(result->IsClosing());
  EXPECT_TRUE(Closing(duel_));
  EXPECT_TRUE(list->IsOpen());
  EXPECT_EQ(engine::MusicChannel::CurrentTrack(), "sounds/bgm");
  const auto rows = Rows();
  EXPECT_EQ(rows[2]->challengeBtnText->GetText(), "Beaten");
  EXPECT_FALSE(rows[3]->lockImage->ActiveSelf());
  EXPECT_EQ(DataController::Player.challengeIndex, 3);
}

struct VideoCase {
  const char* name;
  double draw;
  std::int32_t factor;
};

class ChallengeVideoRewardTest : public ChallengeResultTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(ChallengeVideoRewardTest, TheVideoPaysTheDrawnMultipleAndMovesTheLadderLikeTheClaim) {
  const VideoCase& c = GetParam();
  StartAt(4);
  const ChallengeData& opponent = Row(4);
  ChallengeResultUI* result = EndDuelAgainst(4, true);
  ASSERT_NE(result, nullptr);
  LetTheVideoLoad();
  const Number stones = Stones();
  GameRandom::Script({c.draw});

  ASSERT_TRUE(harness_->Tap("Canvas/SafeArea/ChallengeResultUI/Panel/Win/Video"));
  EXPECT_EQ(Stones(), stones);  // nothing before the video has been watched
  EXPECT_EQ(DataController::Player.challengeIndex, 4);
  WatchVideo();

  const Number paid = Number::MultiplyInt(opponent.reward.count, c.factor);
  EXPECT_EQ(Stones(), stones + paid);
  EXPECT_EQ(DataController::Player.challengeIndex, 5);
  EXPECT_TRUE(DataController::IsObtained(opponent.id));
  auto* reward = Panel<RewardUI>(Screens::kRewardUI);
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->rewardText->GetText(), paid.ToString() + " Spirit Stones");
  CloseRewardPopup();
  EXPECT_TRUE(result->IsClosing());
}

// Weights 8, 7, ..., 1 for 3, 4, ..., 10 (36 in all).
INSTANTIATE_TEST_SUITE_P(Draws, ChallengeVideoRewardTest,
                         ::testing::Values(VideoCase{"Lowest", 0.0, 3}, VideoCase{"Middle", 0.5, 5},
                                           VideoCase{"Highest", 0.999, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChallengeResultTest, AVideoClosedEarlyPaysNothingAndTheButtonsStay) {
  StartAt(1);
  ChallengeResultUI* result = EndDuelAgainst(1, true);
  ASSERT_NE(result, nullptr);
  LetTheVideoLoad();
  const Number stones = Stones();
  result->videoRewardButton->Click();
  CloseVideoEarly();
  EXPECT_EQ(Stones(), stones);
  EXPECT_EQ(DataController::Player.challengeIndex, 1);
  EXPECT_TRUE(result->IsOpen());
  EXPECT_FALSE(result->Rewarded());
  result->normalRewardButton->Click();
  EXPECT_EQ(Stones(), stones + Row(1).reward.count);
}

// The video's bonus comes 0.2 s after its reward; a claim pressed in
// between pays the reward, and the bonus that follows pays nothing more.
TEST_F(ChallengeResultTest, TheRewardIsPaidOnceWhenClaimIsPressedBeforeTheVideosBonusArrives) {
  StartAt(1);
  ChallengeResultUI* result = EndDuelAgainst(1, true);
  ASSERT_NE(result, nullptr);
  LetTheVideoLoad();
  const Number stones = Stones();
  result->videoRewardButton->Click();
  auto* screen = engine::Runtime::Get().FindObjectOfType<engine::RewardedVideoScreen>();
  ASSERT_NE(screen, nullptr);
  while (!screen->RewardSent()) harness_->StepFrames(1);
  screen->CloseVideo();
  harness_->StepFrames(1);
  result->normalRewardButton->Click();
  harness_->StepFrames(30);  // the bonus is due
  EXPECT_EQ(Stones(), stones + Row(1).reward.count);
  EXPECT_EQ(DataController::Player.challengeIndex, 2);
  EXPECT_EQ(OpenPanels(Screens::kRewardUI), 1u);
}

TEST_F(ChallengeResultTest, TakingAFirstWinsRewardNeverLowersTheLadder) {
  StartAt(2);
  ChallengeResultUI* result = EndDuelAgainst(2, true);
  ASSERT_NE(result, nullptr);
  ASSERT_TRUE(result->FirstWin());
  // The ladder has moved past this opponent meanwhile.
  DataController::Player.challengeIndex = 7;
  const Number stones = Stones();
  result->GetNormalReward();
  EXPECT_EQ(DataController::Player.challengeIndex, 7);
  EXPECT_EQ(Stones(), stones + Row(2).reward.count);
}

}  // namespace
}  // namespace tolve::test
