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
#include "tests/screens/duel_scenes_fixture.h"

namespace tolve::test {
namespace {

class ChallengePictures : public DuelScenes<FirstHourScreenshotTest> {
 protected:
  void SetUp() override {
    DuelScenes::SetUp();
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
  auto* duel = OpenDuel();
  ASSERT_NE(duel, nullptr);
  Seconds(0.5);
  Picture("duel-ready");
  FightAFewHits(*duel);
  Picture("duel-running");
}

TEST_F(ChallengePictures, TheResultViews) {
  auto* duel = OpenDuel();
  ASSERT_NE(duel, nullptr);
  ForEachResultView(duel, 0.5, [this](const char* name) { Picture(name); });
}

}  // namespace
}  // namespace tolve::test
