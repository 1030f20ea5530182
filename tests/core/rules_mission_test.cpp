// Mission rules: the three states of a mission in a day, a claim paid once,
// missions sharing a counter, a target of zero, and the change of day.

#include "core/rules/MissionRules.h"

#include "tests/core/state_fixture.h"

namespace tolve::test {
namespace {

MissionData Mission(std::string id, MissionType type, std::int32_t target, std::int64_t dew) {
  MissionData m;
  m.id = std::move(id);
  m.name = m.id;
  m.type = type;
  m.count = target;
  m.reward = C("xianlu", dew);
  return m;
}

class MissionRulesTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Start();
  }
  static void Count(MissionType type, int times) {
    for (int i = 0; i < times; ++i) DataController::AddMissionProgress(type);
  }
  static std::int64_t Dew() { return DataController::GetAmount("xianlu").rawValue; }
};

TEST_F(MissionRulesTest, AMissionIsUnderWayThenClaimableThenClaimedAndPaysOnce) {
  using State = MissionRules::State;
  const MissionData brew = Mission("brew", MissionType::liandan, 3, 2);
  struct Step {
    int count;  // counted before the step
    std::int32_t today;
    State before;
    RuleRefusal claim;
    std::int64_t dew;  // after the claim
  };
  const Step steps[] = {{2, 2, State::Underway, RuleRefusal::NotAvailable, 0},
                        {1, 3, State::Claimable, RuleRefusal::None, 2},
                        {0, 3, State::Claimed, RuleRefusal::AlreadyDone, 2},
                        {4, 7, State::Claimed, RuleRefusal::AlreadyDone, 2}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.today);
    Count(MissionType::liandan, s.count);
    const MissionRules::Progress progress = MissionRules::Query(brew);
    EXPECT_EQ(progress.today, s.today);
    EXPECT_EQ(progress.state, s.before);
    EXPECT_EQ(MissionRules::Claim(brew).refusal, s.claim);
    EXPECT_EQ(Dew(), s.dew);
  }
  EXPECT_TRUE(DataController::IsObtained(MissionRules::ClaimedKey("brew")));
}

TEST_F(MissionRulesTest, MissionsOfOneCounterAreClaimedEachOnItsOwnFlag) {
  const MissionData three = Mission("three", MissionType::liandan, 3, 2);
  const MissionData four = Mission("four", MissionType::liandan, 4, 5);
  Count(MissionType::liandan, 3);
  ASSERT_TRUE(MissionRules::Claim(three));
  EXPECT_EQ(MissionRules::Claim(four).refusal, RuleRefusal::NotAvailable);
  Count(MissionType::liandan, 1);
  ASSERT_TRUE(MissionRules::Claim(four));
  EXPECT_EQ(Dew(), 7);
}

// A new local day: counters at 0 and flags clear, so a target of zero is
// claimable again at once and the others wait for their counters.
TEST_F(MissionRulesTest, EveryMissionStartsAgainAtLocalMidnight) {
  const MissionData zero = Mission("zero", MissionType::paoshang, 0, 7);
  const MissionData trip = Mission("trip", MissionType::yunyou, 1, 5);
  const std::int64_t midnight = (kStartTime / 86400 + 1) * 86400;
  WallClock::SetNow(midnight - 5);
  Count(MissionType::yunyou, 1);
  ASSERT_TRUE(MissionRules::Claim(zero));
  ASSERT_TRUE(MissionRules::Claim(trip));

  WallClock::SetNow(midnight + 1);
  EXPECT_EQ(MissionRules::Query(trip).state, MissionRules::State::Underway);
  EXPECT_EQ(MissionRules::Claim(trip).refusal, RuleRefusal::NotAvailable);
  EXPECT_EQ(MissionRules::Query(zero).state, MissionRules::State::Claimable);
  ASSERT_TRUE(MissionRules::Claim(zero));
  EXPECT_EQ(Dew(), 7 + 5 + 7);
}

}  // namespace
}  // namespace tolve::test
