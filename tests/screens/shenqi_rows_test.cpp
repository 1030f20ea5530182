// The artifact panel: buying and levelling an artifact with its own shards,
// the tap-bonus percentages shown, the button's look, the owned count and
// the click-bonus event.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/GlobalConfig.h"
#include "screens/artifact/ShenQiItem.h"
#include "screens/artifact/ShenQiUI.h"
#include "tests/screens/PanelRowsFixture.h"

namespace tolve::test {
namespace {

// Two artifacts under the ids (and icons) of the first two shipped ones,
// each paid in its own shards: 0 with base 0.05 and step 0.01, price 5 and
// step 2; 1 with base 0.53.
class ShenQiRowsTest : public PanelRowsTest {
 protected:
  void SetUp() override {
    PanelRowsTest::SetUp();
    StartAtLevel(10);
    shipped_ = GlobalConfig::ShenQiConfig;
    ASSERT_GE(shipped_.size(), 2u);
    std::vector<ShenQiData> rows(shipped_.begin(), shipped_.begin() + 2);
    for (ShenQiData& r : rows) {
      shard_.push_back(r.id + std::string(Ids::kArtifactMaterialSuffix));
      r.priceBase = Currency(shard_.back(), Number(5));
      r.priceAdd = Currency(shard_.back(), Number(2));
      r.incomeAdd = 0.01f;
    }
    rows[0].incomeBase = 0.05f;
    rows[1].incomeBase = 0.53f;
    GlobalConfig::ShenQiConfig = rows;
    a_ = rows;
    DataController::Player.shenqiAddClick = 0;
    DataController::Player.shenqiCount = 0;
    bonusEvents_ = engine::Subscription(DataController::ClickBonusChanged, [this] { ++bonusChanges_; });
  }
  void TearDown() override {
    bonusEvents_.Reset();
    GlobalConfig::ShenQiConfig = shipped_;
    PanelRowsTest::TearDown();
  }

  ShenQiUI* OpenPanel() {
    return OpenFromMainScreen<ShenQiUI>(Buttons::kShenQi, Screens::kShenQiUI);
  }
  static engine::Ref<engine::SceneObject> ButtonOf(ShenQiItem* row) { return row->getBtnImage->Owner(); }
  static std::string Texts(ShenQiItem* row) {
    return TextOf(row->nameText) + " | " + TextOf(row->addClickText) + " | " + TextOf(row->nextAddClickText) +
           " | " + TextOf(row->priceTxt) + " | " + TextOf(row->getBtnText);
  }

  std::vector<ShenQiData> shipped_;
  std::vector<ShenQiData> a_;
  std::vector<std::string> shard_;
  engine::Subscription bonusEvents_;
  int bonusChanges_ = 0;
};

TEST_F(ShenQiRowsTest, BuyingAndUpgradingInShardsRaisesTheBonusAndCountsTheArtifactOnce) {
  SetBalance(shard_[0], 20);
  ShenQiUI* ui = OpenPanel();
  EXPECT_EQ(DataController::CurrentPopup, PopupType::ShenQi);
  ShenQiItem* row = Row<ShenQiItem>(ui, 0);
  const std::string& name = a_[0].name;
  EXPECT_EQ(Texts(row), name + " | +0% | +5% | 20/5 | Buy");
  // The price shows the artifact's own shard.
  EXPECT_EQ(row->priceIcon->GetSprite(), ResourceManager::Instance().LoadStoreSprite(shard_[0]));

  struct Step {
    std::int64_t shardsAfter;
    float bonusAfter;
    std::string texts;
  };
  const Step steps[] = {
      {15, 0.05f, name + " | +5% | +6% | 15/7 | Upgrade"},
      {8, 0.06f, name + " Lv 1 | +6% | +7% | 8/9 | Upgrade"},
  };
  int events = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.texts);
    Press(ButtonOf(row));
    EXPECT_EQ(Balance(shard_[0]), Number(s.shardsAfter));
    EXPECT_FLOAT_EQ(DataController::Player.shenqiAddClick, s.bonusAfter);
    EXPECT_EQ(bonusChanges_, ++events);
    EXPECT_EQ(DataController::Player.shenqiCount, 1);
    EXPECT_EQ(Texts(row), s.texts);
  }
  EXPECT_EQ(Toasts(), std::vector<std::string>{name + " is yours!"});
  EXPECT_EQ(DataController::GetMissionProgress(MissionType::shenqi), 2);

  // 8 shards for a price of 9: the button looks unpayable, and a press gets
  // the toast naming the shard and changes nothing.
  EXPECT_EQ(ButtonLook(ButtonOf(row).Get()), "sprites/ui/btn_disabled");
  Press(ButtonOf(row));
  EXPECT_EQ(Toasts().back(), "Not enough " + name + std::string(Ids::kArtifactMaterialNameSuffix));
  EXPECT_EQ(Balance(shard_[0]), Number(8));
  EXPECT_EQ(bonusChanges_, events);
  EXPECT_EQ(SavedInt(a_[0].id + std::string(Ids::kLevelSuffix)), 1);
  // A shard found meanwhile (a secret realm) shows at once.
  SetBalance(shard_[0], 9);
  EXPECT_EQ(ButtonLook(ButtonOf(row).Get()), "sprites/ui/btn_secondary");
}

// 0.53 x 100 lies just below 53 in single precision and is floored (the
// figures are tested headless in tests/core/rules_shenqi_test.cpp).
TEST_F(ShenQiRowsTest, ThePercentagesShownAreFlooredSinglePrecisionFigures) {
  SetBalance(shard_[1], 5);
  ShenQiUI* ui = OpenPanel();
  ShenQiItem* row = Row<ShenQiItem>(ui, 1);
  EXPECT_EQ(TextOf(row->nextAddClickText), "+52%");
  Press(ButtonOf(row));
  EXPECT_EQ(TextOf(row->addClickText), "+52%");
  EXPECT_FLOAT_EQ(DataController::Player.shenqiAddClick, 0.53f);
}

// ---- Picture ------------------------------------------------------------------------

class ShenQiPicture : public PanelRowsTest {
 protected:
  bool FullSizeScreen() const override { return true; }
};

// The shipped artifacts: one owned at level 2, one with shards enough to
// buy, the rest still to be found.
TEST_F(ShenQiPicture, ArtifactsMidGame) {
  StartAtLevel(12);
  const auto& table = GlobalConfig::ShenQiConfig;
  ASSERT_GE(table.size(), 2u);
  DataController::Save(table[0].id, true);
  DataController::Save(table[0].id + std::string(Ids::kLevelSuffix), std::int32_t{2});
  SetBalance(table[0].priceBase.currency, 9);
  SetBalance(table[1].priceBase.currency, 6);
  ASSERT_NE(Open<ShenQiUI>(Screens::kShenQiUI), nullptr);
  Seconds(1.0);
  EXPECT_FALSE(harness_->RenderPng("shenqi-artifacts.png").empty());
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

}  // namespace
}  // namespace tolve::test
