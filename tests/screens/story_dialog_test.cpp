// The story dialog: typing speed, a tap finishing a line and the next one
// paging, the callback after the last line, the speaker's name, and taps
// that belong to another screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/GlobalConfig.h"
#include "core/controllers/ScreenNames.h"
#include "engine/ui/Text.h"
#include "screens/reward/RewardUI.h"
#include "screens/story/DialogUI.h"
#include "tests/screens/FirstHourFixture.h"

namespace tolve::test {
namespace {

// 30 characters; the second line has rich-text tags, which take no time.
const std::string kLine30 = "The moon rises over the river.";
const std::string kLineTagged = "Breathe <color=#8ee3c8>in</color>.";

class StoryDialogTest : public FirstHourTest {
 protected:
  void SetUp() override {
    FirstHourTest::SetUp();
    SaveAndStart(ReturningPlayer());
    // The dialog plays the row of the player's plot.
    DataController::Player.currentPlot = 3;
    JuQingData& row = GlobalConfig::JuQingConfig.at(3);
    row.type = DialogType::player;
    row.dialogs = {kLine30, kLineTagged};
  }

  DialogUI* ShowDialog() {
    Controller().ShowDialog([this] {
      ++done_;
      // The callback runs before the dialog's own closing begins.
      if (DialogUI* d = Panel<DialogUI>(Screens::kDialogUI)) closingAtCallback_ = d->IsClosing();
    });
    return Panel<DialogUI>(Screens::kDialogUI);
  }
  std::string Line(DialogUI* d) { return d->dialogText->GetText(); }
  bool Tip(DialogUI* d) { return d->tipText->Owner()->ActiveInHierarchy(); }

  int done_ = 0;
  bool closingAtCallback_ = true;
};

TEST_F(StoryDialogTest, TypesFifteenCharactersASecond) {
  DialogUI* dialog = ShowDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FLOAT_EQ(dialog->LineDuration(), 2.0f);
  Seconds(1.0);
  EXPECT_EQ(Line(dialog), kLine30.substr(0, 15));
  EXPECT_FALSE(Tip(dialog));
  Seconds(1.05);
  EXPECT_EQ(Line(dialog), kLine30);
  EXPECT_TRUE(Tip(dialog));
  // The tip blinks black between full and half opacity.
  EXPECT_EQ(dialog->tipText->GetColor().r, 0.0f);
}

TEST_F(StoryDialogTest, ATapFinishesTheLineTheNextPagesAndTheLastRunsTheCallback) {
  DialogUI* dialog = ShowDialog();
  Seconds(0.5);
  TouchScreen();
  EXPECT_EQ(Line(dialog), kLine30);
  EXPECT_TRUE(Tip(dialog));
  EXPECT_EQ(dialog->LineIndex(), 0);

  TouchScreen();
  EXPECT_EQ(dialog->LineIndex(), 1);
  EXPECT_FALSE(Tip(dialog));
  // Tags take no time: the line has 11 visible characters.
  EXPECT_FLOAT_EQ(dialog->LineDuration(), 11.0f / 15.0f);
  Seconds(0.8);
  EXPECT_EQ(Line(dialog), kLineTagged);
  EXPECT_EQ(done_, 0);

  TouchScreen();
  EXPECT_EQ(done_, 1);
  EXPECT_FALSE(closingAtCallback_);
  EXPECT_TRUE(dialog->IsClosing());
  TouchScreen();
  Seconds(0.6);
  EXPECT_EQ(done_, 1);
  EXPECT_EQ(Panel<DialogUI>(Screens::kDialogUI), nullptr);
}

TEST_F(StoryDialogTest, TheSecondSpeakerIsNamedAndThePlayerKeepsTheTemplatesName) {
  DialogUI* player = ShowDialog();
  const std::string templateName = player->nameText->GetText();
  EXPECT_FALSE(templateName.empty());
  player->Close();
  GlobalConfig::JuQingConfig.at(3).type = DialogType::xlv;
  DialogUI* spirit = ShowDialog();
  EXPECT_EQ(spirit->nameText->GetText(), "Jade Spirit");
  EXPECT_NE(spirit->nameText->GetText(), templateName);
}

TEST_F(StoryDialogTest, APlotWithoutLinesRunsTheCallbackAndClosesAtOnce) {
  GlobalConfig::JuQingConfig.at(3).dialogs.clear();
  DialogUI* dialog = ShowDialog();
  EXPECT_EQ(done_, 1);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->IsClosing());
}

// The tap that closes the reward popup (it closes on the touch going down)
// opens a dialog; the same finger's release must not page it.
TEST_F(StoryDialogTest, TheReleaseOfATapThatBeganOnAnotherScreenDoesNotPageIt) {
  Controller().ShowReward(RewardType::exp, "exp", "A reward", [this] { ShowDialog(); });
  Seconds(0.6);
  PressScreen();
  harness_->StepFrames(2);
  DialogUI* dialog = Panel<DialogUI>(Screens::kDialogUI);
  ASSERT_NE(dialog, nullptr);
  Seconds(2.1);
  ASSERT_TRUE(Tip(dialog));
  ReleaseScreen();
  harness_->StepFrames(1);
  EXPECT_EQ(dialog->LineIndex(), 0);
  TouchScreen();
  EXPECT_EQ(dialog->LineIndex(), 1);
}

TEST_F(StoryDialogTest, ADialogUnderAnotherPanelTakesNoTaps) {
  DialogUI* dialog = ShowDialog();
  Controller().ShowReward(RewardType::exp, "exp", "A reward", nullptr);
  Seconds(0.3);
  TouchScreen();  // too early for the popup, and the dialog is behind it
  EXPECT_TRUE(dialog->IsTyping());
  Seconds(2.0);
  TouchScreen();  // closes the popup
  EXPECT_EQ(dialog->LineIndex(), 0);
  EXPECT_TRUE(Tip(dialog));
  TouchScreen();
  EXPECT_EQ(dialog->LineIndex(), 1);
}

}  // namespace
}  // namespace tolve::test
