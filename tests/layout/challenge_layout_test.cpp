// The duel screens with the most demanding content: the ladder with beaten,
// open and locked opponents, the duel before and during the fight, and the
// three result views.

#include "core/controllers/ScreenNames.h"
#include "screens/challenge/ChallengeListUI.h"
#include "screens/challenge/ChallengeUI.h"
#include "tests/layout/LayoutFixture.h"
#include "tests/screens/duel_scenes_fixture.h"

namespace tolve::test {
namespace {

class ChallengeLayout : public DuelScenes<LayoutTest> {
 protected:
  void SetUp() override {
    DuelScenes::SetUp();
    StartDemanding(1, 6, 0, [](PlayerInfo& p) { p.challengeIndex = 2; });
  }
};

TEST_P(ChallengeLayout, TheLadder) {
  auto* list = Open<ChallengeListUI>(Screens::kChallengeListUI);
  ASSERT_NE(list, nullptr);
  Seconds(0.6);
  CheckList(list->Owner(), "challenge-list");
}

TEST_P(ChallengeLayout, TheDuelBeforeAndDuringTheFight) {
  auto* duel = OpenDuel();
  ASSERT_NE(duel, nullptr);
  Seconds(0.6);
  CheckScreen("duel-ready");
  FightAFewHits(*duel);
  CheckScreen("duel-running");
}

TEST_P(ChallengeLayout, TheResultViews) {
  auto* duel = OpenDuel();
  ASSERT_NE(duel, nullptr);
  ForEachResultView(duel, 0.6, [this](const char* name) { CheckScreen(name); });
}

LAYOUT_WINDOWS(ChallengeLayout);

}  // namespace
}  // namespace tolve::test
