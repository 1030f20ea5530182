// The companion screen and its cards: obtaining for stones or by a video,
// the upgrade prices and the level-20 and level-100 bonuses, the stars,
// the locks, the totals of the moment the screen opened, and each grant
// happening once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/GlobalConfig.h"
#include "screens/companion/DaoLvItem.h"
#include "screens/companion/DaoLvUI.h"
#include "screens/main/GameUI.h"
#include "tests/screens/PanelRowsFixture.h"

namespace tolve::test {
namespace {

Currency C(std::string id, std::int64_t n) { return Currency(std::move(id), Number(n)); }

// Four companions with round figures, under the ids (and so the pictures)
// of the first four shipped ones: 0 for stones, 1 by a video, 2 locked
// until companion 0 has a stored level of 1, 3 locked by an id that names no
// companion and levelled in xianyuanshi.
class DaoLvCardsTest : public PanelRowsTest {
 protected:
  void SetUp() override {
    PanelRowsTest::SetUp();
    StartAtLevel(10);
    shipped_ = GlobalConfig::DaoLvConfig;
    ASSERT_GE(shipped_.size(), 4u);
    std::vector<DaoLvData> rows(shipped_.begin(), shipped_.begin() + 4);
    auto figures = [](DaoLvData& d, Currency income, Currency step, Currency price, Currency priceStep,
                      Currency unlock) {
      d.incomeBase = std::move(income);
      d.incomeAdd = std::move(step);
      d.priceBase = std::move(price);
      d.priceAdd = std::move(priceStep);
      d.unlock = std::move(unlock);
      d.lv20AddClick = 0.1f;
      d.star1AddClick = 0.2f;
      d.star2AddClick = 0.05f;
      d.star3AddClick = 0.06f;
      d.star4AddClick = 0.07f;
      d.star5AddClick = 0.08f;
    };
    figures(rows[0], C("exp", 3), C("exp", 1), C("lingshi", 150), C("lingshi", 15), C("", 0));
    figures(rows[1], C("exp", 6), C("exp", 2), C("video", 1), C("lingshi", 40), C("", 0));
    figures(rows[2], C("exp", 12), C("exp", 4), C("lingshi", 1500), C("lingshi", 80), C(rows[0].id, 1));
    figures(rows[3], C("exp", 25), C("exp", 8), C("lingshi", 2000), C("xianyuanshi", 5), C("nobody", 5));
    GlobalConfig::DaoLvConfig = rows;
    a_ = rows[0];
    b_ = rows[1];
    c_ = rows[2];
    d_ = rows[3];
    SetBalance(Ids::kLingshi, 100000);
    DataController::Player.daoLvSecondAddExp = Number(0);
    DataController::Player.daolvAddClick = 0;
  }
  void TearDown() override {
    GlobalConfig::DaoLvConfig = shipped_;
    PanelRowsTest::TearDown();
  }

  DaoLvUI* OpenScreen() {
    return OpenFromMainScreen<DaoLvUI>(Buttons::kDaoLv, Screens::kDaoLvUI);
  }
  DaoLvItem* Card(DaoLvUI* ui, std::size_t i) { return Row<DaoLvItem>(ui, i); }

  static void Own(const DaoLvData& d, std::int32_t level = 0, std::int32_t stars = -1) {
    DataController::Save(d.id, true);
    if (level > 0) DataController::Save(d.id + std::string(Ids::kLevelSuffix), level);
    if (stars >= 0) DataController::Save(d.id + std::string(Ids::kStarSuffix), stars);
  }
  static std::int32_t Level(const DaoLvData& d) { return SavedInt(d.id + std::string(Ids::kLevelSuffix)); }
  static std::int32_t Stars(const DaoLvData& d) { return SavedInt(d.id + std::string(Ids::kStarSuffix)); }
  static int ShownStars(DaoLvItem* card) {
    int n = 0;
    for (const auto& s : card->stars) n += Shown(s);
    return n;
  }
  std::size_t Portraits() {
    GameUI* main = Panel<GameUI>(Screens::kGameUI);
    std::size_t n = 0;
    for (engine::SceneObject* c : main->secParent->Children()) n += !c->IsBeingDestroyed();
    return n;
  }

  std::vector<DaoLvData> shipped_;
  DaoLvData a_, b_, c_, d_;
};

// ---- The screen -------------------------------------------------------------------

TEST_F(DaoLvCardsTest, ListsOneCardPerCompanionInTableOrderAndIsTheCurrentPopupUntilClosed) {
  DaoLvUI* ui = OpenScreen();
  ASSERT_EQ(RowCount(ui), 4u);
  EXPECT_EQ(TextOf(Card(ui, 0)->secNameTxt), a_.name);
  EXPECT_EQ(TextOf(Card(ui, 3)->secNameTxt), d_.name);
  EXPECT_EQ(DataController::CurrentPopup, PopupType::DaoLv);

  int closed = 0;
  engine::Subscription listen(DataController::PopupClosed, [&closed] { ++closed; });
  ui->Close();
  ui->Close();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(DataController::CurrentPopup, PopupType::GameUI);
}

// A new player has no companion income yet: the totals read 0, not empty,
// and the saved record keeps its amount unset.
TEST_F(DaoLvCardsTest, ANewPlayersTotalsReadZero) {
  DataController::Player.daoLvSecondAddExp = Number();  // as a new player's record has it
  DataController::Player.daolvAddClick = 0;
  DaoLvUI* ui = OpenScreen();
  EXPECT_EQ(TextOf(ui->secondIncomeText), "0");
  EXPECT_EQ(TextOf(ui->clickIncomeText), "0%");
  EXPECT_FALSE(DataController::Player.daoLvSecondAddExp.display.has_value());
}

TEST_F(DaoLvCardsTest, TheTotalsAreThoseOfTheMomentTheScreenOpened) {
  DataController::Player.daoLvSecondAddExp = Number(12);
  DataController::Player.daolvAddClick = 0.35f;
  DaoLvUI* ui = OpenScreen();
  EXPECT_EQ(TextOf(ui->secondIncomeText), "12");
  EXPECT_EQ(TextOf(ui->clickIncomeText), "35%");
  Press(Card(ui, 0)->getBtn);
  EXPECT_EQ(DataController::Player.daoLvSecondAddExp, Number(15));
  EXPECT_EQ(TextOf(ui->secondIncomeText), "12");
}

// ---- Obtaining --------------------------------------------------------------------

TEST_F(DaoLvCardsTest, ObtainingForStonesPaysOnceStartsTheIncomeAndShowsTheCompanion) {
  DaoLvUI* ui = OpenScreen();
  DaoLvItem* card = Card(ui, 0);
  EXPECT_TRUE(Shown(card->getBtn));
  EXPECT_FALSE(Shown(card->videoBtn));
  EXPECT_FALSE(Shown(card->upgradeBtn));
  EXPECT_TRUE(Shown(card->priceObj));
  EXPECT_EQ(TextOf(card->priceText), "150");
  EXPECT_EQ(TextOf(card->incomeText), "+0 Exp/s");
  EXPECT_EQ(TextOf(card->levelText), "1/100");
  const std::size_t portraits = Portraits();

  Press(card->getBtn);
  EXPECT_TRUE(DataController::IsObtained(a_.id));
  EXPECT_EQ(Balance(Ids::kLingshi), Number(100000 - 150));
  EXPECT_EQ(DataController::Player.daoLvSecondAddExp, Number(3));
  EXPECT_EQ(DataController::GetMissionProgress(MissionType::daolv), 1);
  EXPECT_EQ(OpenPanels(Screens::kRewardUI), 1u);
  EXPECT_EQ(RewardText(), "");
  EXPECT_EQ(Portraits(), portraits + 1);
  // Its own card now offers the first upgrade; no level is stored yet.
  EXPECT_FALSE(Shown(card->getBtn));
  EXPECT_TRUE(Shown(card->upgradeBtn));
  EXPECT_EQ(TextOf(card->incomeText), "+3 Exp/s");
  EXPECT_EQ(TextOf(card->priceText), "165");
  EXPECT_EQ(Level(a_), -1);

  // A second press, from a finger that was already on the button, buys
  // nothing more.
  card->OnGetClick();
  EXPECT_EQ(Balance(Ids::kLingshi), Number(100000 - 150));
  EXPECT_EQ(DataController::Player.daoLvSecondAddExp, Number(3));
  EXPECT_EQ(OpenPanels(Screens::kRewardUI), 1u);
}

TEST_F(DaoLvCardsTest, TooFewStonesShowTheToastAndChangeNothing) {
  SetBalance(Ids::kLingshi, 149);
  DaoLvUI* ui = OpenScreen();
  Press(Card(ui, 0)->getBtn);
  EXPECT_FALSE(DataController::IsObtained(a_.id));
  EXPECT_EQ(Balance(Ids::kLingshi), Number(149));
  EXPECT_EQ(DataController::Player.daoLvSecondAddExp, Number(0));
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Not enough Spirit Stones"});
  EXPECT_EQ(OpenPanels(Screens::kRewardUI), 0u);
}

TEST_F(DaoLvCardsTest, AVideoCompanionComesOnlyWithAWatchedVideoAndOnlyOnce) {
  LetVideosLoad();
  DaoLvUI* ui = OpenScreen();
  DaoLvItem* card = Card(ui, 1);
  EXPECT_TRUE(Shown(card->videoBtn));
  EXPECT_FALSE(Shown(card->getBtn));
  EXPECT_FALSE(Shown(card->priceObj));

  Press(card->videoBtn);
  SkipVideo();
  EXPECT_FALSE(DataController::IsObtained(b_.id));

  Press(card->videoBtn);
  EXPECT_FALSE(DataController::IsObtained(b_.id));  // nothing before the video
  WatchVideo();
  EXPECT_TRUE(DataController::IsObtained(b_.id));
  EXPECT_EQ(Balance(Ids::kLingshi), Number(100000));
  EXPECT_EQ(DataController::Player.daoLvSecondAddExp, Number(6));
  EXPECT_EQ(DataController::GetMissionProgress(MissionType::daolv), 1);
  EXPECT_EQ(OpenPanels(Screens::kRewardUI), 1u);
  EXPECT_TRUE(Shown(card->upgradeBtn));
  EXPECT_EQ(TextOf(card->priceText), "41");  // the video price 1 + 40 x 1, in stones

  card->GrantByVideo();
  EXPECT_EQ(DataController::Player.daoLvSecondAddExp, Number(6));
  EXPECT_EQ(DataController::GetMissionProgress(MissionType::daolv), 1);
}

TEST_F(DaoLvCardsTest, ThePriceButtonsLookUnpayableUntilTheBalanceCoversThem) {
  SetBalance(Ids::kLingshi, 149);
  DaoLvUI* ui = OpenScreen();
  DaoLvItem* card = Card(ui, 0);
  EXPECT_EQ(ButtonLook(card->getBtn.Get()), "sprites/ui/btn_disabled");
  // Stones that arrive while the screen is open (holdings, a reward) show at
  // once.
  DataController::Add(C("lingshi", 1), PopupType::None);
  EXPECT_EQ(ButtonLook(card->getBtn.Get()), "sprites/ui/btn_primary");

  // Obtained for all 150: the first upgrade (165) is out of reach.
  Press(card->getBtn);
  EXPECT_TRUE(Shown(card->upgradeBtn));
  EXPECT_EQ(ButtonLook(card->upgradeBtn.Get()), "sprites/ui/btn_disabled");
  SetBalance(Ids::kLingshi, 165);
  EXPECT_EQ(ButtonLook(card->upgradeBtn.Get()), "sprites/ui/btn_primary");
  Press(card->upgradeBtn);
  EXPECT_EQ(ButtonLook(card->upgradeBtn.Get()), "sprites/ui/btn_disabled");
}

// ---- Levels -----------------------------------------------------------------------

struct UpgradeCase {
  std::int32_t stored;  // 0: no level stored yet (the card shows 1)
  std::int64_t cost;
  float clickBonus;
  const char* reward;  // "<none>": no reward popup
};

class DaoLvUpgradeTest : public DaoLvCardsTest, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(DaoLvUpgradeTest, CostsBasePlusStepTimesLevelAndOnlyLevels20And100GrantATapBonus) {
  const UpgradeCase& c = GetParam();
  Own(a_, c.stored);
  DaoLvUI* ui = OpenScreen();
  DaoLvItem* card = Card(ui, 0);
  const std::int32_t from = c.stored > 0 ? c.stored : 1;
  EXPECT_EQ(TextOf(card->priceText), std::to_string(c.cost));

  Press(card->upgradeBtn);
  EXPECT_EQ(Balance(Ids::kLingshi), Number(100000 - c.cost));
  EXPECT_EQ(Level(a_), from + 1);
  EXPECT_EQ(DataController::Player.daoLvSecondAddExp, Number(1));
  EXPECT_FLOAT_EQ(DataController::Player.daolvAddClick, c.clickBonus);
  EXPECT_EQ(RewardText(), c.reward);
  EXPECT_EQ(TextOf(card->levelText), std::to_string(from + 1) + "/100");
  EXPECT_EQ(DataController::GetMissionProgress(MissionType::daolv), 1);
  const bool capped = from + 1 == 100;
  EXPECT_EQ(Stars(a_), capped ? 1 : -1);
  EXPECT_EQ(ShownStars(card), capped ? 1 : 0);
  EXPECT_EQ(Shown(card->upgradeBtn), !capped);
  EXPECT_EQ(Shown(card->starBtn), capped);
  EXPECT_FALSE(Shown(card->fullStarBtn));
}

INSTANTIATE_TEST_SUITE_P(Levels, DaoLvUpgradeTest,
                         ::testing::Values(UpgradeCase{0, 165, 0, "<none>"}, UpgradeCase{2, 180, 0, "<none>"},
                                           UpgradeCase{18, 420, 0, "<none>"},
                                           UpgradeCase{19, 435, 0.1f, "Tap bonus +10%"},
                                           UpgradeCase{20, 450, 0, "<none>"}, UpgradeCase{98, 1620, 0, "<none>"},
                                           UpgradeCase{99, 1635, 0.2f, "Tap bonus +20%"}));

TEST_F(DaoLvCardsTest, NothingLevelsPastOneHundred) {
  Own(a_, 100, 1);
  DaoLvUI* ui = OpenScreen();
  DaoLvItem* card = Card(ui, 0);
  EXPECT_FALSE(Shown(card->upgradeBtn));
  EXPECT_TRUE(Shown(card->priceObj));
  EXPECT_EQ(TextOf(card->priceText), "1650");
  card->OnUpgradeClick();
  EXPECT_EQ(Level(a_), 100);
  EXPECT_EQ(Balance(Ids::kLingshi), Number(100000));
}

TEST_F(DaoLvCardsTest, AnUpgradeInAnotherCurrencyKeepsThePriceTextShownBefore) {
  SetBalance(Ids::kXianyuanshi, 100);
  DaoLvUI* ui = OpenScreen();
  DaoLvItem* card = Card(ui, 3);
  EXPECT_EQ(TextOf(card->priceText), "2000");
  Press(card->getBtn);
  EXPECT_TRUE(Shown(card->upgradeBtn));
  EXPECT_EQ(TextOf(card->priceText), "2000");
  Press(card->upgradeBtn);
  // 2000 + 5 x 1, paid in xianyuanshi: too much.
  EXPECT_EQ(Level(a_), -1);
  EXPECT_EQ(Level(d_), -1);
  EXPECT_EQ(Toasts().back(), "Not enough Xianyuanshi");
  SetBalance(Ids::kXianyuanshi, 2005);
  Press(card->upgradeBtn);
  EXPECT_EQ(Level(d_), 2);
  EXPECT_EQ(Balance(Ids::kXianyuanshi), Number(0));
  EXPECT_EQ(TextOf(card->priceText), "2000");
}

// ---- Stars ------------------------------------------------------------------------

TEST_F(DaoLvCardsTest, StarsTwoToFiveComeOneVideoEachWithTheirOwnBonusThenTheButtonOnlyToasts) {
  LetVideosLoad();
  Own(a_, 100, 1);
  DaoLvUI* ui = OpenScreen();
  DaoLvItem* card = Card(ui, 0);
  EXPECT_EQ(ShownStars(card), 1);
  const float bonuses[] = {0.05f, 0.06f, 0.07f, 0.08f};
  const char* rewards[] = {"Tap bonus +5%", "Tap bonus +6%", "Tap bonus +7%", "Tap bonus +8%"};
  float total = 0;
  for (int s = 1; s <= 4; ++s) {
    SCOPED_TRACE(s);
    ASSERT_TRUE(Shown(card->starBtn));
    Press(card->starBtn);
    EXPECT_EQ(Stars(a_), s);  // nothing before the video
    WatchVideo();
    total += bonuses[s - 1];
    EXPECT_EQ(Stars(a_), s + 1);
    EXPECT_EQ(ShownStars(card), s + 1);
    EXPECT_FLOAT_EQ(DataController::Player.daolvAddClick, total);
    EXPECT_EQ(RewardText(), rewards[s - 1]);
    DismissRewards();
  }
  EXPECT_FALSE(Shown(card->starBtn));
  EXPECT_TRUE(Shown(card->fullStarBtn));
  EXPECT_EQ(DataController::GetMissionProgress(MissionType::daolv), 0);

  Press(card->fullStarBtn);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"All five stars already shine"});
  // A sixth star, from a video bonus that arrives late, is not granted.
  card->AddStar();
  EXPECT_EQ(Stars(a_), 5);
  EXPECT_FLOAT_EQ(DataController::Player.daolvAddClick, total);
}

// ---- Locks ------------------------------------------------------------------------

TEST_F(DaoLvCardsTest, ALockCountsTheOtherCompanionAsLevelZeroUntilAnUpgradeStoresItsLevel) {
  Own(a_);
  DaoLvUI* ui = OpenScreen();
  DaoLvItem* locked = Card(ui, 2);
  // Companion 0 shows level 1 on its own card, but has no stored level.
  EXPECT_EQ(TextOf(Card(ui, 0)->levelText), "1/100");
  EXPECT_TRUE(Shown(locked->lockImage));
  EXPECT_EQ(TextOf(locked->lockText), "Unlocks when " + a_.name + " reaches Lv 1");
  // A lock naming no companion never locks.
  EXPECT_FALSE(Shown(Card(ui, 3)->lockImage));
  EXPECT_FALSE(Shown(Card(ui, 0)->lockImage));

  // The lock lies over the card's buttons: a tap on the price button reaches
  // the lock, not the button.
  TapOn(locked->getBtn);
  EXPECT_FALSE(DataController::IsObtained(c_.id));
  EXPECT_EQ(Balance(Ids::kLingshi), Number(100000));

  // The first upgrade of companion 0 stores level 2; every card refreshes.
  Press(Card(ui, 0)->upgradeBtn);
  EXPECT_FALSE(Shown(locked->lockImage));
  // The same tap on an open card buys it.
  TapOn(locked->getBtn);
  EXPECT_TRUE(DataController::IsObtained(c_.id));
}

// ---- Picture ------------------------------------------------------------------------

class DaoLvPicture : public PanelRowsTest {
 protected:
  bool FullSizeScreen() const override { return true; }
};

// The shipped companions in the middle of a game: one at level 100 with
// three stars, one levelled, one to invite whose price is out of reach (its
// button looks unpayable), one locked.
TEST_F(DaoLvPicture, CompanionsMidGame) {
  StartAtLevel(12);
  SetBalance(Ids::kLingshi, 1200);
  const auto& table = GlobalConfig::DaoLvConfig;
  ASSERT_GE(table.size(), 4u);
  DataController::Save(table[0].id, true);
  DataController::Save(table[0].id + std::string(Ids::kLevelSuffix), std::int32_t{100});
  DataController::Save(table[0].id + std::string(Ids::kStarSuffix), std::int32_t{3});
  DataController::Save(table[1].id, true);
  DataController::Save(table[1].id + std::string(Ids::kLevelSuffix), std::int32_t{14});
  DataController::Player.daoLvSecondAddExp = Number(134);
  DataController::Player.daolvAddClick = 0.4f;
  ASSERT_NE(Open<DaoLvUI>(Screens::kDaoLvUI), nullptr);
  Seconds(1.0);
  EXPECT_FALSE(harness_->RenderPng("daolv-companions.png").empty());
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

}  // namespace
}  // namespace tolve::test
