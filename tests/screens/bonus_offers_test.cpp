// Auto-cultivation and the tap boost: what each grants after a watched
// video, nothing without one, the settings they read (a missing one reads
// as 0), and the main screen's buttons that open them.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/screens/bonus_fixture.h"

namespace tolve::test {
namespace {

// Each test saves a player, starts the game and opens the offer, then compares
// DataController::Player and the mission counter before and after a video. A video has to be
// loaded before the offer button is pressed, so LetTheVideoLoad comes ahead of the click.
class AutoClickTest : public BonusTest {};

// One grant: the seconds on the clock when the offer is pressed, the setting, and the seconds
// expected after the video. A negative timeLeft stands for a clock that ran out and kept counting.
struct AutoClickCase {
  const char* name;
  std::int32_t timeLeft;
  std::optional<std::int32_t> configured;  // nothing: the setting is missing
  std::int32_t granted;
};

class AutoClickGrantTest : public AutoClickTest, public ::testing::WithParamInterface<AutoClickCase> {};

// The starting times tell replacing from adding: with -500 left and 60 configured the clock must
// read 60, where a sum would give -440.
TEST_P(AutoClickGrantTest, TheVideoSetsTheConfiguredTimeInPlaceOfWhatIsLeft) {
  const AutoClickCase& c = GetParam();
  PlayerInfo player = ReturningPlayer();
  player.autoClickTime = c.timeLeft;
  SaveAndStart(player);
  SetSetting(ConfigKeys::kAutoClickSeconds, c.configured);
  // A Ref instead of a raw pointer, because the panel may already be destroyed when the last check
  // asks for it.
  engine::Ref<AutoClickUI> offer = OpenOffer<AutoClickUI>(Screens::kAutoClickUI);
  ASSERT_NE(offer.Get(), nullptr);
  LetTheVideoLoad();
  // The counter is compared with its value before the click, so progress the saved player already
  // has does not matter.
  const std::int32_t missions = DataController::GetMissionProgress(MissionType::autoclick);
  DataController::Player.autoClickTime = c.timeLeft;  // the main loop has counted on meanwhile

  offer->offerButton->Click();
  EXPECT_EQ(DataController::Player.autoClickTime, c.timeLeft);  // nothing before the video
  WatchVideo();
  // The main loop may have counted one second down since the grant.
  EXPECT_LE(DataController::Player.autoClickTime, c.granted);
  // Together with the upper bound this allows one tick: 300 or 299 pass for a grant of 300. With
  // the setting missing 0 or -1 pass, while the old -20 fails, so even a grant of zero must
  // overwrite the clock.
  EXPECT_GE(DataController::Player.autoClickTime, c.granted - 1);
  EXPECT_EQ(DataController::GetMissionProgress(MissionType::autoclick), missions + 1);
  // Closed at the grant: closing or, half a second on, gone.
  EXPECT_TRUE(!offer || offer->IsClosing());
}

INSTANTIATE_TEST_SUITE_P(Times, AutoClickGrantTest,
                         ::testing::Values(AutoClickCase{"LongExpired", -500, 60, 60},
                                           AutoClickCase{"JustRunOut", 0, 300, 300},
                                           AutoClickCase{"SettingMissing", -20, std::nullopt, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The mission counter must stay put as well, so an abandoned video is not counted as a use of the
// offer.
TEST_F(AutoClickTest, AVideoClosedEarlyGrantsNothingAndThePanelStays) {
  SaveAndStart(ReturningPlayer());
  auto* offer = OpenOffer<AutoClickUI>(Screens::kAutoClickUI);
  ASSERT_NE(offer, nullptr);
  LetTheVideoLoad();
  const std::int32_t missions = DataController::GetMissionProgress(MissionType::autoclick);
  offer->offerButton->Click();
  CloseVideoEarly();
  // An upper bound and not an exact value, since the clock may go on counting below zero while the
  // video runs.
  EXPECT_LE(DataController::Player.autoClickTime, 0);
  EXPECT_EQ(DataController::GetMissionProgress(MissionType::autoclick), missions);
  EXPECT_TRUE(offer->IsOpen());
}

// 300 seconds divide evenly into 5 minutes and are shown as such; 90 seconds are not whole minutes
// and stay in seconds.
TEST_F(AutoClickTest, TheOfferNamesTheConfiguredTime) {
  SaveAndStart(ReturningPlayer());
  SetSetting(ConfigKeys::kAutoClickSeconds, 300);
  auto* offer = OpenOffer<AutoClickUI>(Screens::kAutoClickUI);
  ASSERT_NE(offer, nullptr);
  EXPECT_NE(offer->offerText->GetText().find("5 min"), std::string::npos) << offer->offerText->GetText();
  EXPECT_EQ(AutoClickUI::DurationText(90), "90 s");
}

// The tap itself succeeds both times, as the button stays tappable; only the count of open panels
// shows whether the offer was refused. At 100 seconds it is, at exactly 0 it opens.
TEST_F(AutoClickTest, TheMainScreensButtonOpensTheOfferOnlyWhileNoTimeIsLeft) {
  PlayerInfo player = ReturningPlayer();
  player.autoClickTime = 100;
  SaveAndStart(player);
  ASSERT_TRUE(harness_->Tap("Canvas/SafeArea/GameUI/Pages/MainPage/autoclick"));
  EXPECT_EQ(OpenPanels(Screens::kAutoClickUI), 0u);
  DataController::Player.autoClickTime = 0;
  ASSERT_TRUE(harness_->Tap("Canvas/SafeArea/GameUI/Pages/MainPage/autoclick"));
  EXPECT_EQ(OpenPanels(Screens::kAutoClickUI), 1u);
  // Declined: it closes without a popup-closed event of its own.
  int closed = 0;
  // Added once the offer is open, so the count covers the closing alone.
  const auto listener = DataController::PopupClosed.Add([&closed] { ++closed; });
  Seconds(0.5);
  ASSERT_TRUE(harness_->Tap("Canvas/SafeArea/AutoClickUI/Panel/Close"));
  EXPECT_EQ(OpenPanels(Screens::kAutoClickUI), 0u);
  EXPECT_EQ(closed, 0);
  DataController::PopupClosed.Remove(listener);
}

// ---- The tap boost -----------------------------------------------------------------

class DoubleClickTest : public BonusTest {
 protected:
  // Takes a reference, so the caller checks the panel for null first.
  std::string Next(DoubleClickUI& panel) { return panel.doubleLevelNextText->GetText(); }
  std::string Current(DoubleClickUI& panel) { return panel.doubleLevelCurrentText->GetText(); }
};

// With a highest multiplier of 3 the level goes 1, 2, 3 and the text x2, x3, x3: one above the
// level, held at the highest. Unlike auto-cultivation, this panel stays open after a grant, so the
// same pointer serves both videos.
TEST_F(DoubleClickTest, EachVideoRaisesTheMultiplierUntilTheHighestWhereTheButtonGoes) {
  SaveAndStart(ReturningPlayer());
  SetSetting(ConfigKeys::kMaxClickMultiplier, 3);
  ASSERT_EQ(DataController::Player.doubleMoneyLevel, 1);
  ASSERT_TRUE(harness_->Tap("Canvas/SafeArea/GameUI/Pages/MainPage/doubleclick"));
  auto* panel = Panel<DoubleClickUI>(Screens::kDoubleClickUI);
  ASSERT_NE(panel, nullptr);
  LetTheVideoLoad();

  // Both texts carry the multiplier the next video gives.
  EXPECT_EQ(Next(*panel), "x2");
  EXPECT_EQ(Current(*panel), "Every tap gives 2 times the experience");
  EXPECT_TRUE(panel->button->ActiveSelf());

  panel->offerButton->Click();
  // The click only starts the video; the level moves once it has been watched.
  EXPECT_EQ(DataController::Player.doubleMoneyLevel, 1);
  WatchVideo();
  EXPECT_EQ(DataController::Player.doubleMoneyLevel, 2);
  EXPECT_EQ(Next(*panel), "x3");
  EXPECT_EQ(Current(*panel), "Every tap gives 3 times the experience");
  EXPECT_TRUE(panel->button->ActiveSelf());
  EXPECT_TRUE(panel->IsOpen());

  LetTheVideoLoad();  // the next video
  panel->offerButton->Click();
  WatchVideo();
  EXPECT_EQ(DataController::Player.doubleMoneyLevel, 3);
  EXPECT_EQ(Next(*panel), "x3");
  EXPECT_EQ(Current(*panel), "Every tap gives 3 times the experience");
  EXPECT_FALSE(panel->button->ActiveSelf());
  EXPECT_TRUE(panel->IsOpen());

  // Opened again at the highest multiplier: no offer.
  panel->Close();
  // Long enough for the closed panel to be gone, so the next lookup finds a newly opened one.
  Seconds(0.6);
  auto* again = OpenOffer<DoubleClickUI>(Screens::kDoubleClickUI);
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->button->ActiveSelf());
  EXPECT_EQ(Next(*again), "x3");
}

TEST_F(DoubleClickTest, TheMainScreensTapCounterFollowsEachStepAtOnce) {
  // A tap gave twice what the counter showed until some other panel closed.
  SaveAndStart(ReturningPlayer());
  SetSetting(ConfigKeys::kMaxClickMultiplier, 3);
  const std::string perTap = "Canvas/SafeArea/GameUI/TopBar/PerTap/Value";
  // The click value at multiplier 1. It does not contain the multiplier, so it can serve as the
  // base for each step below.
  const Number tap = DataController::GetClickExp();
  ASSERT_EQ(harness_->TextOf(perTap), tap.ToString());
  ASSERT_TRUE(harness_->Tap("Canvas/SafeArea/GameUI/Pages/MainPage/doubleclick"));
  auto* panel = Panel<DoubleClickUI>(Screens::kDoubleClickUI);
  ASSERT_NE(panel, nullptr);
  for (std::int32_t multiplier : {2, 3}) {
    LetTheVideoLoad();
    panel->offerButton->Click();
    WatchVideo();
    // The panel must still be open here: a counter refreshed by a closing panel would otherwise
    // pass for one refreshed by the grant.
    ASSERT_TRUE(panel->IsOpen());
    EXPECT_EQ(harness_->TextOf(perTap), Number::MultiplyInt(tap, multiplier).ToString()) << "x" << multiplier;
  }
  // A talent change alters the click bonus too.
  DataController::SetAmount(Currency(std::string(Ids::kTianfu), Number(50)));
  // The multiplier is still 3 and the talent doubles the base, so the counter must show six times
  // the first tap, while GetClickExp itself reports only twice.
  EXPECT_EQ(harness_->TextOf(perTap), Number::MultiplyInt(DataController::GetClickExp(), 3).ToString());
  EXPECT_EQ(DataController::GetClickExp(), Number::MultiplyInt(tap, 2)) << "talent 50 doubles the click";
}

// The text is checked too: it still offers x2, the step that was not earned.
TEST_F(DoubleClickTest, AVideoClosedEarlyLeavesTheMultiplier) {
  SaveAndStart(ReturningPlayer());
  auto* panel = OpenOffer<DoubleClickUI>(Screens::kDoubleClickUI);
  ASSERT_NE(panel, nullptr);
  LetTheVideoLoad();
  panel->offerButton->Click();
  CloseVideoEarly();
  EXPECT_EQ(DataController::Player.doubleMoneyLevel, 1);
  EXPECT_EQ(Next(*panel), "x2");
}

// The missing setting reads as 0, which level 1 already exceeds, so the button is hidden and the
// text is held down to x0 instead of showing x2.
TEST_F(DoubleClickTest, WithoutAHighestMultiplierInTheSettingsThereIsNoOffer) {
  SaveAndStart(ReturningPlayer());
  SetSetting(ConfigKeys::kMaxClickMultiplier, std::nullopt);
  auto* panel = OpenOffer<DoubleClickUI>(Screens::kDoubleClickUI);
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->button->ActiveSelf());
  EXPECT_EQ(Next(*panel), "x0");
}

}  // namespace
}  // namespace tolve::test
