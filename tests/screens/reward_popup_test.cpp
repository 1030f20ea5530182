// The reward popup: its icon by kind of reward, the companion's speech
// bubble, and the closing touch (not in the first half second, once only,
// only while it is in front).

#include <gtest/gtest.h>

#include <string>

#include "core/config/GlobalConfig.h"
#include "core/controllers/ScreenNames.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/reward/RewardUI.h"
#include "tests/screens/FirstHourFixture.h"

namespace tolve::test {
namespace {

// Each test begins with a saved returning player already in the game. The popup is opened through
// the controller, then driven with simulated seconds and touches.
class RewardPopupTest : public FirstHourTest {
 protected:
  void SetUp() override {
    FirstHourTest::SetUp();
    SaveAndStart(ReturningPlayer());
  }

  // The callback counts through the given pointer, so the counter must live as long as the popup
  // can still close; with null, closing counts nothing.
  RewardUI* ShowReward(RewardType type, const std::string& id, int* closes = nullptr) {
    Controller().ShowReward(type, id, "You got something", [closes] {
      if (closes) ++*closes;
    });
    return Panel<RewardUI>(Screens::kRewardUI);
  }
};

TEST_F(RewardPopupTest, ShowsTheIconOfItsKindOfReward) {
  struct Case {
    RewardType type;
    std::string id;
    std::string sprite;
  };
  const std::string daolv = GlobalConfig::DaoLvConfig.front().id;
  const std::string gongfa = GlobalConfig::GongFaConfig.front().id;
  const std::string shenqi = GlobalConfig::ShenQiConfig.front().id;
  const std::string lingmai = GlobalConfig::LingMaiConfig.front().id;
  // Three kinds share the default sprite whatever their id. The others build the path from a
  // folder and the id, and daolv adds a suffix: id "x" gives "sprites/daolv/x_portrait".
  const Case cases[] = {
      {RewardType::exp, "exp", "sprites/ui/reward_default"},
      {RewardType::lingshi, "lingshi", "sprites/ui/reward_default"},
      {RewardType::mission, "m1", "sprites/ui/reward_default"},
      {RewardType::gongfa, gongfa, "sprites/gongfa/" + gongfa},
      {RewardType::shenqi, shenqi, "sprites/shenqi/" + shenqi},
      {RewardType::lingmai, lingmai, "sprites/lingmai/" + lingmai},
      {RewardType::daolv, daolv, "sprites/daolv/" + daolv + "_portrait"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite);
    RewardUI* popup = ShowReward(c.type, c.id);
    ASSERT_NE(popup, nullptr);
    engine::SpritePtr expected = ResourceManager::Instance().Load<engine::Sprite>(c.sprite, ResourceType::Sprite);
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(popup->rewardIcon->GetSprite(), expected);
    // Sized to the sprite's own size.
    EXPECT_EQ(popup->rewardIcon->GetTransform().Size().x, expected->NativeSize().x);
    EXPECT_EQ(popup->rewardIcon->GetTransform().Size().y, expected->NativeSize().y);
    EXPECT_EQ(popup->rewardText->GetText(), "You got something");
    EXPECT_EQ(popup->secDialog->ActiveSelf(), c.type == RewardType::daolv);
    if (c.type == RewardType::daolv) {
      // The bubble may say any row of the dialog table, so the check is for membership and not for
      // one fixed text.
      const std::string line = popup->secDialog->GetComponentInChildren<engine::Text>(true)->GetText();
      bool known = false;
      for (const DaoLvDialogData& row : GlobalConfig::DaoLvDialogConfig) known = known || line == row.dialog;
      EXPECT_TRUE(known) << line;
    }
    // The wait lets the closed popup go away, so that the next case's lookup by screen name finds
    // the new one.
    popup->Close();
    Seconds(0.6);
  }
}

TEST_F(RewardPopupTest, TheLightTurnsSixtyDegreesASecondAndTheTipPulses) {
  RewardUI* popup = ShowReward(RewardType::exp, "exp");
  ASSERT_NE(popup, nullptr);
  Seconds(1.5);
  // 1.5 s at 60 degrees a second is 90; with 3 s more it is 4.5 s and 270. Both stay below a full
  // turn, and the 2 degrees of tolerance leave room for frame steps.
  EXPECT_NEAR(popup->lightObj->GetTransform().LocalRotationZ(), 90.0f, 2.0f);
  Seconds(3.0);
  EXPECT_NEAR(popup->lightObj->GetTransform().LocalRotationZ(), 270.0f, 2.0f);
  EXPECT_TRUE(engine::Tweens::IsTweening(popup->tipText.Get()));
}

TEST_F(RewardPopupTest, ATouchInTheFirstHalfSecondDoesNothing) {
  int closes = 0;
  RewardUI* popup = ShowReward(RewardType::exp, "exp", &closes);
  // Touches fall at 0, 0.3 and 0.6 s; only the last is past the half second.
  TouchScreen();
  Seconds(0.3);
  TouchScreen();
  EXPECT_EQ(closes, 0);
  EXPECT_TRUE(popup->IsOpen());
  Seconds(0.3);
  TouchScreen();
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(popup->IsClosing());
}

// The finger goes down once, inside the dead time, and stays down. The popup must therefore react
// to a held touch and not just to the moment of pressing.
TEST_F(RewardPopupTest, AFingerHeldFromBeforeClosesItOnceTheHalfSecondHasPassed) {
  int closes = 0;
  ShowReward(RewardType::exp, "exp", &closes);
  PressScreen();
  Seconds(0.4);
  EXPECT_EQ(closes, 0);
  Seconds(0.2);
  EXPECT_EQ(closes, 1);
  ReleaseScreen();
  harness_->StepFrames(1);
}

// The finger is already up when the frame ends, so looking only at whether it is held would miss
// this click.
TEST_F(RewardPopupTest, AQuickClickWhosePressAndReleaseArriveInOneFrameClosesIt) {
  int closes = 0;
  RewardUI* popup = ShowReward(RewardType::exp, "exp", &closes);
  Seconds(0.6);
  ClickScreen();
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(popup->IsClosing());
}

TEST_F(RewardPopupTest, ManyTouchesCloseItOnceAndRunTheCallbackOnce) {
  int closes = 0;
  ShowReward(RewardType::exp, "exp", &closes);
  Seconds(0.6);
  // The first touch starts the closing; the other four reach a popup that is already closing and
  // must not run the callback again.
  for (int i = 0; i < 5; ++i) TouchScreen();
  EXPECT_EQ(closes, 1);
  Seconds(0.6);
  EXPECT_EQ(Panel<RewardUI>(Screens::kRewardUI), nullptr);
  EXPECT_EQ(closes, 1);
}

TEST_F(RewardPopupTest, OnlyThePopupInFrontTakesTheTouch) {
  int below = 0;
  int above = 0;
  ShowReward(RewardType::exp, "exp", &below);
  Seconds(0.3);
  ShowReward(RewardType::lingshi, "lingshi", &above);
  Seconds(0.3);
  // The first popup's half second is over, the second's not yet: nothing.
  TouchScreen();
  // The first popup is 0.6 s old and the second 0.3 s. A touch the front popup ignores must not
  // fall through to the one below.
  EXPECT_EQ(below + above, 0);
  Seconds(0.3);
  TouchScreen();
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 0);
  // No wait is needed here: the upper popup is closing and no longer counts as in front, and the
  // lower one's half second is long over.
  TouchScreen();
  EXPECT_EQ(below, 1);
}

}  // namespace
}  // namespace tolve::test
