// The treasure hunt with the shipped tables: opening it from the main
// screen, a hunt's payment, prizes and listed rows, the daily mission, too
// few tokens, and closing (the draw itself is tested with the hunt's rules
// in the core tests).

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/controllers/ScreenNames.h"
#include "core/state/GameRandom.h"
#include "engine/ui/Image.h"
#include "screens/treasurehunt/XunBaoItem.h"
#include "screens/treasurehunt/XunBaoUI.h"
#include "tests/screens/tab_pages_fixture.h"

namespace tolve::test {
namespace {

// Plays hunts through the real panel in a running game and compares the token balance, the paid
// currencies, the listed rows and the mission count around each one. OpenHunt has to run first,
// since it starts the game and fills hunt_, which the tests and the row helper read. A test that
// needs known prizes then swaps the global table for rows built here, and the teardown puts the
// shipped table back. Hunts start from a tap on drawButtons, where entry 0 draws once and entry 1
// ten times, or from a direct call with a chosen count.
XunBaoData Prize(std::string id, float weight, std::int64_t stones) {
  XunBaoData prize;
  prize.id = std::move(id);
  prize.name = prize.id;
  prize.probability = weight;
  prize.reward = Currency(std::string(Ids::kLingshi), Number(stones));
  return prize;
}

class XunBaoHuntTest : public StorePagesTest {
 protected:
  void TearDown() override {
    // The table is global and outlives the test, so a replaced one would leak into later tests. An
    // empty saved_ means nothing was replaced.
    if (!saved_.empty()) GlobalConfig::XunBaoConfig = saved_;
    StorePagesTest::TearDown();
  }

  // Opens the hunt with the main screen's button.
  void OpenHunt(std::int64_t tokens) {
    // The balance has to be in the save before the game starts.
    SetBalance(Ids::kHuntToken, tokens);
    Start();
    // The button is found by its object name, not its index. If none matches, hunt_ stays null and
    // the assertion below reports it.
    for (const auto& button : Main()->btns) {
      if (button && button->Owner()->Name() == Buttons::kXunBao) Tap(button);
    }
    hunt_ = Panel<XunBaoUI>(Screens::kXunBaoUI);
    ASSERT_NE(hunt_, nullptr);
    ASSERT_EQ(hunt_->drawButtons.size(), 2u);
    Seconds(0.4);
  }
  // Puts a prize table of the test's own in place of the shipped one.
  void UsePrizes(std::vector<XunBaoData> prizes) {
    // Only the first call saves, so a second replacement in the same test cannot overwrite the
    // shipped table with a test's own.
    if (saved_.empty()) saved_ = GlobalConfig::XunBaoConfig;
    GlobalConfig::XunBaoConfig = std::move(prizes);
  }
  std::vector<XunBaoItem*> Listed() { return RowsIn<XunBaoItem>(hunt_->itemParent.Get()); }
  static std::int32_t Hunts() { return DataController::GetMissionProgress(MissionType::xunbao); }

  XunBaoUI* hunt_ = nullptr;
  std::vector<XunBaoData> saved_;
};

// ---- A hunt ----------------------------------------------------------------------------

TEST_F(XunBaoHuntTest, OpeningShowsTheTokensAndMakesTheHuntTheCurrentPopup) {
  OpenHunt(12);
  EXPECT_EQ(TextOf(hunt_->xblText), "Hunt Tokens: 12");
  EXPECT_EQ(DataController::CurrentPopup, PopupType::XunBao);
  EXPECT_TRUE(Listed().empty());
}

TEST_F(XunBaoHuntTest, AHuntOfTenSpendsTenTokensPaysEveryPrizeAndListsTenRows) {
  OpenHunt(12);
  std::map<std::string, std::int64_t> before;
  for (const XunBaoData& prize : GlobalConfig::XunBaoConfig) before[prize.reward.currency] = Balance(prize.reward.currency);
  Tap(hunt_->drawButtons.at(1).button);

  EXPECT_EQ(Balance(Ids::kHuntToken), 2);
  EXPECT_EQ(TextOf(hunt_->xblText), "Hunt Tokens: 2");
  const std::vector<XunBaoItem*> rows = Listed();
  ASSERT_EQ(rows.size(), 10u);
  std::map<std::string, std::int64_t> expected = before;
  for (XunBaoItem* row : rows) {
    expected[row->data.reward.currency] += row->data.reward.count.rawValue;
    EXPECT_EQ(TextOf(row->nameText), row->data.name);
    EXPECT_EQ(TextOf(row->countText), "x" + row->data.reward.count.ToString());
    ASSERT_TRUE(row->iconImage->GetSprite()) << row->data.id;
  }
  for (const auto& [currency, amount] : expected) {
    const std::int64_t spent = currency == Ids::kHuntToken ? 10 : 0;
    EXPECT_EQ(Balance(currency), amount - spent) << currency;
  }
  EXPECT_EQ(Hunts(), 1);
}

// Every draw pays its prize again and lists it again.
TEST_F(XunBaoHuntTest, TheSamePrizeDrawnThreeTimesIsPaidAndListedThreeTimes) {
  OpenHunt(5);
  UsePrizes({Prize("xunbao_stones", 1, 500), Prize("xunbao_exp", 1, 7)});
  const std::int64_t stones = Balance(Ids::kLingshi);
  // With equal weights the first prize covers the lower half of the range, so all three rolls land
  // on xunbao_stones: 3 x 500 = 1500 stones.
  GameRandom::Script({0.1, 0.2, 0.3});
  hunt_->OnXunBaoClick(3);
  ASSERT_EQ(Listed().size(), 3u);
  for (XunBaoItem* row : Listed()) EXPECT_EQ(row->data.id, "xunbao_stones");
  EXPECT_EQ(Balance(Ids::kLingshi), stones + 1500);
  EXPECT_EQ(Balance(Ids::kHuntToken), 2);
}

TEST_F(XunBaoHuntTest, ATableOfZeroWeightsTakesTheTokensAndListsNothing) {
  OpenHunt(5);
  UsePrizes({Prize("xunbao_stones", 0, 500), Prize("xunbao_exp", 0, 7)});
  const std::int64_t stones = Balance(Ids::kLingshi);
  // Payment and mission progress do not depend on a prize coming out: 5 - 3 leaves 2 tokens and
  // the hunt still counts.
  hunt_->OnXunBaoClick(3);
  EXPECT_EQ(Balance(Ids::kHuntToken), 2);
  EXPECT_TRUE(Listed().empty());
  EXPECT_EQ(Balance(Ids::kLingshi), stones);
  EXPECT_EQ(Hunts(), 1);
}

// Only the latest hunt is listed; the mission counts hunts, not draws.
TEST_F(XunBaoHuntTest, EachHuntReplacesTheListAndCountsOnceForTheMission) {
  // Eleven tokens pay for exactly one hunt of ten and one single draw.
  OpenHunt(11);
  Tap(hunt_->drawButtons.at(1).button);
  ASSERT_EQ(Listed().size(), 10u);
  Tap(hunt_->drawButtons.at(0).button);
  EXPECT_EQ(Listed().size(), 1u);
  EXPECT_EQ(Balance(Ids::kHuntToken), 0);
  EXPECT_EQ(Hunts(), 2);
}

TEST_F(XunBaoHuntTest, TooFewTokensShowTheToastAndKeepTheLastHuntListed) {
  OpenHunt(10);
  Tap(hunt_->drawButtons.at(0).button);
  ASSERT_EQ(Listed().size(), 1u);
  const std::string listed = Listed().front()->data.id;
  // Leaves only the refusal's own toast to be counted below.
  ClearToasts();

  // Nine tokens remain, one short of ten.
  Tap(hunt_->drawButtons.at(1).button);
  const std::vector<std::string> toasts = Toasts();
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_NE(toasts.front().find("Hunt Token"), std::string::npos) << toasts.front();
  EXPECT_EQ(Balance(Ids::kHuntToken), 9);
  ASSERT_EQ(Listed().size(), 1u);
  EXPECT_EQ(Listed().front()->data.id, listed);
  EXPECT_EQ(Hunts(), 1);

  // Over its whole life the toast lies clear of the counter it speaks of.
  const engine::RectF counter = hunt_->xblText->Owner()->GetTransform().WorldBounds();
  engine::SceneObject* toast = nullptr;
  for (engine::SceneObject* c : SafeArea()->Children())
    if (c->Name() == "Toast" && !c->IsBeingDestroyed()) toast = c;
  ASSERT_NE(toast, nullptr);
  // The Ref turns empty once the toast is destroyed, which ends the loop; the raw pointer would
  // dangle.
  engine::Ref<engine::SceneObject> live(toast);
  while (live) {
    const engine::RectF at = live->GetTransform().WorldBounds();
    // Rectangles overlap only if they do so on both axes; touching edges pass. The assertion stops
    // at the first overlap.
    ASSERT_FALSE(at.x < counter.x + counter.w && counter.x < at.x + at.w && at.y < counter.y + counter.h &&
                 counter.y < at.y + at.h);
    harness_->StepFrames(6);
  }
}

TEST_F(XunBaoHuntTest, ClosingHandsTheMainScreenBackAndAClosingHuntDrawsNothing) {
  OpenHunt(10);
  Tap(hunt_->closeButton);
  EXPECT_TRUE(hunt_->IsClosing());
  EXPECT_EQ(DataController::CurrentPopup, PopupType::GameUI);
  // The closing panel still exists here, so hunt_ is valid, and ten tokens would cover the draw:
  // only the closing state can refuse it. After the wait below hunt_ must not be used.
  hunt_->OnXunBaoClick(1);
  EXPECT_EQ(Balance(Ids::kHuntToken), 10);
  EXPECT_EQ(Hunts(), 0);
  Seconds(0.6);
  EXPECT_EQ(Panel<XunBaoUI>(Screens::kXunBaoUI), nullptr);
}

}  // namespace
}  // namespace tolve::test
