// The first-run narration: 8 characters a second, the tip, a finger held
// from the start, the fade and the hand-over to the main screen.

#include <gtest/gtest.h>

#include <string>

#include "core/config/GlobalConfig.h"
#include "core/controllers/ScreenNames.h"
#include "engine/ui/Text.h"
#include "screens/main/GameUI.h"
#include "screens/story/FirstLoadingUI.h"
#include "tests/screens/FirstHourFixture.h"

namespace tolve::test {
namespace {

// 40 characters.
const std::string kOpening = "A boy finds a jade pendant by the river.";

class NarrationTest : public FirstHourTest {
 protected:
  // A new player; the opening line is replaced before the narration opens.
  FirstLoadingUI* StartNewGame() {
    BuildGame();
    GlobalConfig::JuQingConfig.at(0).dialogs.at(0) = kOpening;
    harness_->StepFrames(2);
    return Panel<FirstLoadingUI>(Screens::kFirstLoadingUI);
  }
  bool Tip(FirstLoadingUI* n) { return n->tipTxt->Owner()->ActiveInHierarchy(); }
};

TEST_F(NarrationTest, OpensOnAFirstGameAndTypesEightCharactersASecond) {
  FirstLoadingUI* narration = StartNewGame();
  ASSERT_NE(narration, nullptr);
  EXPECT_TRUE(DataController::Player.firstGame);
  EXPECT_EQ(Panel<GameUI>(Screens::kGameUI), nullptr);
  EXPECT_FLOAT_EQ(narration->TypingDuration(), 5.0f);
  Seconds(2.5);
  EXPECT_EQ(narration->dialogTxt->GetText(), kOpening.substr(0, 20));
  EXPECT_FALSE(Tip(narration));
  Seconds(2.6);
  EXPECT_EQ(narration->dialogTxt->GetText(), kOpening);
  EXPECT_TRUE(Tip(narration));
}

TEST_F(NarrationTest, ATapWhileTypingDoesNothing) {
  FirstLoadingUI* narration = StartNewGame();
  Seconds(1);
  TouchScreen();
  EXPECT_TRUE(narration->IsTyping());
  EXPECT_FALSE(narration->IsLeaving());
}

TEST_F(NarrationTest, AFingerHeldFromTheStartLeavesAsSoonAsTheTipShows) {
  FirstLoadingUI* narration = StartNewGame();
  PressScreen();
  Seconds(4.9);
  EXPECT_FALSE(narration->IsLeaving());
  Seconds(0.2);
  EXPECT_TRUE(narration->IsLeaving());
  EXPECT_FALSE(Tip(narration));
  ReleaseScreen();
  harness_->StepFrames(1);
}

TEST_F(NarrationTest, TheFadeHandsOverToTheFirstPlotOnTheMainScreen) {
  FirstLoadingUI* narration = StartNewGame();
  Seconds(5.1);
  TouchScreen();
  ASSERT_TRUE(narration->IsLeaving());
  Seconds(1.0);
  // Half faded; nothing has changed yet, so quitting now starts over.
  EXPECT_NEAR(narration->dialogTxt->Alpha(), 0.5f, 0.05f);
  EXPECT_TRUE(DataController::Player.firstGame);
  EXPECT_EQ(DataController::Player.currentPlot, 0);
  Seconds(1.1);
  EXPECT_FALSE(DataController::Player.firstGame);
  EXPECT_EQ(DataController::Player.currentPlot, 1);
  EXPECT_NE(Panel<GameUI>(Screens::kGameUI), nullptr);
  EXPECT_TRUE(narration->IsClosing());
}

}  // namespace
}  // namespace tolve::test
