// Technique rules: rows opening one after another, learning for experience
// or for a count of videos kept until learned, the tap bonus they add, and
// refusals that change nothing.

#include "core/rules/GongFaRules.h"

#include "core/GameIds.h"
#include "tests/core/state_fixture.h"

namespace tolve::test {
namespace {

using GongFaRules::PriceKind;

// Exercises learning from a five-row table priced in experience, videos or stones. A row is locked
// while its position is above Player.unlockGongFaIndex, unless it is already learned. LearnForExp
// pays and learns at once, while CountVideo adds to a saved count and learns when the count
// reaches the price; either way the index rises by one and the row's bonus joins gongfaAddClick.
// The fixture records the bonus and reward events, so tests can check what was announced as well
// as what was stored.
GongFaData Technique(std::string id, float addClick, Currency cost) {
  GongFaData row;
  row.id = std::move(id);
  row.name = row.id;
  row.addClick = addClick;
  row.cost = std::move(cost);
  return row;
}

class GongFaRulesTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Start();
    // The prices are mixed so that each call also meets rows it must refuse; the last row's
    // currency is accepted by neither.
    GlobalConfig::GongFaConfig = {Technique("breathing", 0.05f, C("exp", 300)),
                                  Technique("cloudstep", 0.1f, C("video", 3)),
                                  Technique("ironskin", 1.0f, C("exp", 5000)),
                                  Technique("oneclip", 0.5f, C("video", 1)),
                                  Technique("stonebought", 0.2f, C("lingshi", 10))};
    DataController::SetAmount(C("exp", 1000));
    bonus_ = engine::Subscription(DataController::ClickBonusChanged, [this] { ++bonusChanges_; });
    rewards_ = engine::Subscription(DataController::RewardObtained, [this](RewardType t) { rewardTypes_.push_back(t); });
  }

  const GongFaData& Row(std::size_t i) { return GlobalConfig::GongFaConfig[i]; }
  static std::int64_t Exp() { return DataController::GetAmount("exp").rawValue; }
  // A count never stored reads as 0, the same as no videos watched.
  static std::int32_t Watched(const GongFaData& t) {
    return DataController::Load(t.id + std::string(Ids::kVideoCountSuffix), std::int32_t{0});
  }
  std::vector<bool> Locks() {
    std::vector<bool> out;
    for (const GongFaData& t : GlobalConfig::GongFaConfig) out.push_back(GongFaRules::Query(t).locked);
    return out;
  }

  engine::Subscription bonus_, rewards_;
  int bonusChanges_ = 0;
  std::vector<RewardType> rewardTypes_;
};

TEST_F(GongFaRulesTest, OnlyTheFirstRowIsOpenAndEachTechniqueLearnedOpensTheNext) {
  EXPECT_EQ(Locks(), (std::vector<bool>{false, true, true, true, true}));
  const GongFaRules::Offer offer = GongFaRules::Query(Row(0));
  EXPECT_EQ(offer.kind, PriceKind::Experience);
  EXPECT_TRUE(offer.affordable);
  EXPECT_EQ(offer.position, 0u);

  ASSERT_TRUE(GongFaRules::LearnForExp(Row(0)));
  EXPECT_EQ(Exp(), 700);
  EXPECT_TRUE(DataController::IsObtained(Row(0).id));
  EXPECT_EQ(DataController::Player.unlockGongFaIndex, 1);
  EXPECT_FLOAT_EQ(DataController::Player.gongfaAddClick, 0.05f);
  EXPECT_EQ(bonusChanges_, 1);
  // Comparing the whole list also proves that the reward was announced exactly once.
  EXPECT_EQ(rewardTypes_, std::vector<RewardType>{RewardType::gongfa});
  // A learned row is never locked, whatever the unlocked index says.
  EXPECT_EQ(Locks(), (std::vector<bool>{false, false, true, true, true}));
  // An index of -1 lies below the first row, so only the learned mark can keep row 0 open here.
  DataController::Player.unlockGongFaIndex = -1;
  EXPECT_FALSE(GongFaRules::Query(Row(0)).locked);
}

TEST_F(GongFaRulesTest, AVideoTechniqueCountsEachVideoAndIsLearnedByTheLastOne) {
  // Opens rows 0 to 3 without learning the ones before them, so the two video rows can be tried
  // directly.
  DataController::Player.unlockGongFaIndex = 3;
  EXPECT_EQ(GongFaRules::Query(Row(1)).kind, PriceKind::Videos);
  EXPECT_EQ(GongFaRules::Query(Row(1)).videosNeeded, 3);
  for (int watched = 1; watched <= 3; ++watched) {
    SCOPED_TRACE(watched);
    const GongFaRules::VideoResult counted = GongFaRules::CountVideo(Row(1));
    ASSERT_TRUE(counted.result);
    EXPECT_EQ(counted.learned, watched == 3);
    EXPECT_EQ(Watched(Row(1)), watched);
    EXPECT_EQ(GongFaRules::Query(Row(1)).watched, watched);
    // Restarting between the second and third video means the last one completes the technique
    // only if the 2 was saved. The index of 3 has to survive as well, or the final value of 5
    // would not be reached.
    if (watched == 2) {  // the count is kept across sessions
      DataController::SaveAll();
      Restart();
    }
  }
  EXPECT_TRUE(DataController::IsObtained(Row(1).id));
  EXPECT_EQ(Exp(), 1000) << "videos cost no experience";

  // A count of one learns at the first video; two bonuses add up.
  ASSERT_TRUE(GongFaRules::CountVideo(Row(3)).learned);
  // 0.1 from row 1 plus 0.5 from row 3.
  EXPECT_FLOAT_EQ(DataController::Player.gongfaAddClick, 0.6f);
  // The index counts techniques learned, one step each from 3 to 5; it is not set from the learned
  // row's position, which would give 4 for row 3.
  EXPECT_EQ(DataController::Player.unlockGongFaIndex, 5);
}

TEST_F(GongFaRulesTest, RefusalsChangeNothing) {
  struct Case {
    const char* name;
    std::size_t row;
    std::int64_t exp;
    bool learned;
    bool byVideo;  // CountVideo rather than LearnForExp
    RuleRefusal why;
  };
  // Apart from the first case, the experience held covers any price in that currency, so the
  // refusal must come from the rule named. The first case is one short of 300.
  const Case cases[] = {
      {"TooLittleExp", 0, 299, false, false, RuleRefusal::NotEnough},
      {"LearnedAlready", 0, 1000, true, false, RuleRefusal::AlreadyDone},
      {"LockedRow", 2, 10000, false, false, RuleRefusal::Locked},
      {"VideoTechniqueForExp", 1, 10000, false, false, RuleRefusal::Invalid},
      {"ExpTechniqueByVideo", 0, 10000, false, true, RuleRefusal::Invalid},
      {"VideoAfterLearning", 1, 10000, true, true, RuleRefusal::AlreadyDone},
      {"OtherCurrency", 4, 10000, false, false, RuleRefusal::Invalid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GongFaData& t = Row(c.row);
    DataController::SetAmount(C("exp", c.exp));
    // Row 2 gets index 1, one below its position, to be locked. Other rows get their own position,
    // the lowest index that opens them, so no lock hides the refusal under test.
    DataController::Player.unlockGongFaIndex = c.row == 2 ? 1 : static_cast<std::int32_t>(c.row);
    // The cases share one save, so false is written too: it clears the mark that an earlier case
    // left on the same row.
    DataController::Save(t.id, c.learned);
    // These values are read after the setup above and compared after the call, since the index and
    // the event counter are not reset between cases.
    const std::int32_t index = DataController::Player.unlockGongFaIndex;
    const float click = DataController::Player.gongfaAddClick;
    const int events = bonusChanges_;
    const RuleResult result = c.byVideo ? GongFaRules::CountVideo(t).result : GongFaRules::LearnForExp(t);
    EXPECT_EQ(result.refusal, c.why);
    if (c.why == RuleRefusal::NotEnough) {
      // The shortage reports the whole price of 300, not the single point lacking.
      EXPECT_EQ(Price(result.shortOf), "exp:300");
    }
    EXPECT_EQ(Exp(), c.exp);
    EXPECT_EQ(DataController::IsObtained(t.id), c.learned);
    // Zero holds for the learned video row too, because its mark was written directly and no video
    // was counted.
    EXPECT_EQ(Watched(t), 0);
    EXPECT_EQ(DataController::Player.unlockGongFaIndex, index);
    EXPECT_FLOAT_EQ(DataController::Player.gongfaAddClick, click);
    EXPECT_EQ(bonusChanges_, events);
  }
}

TEST_F(GongFaRulesTest, AnyOtherPriceIsOfferedByNeitherButton) {
  // Opens the last row and, with the stones below, covers its price of 10, so neither a lock nor a
  // low balance can explain why the offer is not affordable.
  DataController::Player.unlockGongFaIndex = 4;
  DataController::SetAmount(C("lingshi", 100));
  const GongFaRules::Offer offer = GongFaRules::Query(Row(4));
  EXPECT_EQ(offer.kind, PriceKind::Other);
  EXPECT_FALSE(offer.affordable);
}

}  // namespace
}  // namespace tolve::test
