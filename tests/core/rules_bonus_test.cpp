// Bonus-offer rules: the auto-click grant, the tap multiplier's steps up to
// the highest, the flying treasure's amounts by the day's claims, the
// settings they read, and the click-bonus event that keeps the main screen's
// tap counter true.

#include "core/rules/BonusRules.h"

#include <optional>

#include "core/rules/GameTick.h"
#include "tests/core/main_rules_fixture.h"

namespace tolve::test {
namespace {

// Checks the bonus offers by setting the player's fields and the configuration, calling
// BonusRules, and reading back fields, balances and mission progress. The settings are read at the
// time of each call, so a test can change or erase one between two calls. The fixture also counts
// ClickBonusChanged events, since the auto-click and multiplier rules must raise one for each
// change they make. Steps within a loop often build on the state the previous pass left.
class BonusRulesTest : public MainRulesTest {
 protected:
  void SetUp() override {
    MainRulesTest::SetUp();
    // Subscribed after the base set-up, so events raised while the game starts are not counted.
    bonusEvents_ = engine::Subscription(DataController::ClickBonusChanged, [this] { ++bonusChanges_; });
  }
  // No value erases the key, which is a different case from a setting of 0: the rules treat a
  // missing setting as an offer that does not exist.
  void SetSetting(std::string_view key, std::optional<std::int32_t> value) {
    if (value) {
      GlobalConfig::Configuration[std::string(key)] = *value;
    } else {
      GlobalConfig::Configuration.erase(std::string(key));
    }
  }
  engine::Subscription bonusEvents_;
  int bonusChanges_ = 0;
};

// The grant replaces the time and does not add to it: with -500 left and 60 configured the result
// is 60, not -440. A missing setting grants 0, yet the call still succeeds and counts for the
// mission.
TEST_F(BonusRulesTest, AutoClickSetsTheGrantedTimeInPlaceOfWhatIsLeft) {
  struct Case {
    std::int32_t left;
    std::optional<std::int32_t> configured;
    std::int32_t granted;
  };
  int missions = 0;
  for (const Case& c : {Case{-500, 60, 60}, Case{0, 300, 300}, Case{-20, std::nullopt, 0}}) {
    SetSetting(ConfigKeys::kAutoClickSeconds, c.configured);
    DataController::Player.autoClickTime = c.left;
    // Every case starts at zero or below, and neither counts as running.
    EXPECT_FALSE(BonusRules::AutoClickRunning());
    ASSERT_TRUE(BonusRules::GrantAutoClick());
    EXPECT_EQ(DataController::Player.autoClickTime, c.granted) << c.left;
    EXPECT_EQ(BonusRules::AutoClickRunning(), c.granted > 0);
    EXPECT_EQ(DataController::GetMissionProgress(MissionType::autoclick), ++missions);
  }
  EXPECT_EQ(bonusChanges_, 3) << "the main screen's counters and timer follow at once";
}

// The passes depend on each other: each accepted raise sets the level that the next one expects.
// The multiple shown is the one on offer, level + 1, until the highest, 3, is reached and shown as
// it is.
TEST_F(BonusRulesTest, TheMultiplierRisesStepByStepToTheHighest) {
  struct Step {
    std::int32_t level, shown;
    bool atHighest;
  };
  for (const Step& s : {Step{1, 2, false}, Step{2, 3, false}, Step{3, 3, true}}) {
    const BonusRules::Multiplier m = BonusRules::QueryMultiplier();
    EXPECT_EQ(m.level, s.level);
    EXPECT_EQ(m.shown, s.shown) << "level " << s.level;
    EXPECT_EQ(m.atHighest, s.atHighest) << "level " << s.level;
    // Kept for the refused raise, after which a tap must be worth exactly what it was.
    const Number tapBefore = GameTick::ClickExp();
    const RuleResult raised = BonusRules::RaiseMultiplier();
    if (s.atHighest) {
      EXPECT_EQ(raised.refusal, RuleRefusal::AtMaximum);
      EXPECT_EQ(GameTick::ClickExp(), tapBefore);
    } else {
      ASSERT_TRUE(raised);
      // A tap gives the new multiple of the click experience at once.
      EXPECT_EQ(GameTick::ClickExp(), Number::MultiplyInt(DataController::GetClickExp(), s.level + 1));
    }
  }
  EXPECT_EQ(DataController::Player.doubleMoneyLevel, 3);
  EXPECT_EQ(bonusChanges_, 2) << "one event per step taken, none for the refusal";

  // Without the setting even level 1 counts as the highest, so nothing is offered and a raise is
  // refused.
  SetSetting(ConfigKeys::kMaxClickMultiplier, std::nullopt);
  DataController::Player.doubleMoneyLevel = 1;
  const BonusRules::Multiplier none = BonusRules::QueryMultiplier();
  EXPECT_TRUE(none.atHighest) << "no highest multiplier: no offer";
  EXPECT_EQ(none.shown, 0);
  EXPECT_EQ(BonusRules::RaiseMultiplier().refusal, RuleRefusal::AtMaximum);
  EXPECT_EQ(DataController::Player.doubleMoneyLevel, 1);
}

TEST_F(BonusRulesTest, TheTreasurePaysMoreWithEachClaimOfTheDay) {
  DataController::Player.doubleMoneyLevel = 3;  // not counted: the treasure follows the click experience
  SetBalance("lingshi", 0);
  SetBalance("exp", 0);
  // The experience is 30 times the plain click experience. Were the multiplier level of 3 counted,
  // each claim would pay three times as much.
  const Number exp = Number::MultiplyInt(DataController::GetClickExp(), 30);
  std::int64_t stones = 0;
  // The stones start at 100 and rise by 50 for each claim already made that day. The offer is
  // asked for before each claim, because the claim must pay what was shown.
  for (std::int64_t expected : {100, 150, 200}) {
    const auto offer = BonusRules::QueryTreasure();
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->lingshi, Number(expected));
    const BonusRules::TreasureClaim claim = BonusRules::ClaimTreasure();
    ASSERT_TRUE(claim.result);
    EXPECT_EQ(claim.granted.exp, exp);
    EXPECT_EQ(claim.granted.lingshi, Number(expected));
    stones += expected;
    EXPECT_EQ(Balance("lingshi"), stones);
  }
  EXPECT_EQ(BonusRules::TreasureClaimsToday(), 3);
  // Only the stones grow with the claims; the experience is the same all three times.
  EXPECT_EQ(Balance("exp"), Number::MultiplyInt(exp, 3).rawValue);

  // A full day forward always reaches a new date, whatever hour the clock shows.
  WallClock::Advance(24 * 60 * 60);
  EXPECT_EQ(BonusRules::TreasureClaimsToday(), 0);
  EXPECT_EQ(BonusRules::QueryTreasure()->lingshi, Number(100)) << "a new day starts at the base again";
}

TEST_F(BonusRulesTest, WithoutATreasureSettingNothingIsOfferedOrPaid) {
  // Each of the three settings is needed on its own: losing any one withdraws the whole treasure,
  // not just the part it feeds.
  for (std::string_view key : {ConfigKeys::kDropExpFactor, ConfigKeys::kDropLingshiBase, ConfigKeys::kDropLingshiStep}) {
    SCOPED_TRACE(std::string(key));
    // Restored at the end of the pass, so that exactly one setting is missing each time.
    const auto saved = GlobalConfig::Configuration.at(std::string(key));
    SetSetting(key, std::nullopt);
    SetBalance("lingshi", 0);
    EXPECT_FALSE(BonusRules::QueryTreasure());
    EXPECT_EQ(BonusRules::ClaimTreasure().result.refusal, RuleRefusal::NotAvailable);
    EXPECT_EQ(Balance("lingshi"), 0);
    // A refused claim must not count, or the day's first real claim would start above the base.
    EXPECT_EQ(BonusRules::TreasureClaimsToday(), 0);
    EXPECT_TRUE(Warned(key)) << "the log names the missing setting";
    SetSetting(key, saved);
  }
}

}  // namespace
}  // namespace tolve::test
