// Pictures of the duel screens at the reference size, written to the test
// output folder: the list with beaten, open and locked opponents, the duel
// before the start and in the thick of it, and the three result views.

#include <gtest/gtest.h>

#include <string>

#include "core/config/GlobalConfig.h"
#include "core/controllers/ScreenNames.h"
#include "engine/ui/ScrollView.h"
#include "screens/challenge/ChallengeListUI.h"
#include "screens/challenge/ChallengeUI.h"
#include "tests/screens/FirstHourFixture.h"

namespace tolve::test {
namespace {

class ChallengePictures : public FirstHourScreenshotTest {
 protected:
  void SetUp() override {
    FirstHourScreenshotTest::SetUp();
    PlayerInfo player = ReturningPlayer();
    player.challengeIndex = 2;
    SaveAndStart(player);
  }
  void Picture(const std::string& name) { EXPECT_FALSE(harness_->RenderPng("challenge-" + name + ".png").empty()); }
};

TEST_F(ChallengePictures, TheList) {
  auto* list = Open<ChallengeListUI>(Screens::kChallengeListUI);
  ASSERT_NE(list, nullptr);
  Seconds(0.5);
  Picture("list");
  // The end of the ladder, where the longest names are.
  auto* scroll = list->Owner()->Find("Panel/Scroll")->GetComponent<engine::ScrollView>();
  ASSERT_NE(scroll, nullptr);
  scroll->SetNormalizedPosition(0);
  Seconds(0.1);
  Picture("list-end");
}

TEST_F(ChallengePictures, TheDuelBeforeAndDuringTheFight) {
  const ChallengeData& opponent = GlobalConfig::ChallengeConfig.at(2);
  Controller().ShowChallenge(opponent);
  auto* duel = Panel<ChallengeUI>(Screens::kChallengeUI);
  ASSERT_NE(duel, nullptr);
  Seconds(0.5);
  Picture("duel-ready");
  duel->StartChallenge();
  // A few hits each way, one projectile of each still in the air.
  for (int i = 0; i < 6; ++i) {
    duel->PlayerAttack();
    Seconds(0.3);
  }
  duel->ApplyHit(0, Number(opponent.hp.rawValue / 3));
  duel->PlayerAttack();
  Seconds(0.1);
  Picture("duel-running");
}

TEST_F(ChallengePictures, TheResultViews) {
  const ChallengeData& opponent = GlobalConfig::ChallengeConfig.at(2);
  Controller().ShowChallenge(opponent);
  auto* duel = Panel<ChallengeUI>(Screens::kChallengeUI);
  ASSERT_NE(duel, nullptr);
  struct View {
    bool win;
    std::int32_t index;
    const char* name;
  };
  for (const View& v : {View{true, 2, "result-first-win"}, View{true, 5, "result-win-again"},
                        View{false, 2, "result-lose"}}) {
    DataController::Player.challengeIndex = v.index;
    Controller().ShowChallengeResult(v.win, opponent, duel);
    Seconds(0.5);
    Picture(v.name);
    auto* result = Panel<Popup>(Screens::kChallengeResultUI);
    ASSERT_NE(result, nullptr);
    engine::Destroy(result->Owner());
    engine::Destroy(result->Overlay());
    harness_->StepFrames(1);
  }
}

}  // namespace
}  // namespace tolve::test
