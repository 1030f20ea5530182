// The main quest on the main screen: the box by tutorial progress, the
// claim and the end of the list (the goal tests are the rules' own, in the
// core tests).

#include <gtest/gtest.h>

#include <string>

#include "core/config/GlobalConfig.h"
#include "core/controllers/ScreenNames.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/main/GameUI.h"
#include "screens/reward/RewardUI.h"
#include "tests/screens/FirstHourFixture.h"

namespace tolve::test {
namespace {

class MainQuestTest : public FirstHourTest {
 protected:
  GameUI* Main() { return Panel<GameUI>(Screens::kGameUI); }
  engine::SceneObject* Box() { return Main()->zhuxianDesc->Owner()->Parent(); }
  bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->ActiveSelf(); }
};

TEST_F(MainQuestTest, TheBoxIsHiddenBeforePlotSixWhateverTheIndex) {
  PlayerInfo player = ReturningPlayer(5, 1);
  player.zhuxianIndex = 3;
  SaveAndStart(player);
  EXPECT_FALSE(Box()->ActiveSelf());
  DataController::PopupClosed.Raise();
  EXPECT_FALSE(Box()->ActiveSelf());
}

TEST_F(MainQuestTest, ShowsTheGoalWithTheButtonOfItsState) {
  SaveAndStart(ReturningPlayer());
  GameUI* ui = Main();
  EXPECT_TRUE(Box()->ActiveSelf());
  EXPECT_EQ(ui->zhuxianDesc->GetText(), GlobalConfig::ZhuXianConfig.front().name);
  EXPECT_TRUE(Shown(ui->zhuxianNormlBtn));
  EXPECT_FALSE(Shown(ui->zhuxianRewardBtn));
  EXPECT_FALSE(Shown(ui->zhuxianAllCompleteDesc));

  // The first goal is a realm level; reaching it shows the reward button at
  // the next refresh.
  DataController::Add(Currency(std::string(Ids::kLevel), Number(10)), PopupType::None);
  DataController::PopupClosed.Raise();
  EXPECT_TRUE(Shown(ui->zhuxianRewardBtn));
  EXPECT_FALSE(Shown(ui->zhuxianNormlBtn));
}

TEST_F(MainQuestTest, TheClaimPaysTheRowShowsASpiritStoneRewardAndMovesOn) {
  DataController::Save(std::string(Ids::kLevel), Number(4));
  SaveAndStart(ReturningPlayer());
  GameUI* ui = Main();
  const ZhuXianData& first = GlobalConfig::ZhuXianConfig.at(0);
  const Number before = DataController::GetAmount(first.reward.currency);
  ASSERT_TRUE(Shown(ui->zhuxianRewardBtn));

  ui->GetZhuXianReward();
  EXPECT_EQ(DataController::GetAmount(first.reward.currency), before + first.reward.count);
  EXPECT_EQ(DataController::Player.zhuxianIndex, 1);
  // No floating notice: granted outside any panel.
  EXPECT_EQ(Controller().QueuedNoticeCount(), 0u);
  RewardUI* reward = Panel<RewardUI>(Screens::kRewardUI);
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->rewardText->GetText(), first.reward.count.ToString() + " Spirit Stones");
  EXPECT_EQ(reward->rewardIcon->GetSprite(),
            ResourceManager::Instance().Load<engine::Sprite>("sprites/ui/reward_default", ResourceType::Sprite));
  EXPECT_EQ(ui->zhuxianDesc->GetText(), GlobalConfig::ZhuXianConfig.at(1).name);
  EXPECT_FALSE(Shown(ui->zhuxianRewardBtn));
}

TEST_F(MainQuestTest, WithEveryRowDoneTheBoxShowsTheAllCompleteTextAndNoButton) {
  SaveAndStart(ReturningPlayer());
  DataController::Player.zhuxianIndex = static_cast<std::int32_t>(GlobalConfig::ZhuXianConfig.size());
  DataController::PopupClosed.Raise();
  GameUI* ui = Main();
  EXPECT_TRUE(Box()->ActiveSelf());
  EXPECT_TRUE(Shown(ui->zhuxianAllCompleteDesc));
  EXPECT_FALSE(ui->zhuxianDesc->Owner()->ActiveSelf());
  EXPECT_FALSE(Shown(ui->zhuxianRewardBtn));
  EXPECT_FALSE(Shown(ui->zhuxianNormlBtn));
  // A claim past the end pays nothing.
  const Number stones = DataController::GetAmount(Ids::kLingshi);
  ui->GetZhuXianReward();
  EXPECT_EQ(DataController::GetAmount(Ids::kLingshi), stones);
}

}  // namespace
}  // namespace tolve::test
