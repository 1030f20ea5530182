// The technique panel: rows open one after another, learning for
// experience or for a count of videos kept across openings, the tap bonus
// they add, and each technique learned once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/GlobalConfig.h"
#include "engine/services/RewardedVideoService.h"
#include "engine/ui/Image.h"
#include "screens/technique/GongFaItem.h"
#include "screens/technique/GongFaUI.h"
#include "tests/screens/PanelRowsFixture.h"

namespace tolve::test {
namespace {

// Five techniques under the ids (and icons) of the first five shipped ones:
// 0 for 300 exp (+5 %), 1 for three videos (+10 %), 2 for 5000 exp, 3 for one
// video, 4 priced in spirit stones, which neither button takes.
class GongFaRowsTest : public PanelRowsTest {
 protected:
  void SetUp() override {
    PanelRowsTest::SetUp();
    StartAtLevel(10);
    // The table is global, so a full copy is kept for TearDown. It is taken before the size check
    // because TearDown still runs when a fatal check ends SetUp early.
    shipped_ = GlobalConfig::GongFaConfig;
    ASSERT_GE(shipped_.size(), 5u);
    // The copied rows keep their shipped ids, names and icons; the loop below replaces the bonus
    // and the cost, so the numbers in the tests do not depend on game balance.
    std::vector<GongFaData> rows(shipped_.begin(), shipped_.begin() + 5);
    const float bonus[] = {0.05f, 0.1f, 1.0f, 0.5f, 0.2f};
    const Currency cost[] = {Currency("exp", Number(300)), Currency("video", Number(3)),
                             Currency("exp", Number(5000)), Currency("video", Number(1)),
                             Currency("lingshi", Number(10))};
    for (std::size_t i = 0; i < rows.size(); ++i) {
      rows[i].addClick = bonus[i];
      rows[i].cost = cost[i];
    }
    GlobalConfig::GongFaConfig = rows;
    t_ = rows;
    SetBalance(Ids::kExp, 1000);
    // Both start from zero, so the tests can expect plain sums of the bonuses and an index that
    // counts from the first row.
    DataController::Player.gongfaAddClick = 0;
    DataController::Player.unlockGongFaIndex = 0;
    bonusEvents_ = engine::Subscription(DataController::ClickBonusChanged, [this] { ++bonusChanges_; });
  }
  void TearDown() override {
    // The callback captures this fixture, so it is dropped before the base class takes the rest
    // down.
    bonusEvents_.Reset();
    GlobalConfig::GongFaConfig = shipped_;
    PanelRowsTest::TearDown();
  }

  GongFaUI* OpenPanel() {
    return OpenFromMainScreen<GongFaUI>(Buttons::kGongFa, Screens::kGongFaUI);
  }
  // The technique as if learned earlier, with the unlocked index given.
  static void Learned(const GongFaData& t, std::int32_t unlockedIndex) {
    // Writes the three results of learning directly, without paying. The tests call it before the
    // panel opens, so the rows are first drawn from this state.
    DataController::Save(t.id, true);
    DataController::Player.unlockGongFaIndex = unlockedIndex;
    DataController::Player.gongfaAddClick += t.addClick;
  }
  // One flag a row, top to bottom, true where the lock is shown.
  static std::vector<bool> Locks(GongFaUI* ui) {
    std::vector<bool> out;
    for (std::size_t i = 0; i < RowCount(ui); ++i) out.push_back(Shown(Row<GongFaItem>(ui, i)->lockImage));
    return out;
  }
  // The count is saved apart from the learned flag, under the technique's id plus a suffix, and
  // reads as 0 before the first video.
  static std::int32_t Watched(const GongFaData& t) { return SavedInt(t.id + std::string(Ids::kVideoCountSuffix), 0); }

  std::vector<GongFaData> shipped_;
  std::vector<GongFaData> t_;
  engine::Subscription bonusEvents_;
  int bonusChanges_ = 0;
};

TEST_F(GongFaRowsTest, OnlyTheFirstRowIsOpenAndLearningItForExperienceOpensTheNext) {
  GongFaUI* ui = OpenPanel();
  EXPECT_EQ(DataController::CurrentPopup, PopupType::GongFa);
  ASSERT_EQ(RowCount(ui), 5u);
  // An unlocked index of 0 opens row 0 alone; a row is open when its position is not above the
  // index.
  EXPECT_EQ(Locks(ui), (std::vector<bool>{false, true, true, true, true}));
  GongFaItem* first = Row<GongFaItem>(ui, 0);
  EXPECT_TRUE(Shown(first->getBtn));
  EXPECT_EQ(TextOf(first->getPriceTxt), "300");
  EXPECT_EQ(TextOf(first->descTxt), "Tap bonus +5%");
  EXPECT_EQ(TextOf(Row<GongFaItem>(ui, 1)->lockLevelTxt), "Learn the technique above first");

  // The lock lies over a locked row's buttons.
  TapOn(Row<GongFaItem>(ui, 2)->getBtn);
  EXPECT_FALSE(DataController::IsObtained(t_[2].id));
  EXPECT_EQ(Balance(Ids::kExp), Number(1000));

  TapOn(first->getBtn);
  EXPECT_TRUE(DataController::IsObtained(t_[0].id));
  // 1000 held less the price of 300.
  EXPECT_EQ(Balance(Ids::kExp), Number(700));
  EXPECT_EQ(DataController::Player.unlockGongFaIndex, 1);
  EXPECT_FLOAT_EQ(DataController::Player.gongfaAddClick, 0.05f);
  EXPECT_EQ(bonusChanges_, 1);
  EXPECT_EQ(RewardText(), t_[0].name);
  EXPECT_TRUE(Shown(first->getedTxt));
  EXPECT_FALSE(Shown(first->getBtn));
  EXPECT_EQ(Locks(ui), (std::vector<bool>{false, false, true, true, true}));

  // Pressed again before the row redrew: nothing is paid or granted twice.
  first->OnGetClick();
  // The 700 left would pay the price of 300 again, so it is the learned state that refuses the
  // second press, not the balance.
  EXPECT_EQ(Balance(Ids::kExp), Number(700));
  EXPECT_EQ(DataController::Player.unlockGongFaIndex, 1);
  EXPECT_EQ(bonusChanges_, 1);
}

TEST_F(GongFaRowsTest, TooLittleExperienceShowsTheToastAndChangesNothing) {
  // One short of the price of 300, the nearest balance that must still be refused.
  SetBalance(Ids::kExp, 299);
  GongFaUI* ui = OpenPanel();
  Press(Row<GongFaItem>(ui, 0)->getBtn);
  EXPECT_FALSE(DataController::IsObtained(t_[0].id));
  EXPECT_EQ(Balance(Ids::kExp), Number(299));
  EXPECT_EQ(DataController::Player.unlockGongFaIndex, 0);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Not enough Exp"});
  EXPECT_EQ(bonusChanges_, 0);
}

TEST_F(GongFaRowsTest, TheExperienceButtonLooksUnpayableUntilTheExperienceIsThere) {
  SetBalance(Ids::kExp, 299);
  GongFaUI* ui = OpenPanel();
  GongFaItem* first = Row<GongFaItem>(ui, 0);
  EXPECT_EQ(ButtonLook(first->getBtn.Get()), "sprites/ui/btn_disabled");
  // The experience of a tap shows at once.
  DataController::Add(Currency("exp", Number(1)), PopupType::GameUI);
  // 299 + 1 = 300: a balance equal to the price is enough, and the button changes without the
  // panel being opened again.
  EXPECT_EQ(ButtonLook(first->getBtn.Get()), "sprites/ui/btn_primary");
  // The video button has no price to pay.
  DataController::Player.unlockGongFaIndex = 1;
  EXPECT_EQ(ButtonLook(Row<GongFaItem>(ui, 1)->videoBtn.Get()), "<other>");
}

TEST_F(GongFaRowsTest, AThreeVideoTechniqueKeepsItsCountAcrossOpeningsAndIsLearnedByTheThird) {
  LetVideosLoad();
  // Row 1 is the three-video technique; with the first one learned and the index at 1 it is open.
  Learned(t_[0], 1);
  GongFaUI* ui = OpenPanel();
  GongFaItem* row = Row<GongFaItem>(ui, 1);
  EXPECT_TRUE(Shown(row->videoBtn));
  EXPECT_FALSE(Shown(row->getBtn));
  EXPECT_EQ(TextOf(row->videoPriceTxt), "0/3");

  Press(row->videoBtn);
  SkipVideo();
  // A skipped video adds nothing to the count, and the button can be pressed again.
  EXPECT_EQ(TextOf(row->videoPriceTxt), "0/3");
  Press(row->videoBtn);
  WatchVideo();
  EXPECT_EQ(TextOf(row->videoPriceTxt), "1/3");

  ui->Close();
  Seconds(0.6);
  ui = OpenPanel();
  // The row has to be fetched again, as the old pointer belongs to the panel that was closed. The
  // new row can show 1/3 only from the saved count.
  row = Row<GongFaItem>(ui, 1);
  EXPECT_EQ(TextOf(row->videoPriceTxt), "1/3");
  Press(row->videoBtn);
  WatchVideo();
  EXPECT_EQ(TextOf(row->videoPriceTxt), "2/3");
  // Two of three videos must not be enough: the technique is granted when the count reaches the
  // required number.
  EXPECT_FALSE(DataController::IsObtained(t_[1].id));
  Press(row->videoBtn);
  WatchVideo();
  EXPECT_TRUE(DataController::IsObtained(t_[1].id));
  EXPECT_EQ(Watched(t_[1]), 3);
  EXPECT_EQ(DataController::Player.unlockGongFaIndex, 2);
  EXPECT_TRUE(Shown(row->getedTxt));
  EXPECT_FALSE(Shown(row->videoBtn));
  EXPECT_EQ(RewardText(), t_[1].name);
  // Both techniques' bonuses add up in single precision.
  EXPECT_FLOAT_EQ(DataController::Player.gongfaAddClick, 0.15f);
  EXPECT_FLOAT_EQ(DataController::GetClickBonus(), 0.15f);

  // A bonus that arrives after the technique is learned counts nothing.
  row->OnVideoWatched();
  // Without a check of the learned state this late call would raise the count to 4, add the bonus
  // of 0.1 again and move the index to 3.
  EXPECT_EQ(Watched(t_[1]), 3);
  EXPECT_FLOAT_EQ(DataController::Player.gongfaAddClick, 0.15f);
  EXPECT_EQ(DataController::Player.unlockGongFaIndex, 2);
}

TEST_F(GongFaRowsTest, ARequiredCountOfOneLearnsAtTheFirstVideo) {
  LetVideosLoad();
  // Opens row 3 by the index alone; the techniques above it are not marked as learned.
  DataController::Player.unlockGongFaIndex = 3;
  GongFaUI* ui = OpenPanel();
  GongFaItem* row = Row<GongFaItem>(ui, 3);
  EXPECT_EQ(TextOf(row->videoPriceTxt), "0/1");
  row->OnVideoGetClick();
  WatchVideo();
  EXPECT_TRUE(DataController::IsObtained(t_[3].id));
  EXPECT_FLOAT_EQ(DataController::Player.gongfaAddClick, 0.5f);
}

TEST_F(GongFaRowsTest, ALearnedRowShowsItsMarkAloneWhateverTheUnlockedIndexAndOtherPricesOfferNoButton) {
  // Index 0 would lock row 2, but the learned state is looked at first, so the row shows neither
  // lock nor button. Row 1, which is not learned, stays locked.
  Learned(t_[2], 0);
  GongFaUI* ui = OpenPanel();
  GongFaItem* learned = Row<GongFaItem>(ui, 2);
  EXPECT_TRUE(Shown(learned->getedTxt));
  EXPECT_FALSE(Shown(learned->getBtn));
  EXPECT_FALSE(Shown(learned->videoBtn));
  EXPECT_FALSE(Shown(learned->lockImage));
  EXPECT_TRUE(Shown(Row<GongFaItem>(ui, 1)->lockImage));

  GongFaItem* stones = Row<GongFaItem>(ui, 4);
  // Row 4 is priced in spirit stones, and neither the experience button nor the video button
  // appears for that currency.
  EXPECT_FALSE(Shown(stones->getBtn));
  EXPECT_FALSE(Shown(stones->videoBtn));
  EXPECT_FALSE(Shown(stones->getedTxt));
  // The icon takes its sprite's own size.
  EXPECT_EQ(stones->icon->GetTransform().Size(), stones->icon->GetSprite()->NativeSize());
}

// ---- Picture ------------------------------------------------------------------------

class GongFaPicture : public PanelRowsTest {
 protected:
  bool FullSizeScreen() const override { return true; }
};

// The shipped techniques with the first two learned and the third, priced
// in videos, one video along.
TEST_F(GongFaPicture, TechniquesMidGame) {
  StartAtLevel(12);
  const auto& table = GlobalConfig::GongFaConfig;
  ASSERT_GE(table.size(), 3u);
  DataController::Save(table[0].id, true);
  DataController::Save(table[1].id, true);
  DataController::Save(table[2].id + std::string(Ids::kVideoCountSuffix), std::int32_t{1});
  // The index must agree with the two techniques saved above, or the third row would be drawn
  // locked and its count could not be seen in the picture.
  DataController::Player.unlockGongFaIndex = 2;
  ASSERT_NE(Open<GongFaUI>(Screens::kGongFaUI), nullptr);
  Seconds(1.0);
  EXPECT_FALSE(harness_->RenderPng("gongfa-techniques.png").empty());
  // The message after << is evaluated when the check fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

}  // namespace
}  // namespace tolve::test
