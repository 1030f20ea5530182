// The duel screens with the most demanding content: the ladder with beaten,
// open and locked opponents, the duel before and during the fight, and the
// three result views.

#include "core/controllers/ScreenNames.h"
#include "screens/challenge/ChallengeListUI.h"
#include "screens/challenge/ChallengeUI.h"
#include "tests/layout/LayoutFixture.h"

namespace tolve::test {
namespace {

class ChallengeLayout : public LayoutTest {
 protected:
  void SetUp() override {
    LayoutTest::SetUp();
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
  const ChallengeData& opponent = GlobalConfig::ChallengeConfig.at(2);
  Controller().ShowChallenge(opponent);
  auto* duel = Panel<ChallengeUI>(Screens::kChallengeUI);
  ASSERT_NE(duel, nullptr);
  Seconds(0.6);
  CheckScreen("duel-ready");
  duel->StartChallenge();
  for (int i = 0; i < 6; ++i) {
    duel->PlayerAttack();
    Seconds(0.3);
  }
  duel->ApplyHit(0, Number(opponent.hp.rawValue / 3));
  duel->PlayerAttack();
  duel->BossAttack();
  Seconds(0.1);
  CheckScreen("duel-running");
}

TEST_P(ChallengeLayout, TheResultViews) {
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
    Seconds(0.6);
    CheckScreen(v.name);
    auto* result = Panel<Popup>(Screens::kChallengeResultUI);
    ASSERT_NE(result, nullptr);
    engine::Destroy(result->Owner());
    engine::Destroy(result->Overlay());
    harness_->StepFrames(1);
  }
}

LAYOUT_WINDOWS(ChallengeLayout);

}  // namespace
}  // namespace tolve::test
