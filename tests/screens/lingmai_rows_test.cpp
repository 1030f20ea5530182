// The spirit-vein panel: buying a vein and levelling it, the prices and
// incomes on its row, the button's looks, and the lock by realm level.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/GlobalConfig.h"
#include "engine/ui/Image.h"
#include "screens/vein/LingMaiItem.h"
#include "screens/vein/LingMaiUI.h"
#include "tests/screens/PanelRowsFixture.h"

namespace tolve::test {
namespace {

Currency C(std::string id, std::int64_t n) { return Currency(std::move(id), Number(n)); }

// Three veins under the ids (and icons) of the first three shipped ones, all
// with base income 10, income step 5, base price 100 and price step 50 in
// experience: 0 open from level 1, 1 opening at the first realm above the
// player's level 10, 2 opening exactly at level 10.
class LingMaiRowsTest : public PanelRowsTest {
 protected:
  void SetUp() override {
    PanelRowsTest::SetUp();
    StartAtLevel(10);
    shipped_ = GlobalConfig::LingMaiConfig;
    ASSERT_GE(shipped_.size(), 3u);
    for (const LevelData& realm : GlobalConfig::LevelConfig) {
      if (realm.level > 10) {
        nextRealm_ = realm;
        break;
      }
    }
    ASSERT_GT(nextRealm_.level, 10);
    std::vector<LingMaiData> rows(shipped_.begin(), shipped_.begin() + 3);
    const std::int64_t opens[] = {1, nextRealm_.level, 10};
    for (std::size_t i = 0; i < rows.size(); ++i) {
      rows[i].priceBase = C("exp", 100);
      rows[i].priceAdd = C("exp", 50);
      rows[i].incomeBase = C("exp", 10);
      rows[i].incomeAdd = C("exp", 5);
      rows[i].unlock = C("level", opens[i]);
    }
    GlobalConfig::LingMaiConfig = rows;
    v_ = rows;
    SetBalance(Ids::kExp, 1000);
    DataController::Player.lingmaiSecondAddExp = Number(0);
    DataController::Player.daoLvSecondAddExp = Number(0);
  }
  void TearDown() override {
    GlobalConfig::LingMaiConfig = shipped_;
    PanelRowsTest::TearDown();
  }

  LingMaiUI* OpenPanel() {
    return OpenFromMainScreen<LingMaiUI>(Buttons::kLingMai, Screens::kLingMaiUI);
  }
  static engine::Ref<engine::SceneObject> ButtonOf(LingMaiItem* row) { return row->getBtnImage->Owner(); }
  // The name of the look the button shows.
  static std::string Look(LingMaiItem* row) {
    for (const char* name : {"sprites/ui/btn_primary", "sprites/ui/btn_secondary", "sprites/ui/btn_disabled"}) {
      if (row->getBtnImage->GetSprite() == ResourceManager::Instance().Load<engine::Sprite>(name, ResourceType::Sprite)) {
        return name;
      }
    }
    return "<other>";
  }
  static std::string Texts(LingMaiItem* row) {
    return TextOf(row->nameText) + " | " + TextOf(row->addExpText) + " | " + TextOf(row->nextAddExpText) + " | " +
           TextOf(row->priceTxt) + " | " + TextOf(row->getBtnText);
  }

  std::vector<LingMaiData> shipped_;
  std::vector<LingMaiData> v_;
  LevelData nextRealm_;
};

TEST_F(LingMaiRowsTest, BuyingPaysTheBasePriceAndEachUpgradeTheBasePlusTheStepTimesTheNextLevel) {
  LingMaiUI* ui = OpenPanel();
  EXPECT_EQ(DataController::CurrentPopup, PopupType::LingMai);
  LingMaiItem* row = Row<LingMaiItem>(ui, 0);
  const std::string& name = v_[0].name;
  EXPECT_EQ(Texts(row), name + " | 0 Exp/s | 10 Exp/s | 100 | Buy");

  struct Step {
    std::int64_t expAfter;
    std::int64_t incomeAfter;
    std::int32_t levelAfter;  // -1: none saved
    std::string texts;
  };
  const Step steps[] = {
      {900, 10, -1, name + " | 10 Exp/s | 15 Exp/s | 150 | Upgrade"},
      {750, 15, 1, name + " Lv 1 | 15 Exp/s | 20 Exp/s | 200 | Upgrade"},
      {550, 20, 2, name + " Lv 2 | 20 Exp/s | 25 Exp/s | 250 | Upgrade"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.texts);
    Press(ButtonOf(row));
    EXPECT_EQ(Balance(Ids::kExp), Number(s.expAfter));
    EXPECT_EQ(DataController::Player.lingmaiSecondAddExp, Number(s.incomeAfter));
    EXPECT_EQ(DataController::GetExpPerSecond(), Number(s.incomeAfter));
    EXPECT_EQ(SavedInt(v_[0].id + std::string(Ids::kLevelSuffix)), s.levelAfter);
    EXPECT_EQ(Texts(row), s.texts);
  }
  EXPECT_TRUE(DataController::IsObtained(v_[0].id));
  // One toast, for the purchase; one mission count per step.
  EXPECT_EQ(Toasts(), std::vector<std::string>{name + " is yours!"});
  EXPECT_EQ(DataController::GetMissionProgress(MissionType::lingmai), 3);
  EXPECT_GE(Controller().QueuedNoticeCount(), 1u);
}

TEST_F(LingMaiRowsTest, TheButtonLooksShowBuyUpgradeAndTooExpensive) {
  SetBalance(Ids::kExp, 250);
  LingMaiUI* ui = OpenPanel();
  LingMaiItem* row = Row<LingMaiItem>(ui, 0);
  EXPECT_EQ(Look(row), "sprites/ui/btn_primary");
  Press(ButtonOf(row));  // 100
  EXPECT_EQ(Look(row), "sprites/ui/btn_secondary");
  Press(ButtonOf(row));  // 150: none left for the next 200
  EXPECT_EQ(Balance(Ids::kExp), Number(0));
  EXPECT_EQ(Look(row), "sprites/ui/btn_disabled");
  // Every look slices by the borders its own file states.
  EXPECT_FALSE(row->getBtnImage->Border().IsZero());

  Press(ButtonOf(row));
  EXPECT_EQ(SavedInt(v_[0].id + std::string(Ids::kLevelSuffix)), 1);
  EXPECT_EQ(Balance(Ids::kExp), Number(0));
  EXPECT_EQ(Toasts().back(), "Not enough Exp");

  // The experience that comes in while the panel is open shows at once, on
  // every row: the tick's income, a tap.
  EXPECT_EQ(Look(Row<LingMaiItem>(ui, 2)), "sprites/ui/btn_disabled");
  DataController::Add(C("exp", 100), PopupType::None);
  EXPECT_EQ(Look(Row<LingMaiItem>(ui, 2)), "sprites/ui/btn_primary");
  EXPECT_EQ(Look(row), "sprites/ui/btn_disabled");
  DataController::Add(C("exp", 100), PopupType::GameUI);
  EXPECT_EQ(Look(row), "sprites/ui/btn_secondary");
}

TEST_F(LingMaiRowsTest, AVeinAboveTheRealmShowsItsRealmUntilThePanelOpensAgainAfterReachingIt) {
  LingMaiUI* ui = OpenPanel();
  LingMaiItem* locked = Row<LingMaiItem>(ui, 1);
  EXPECT_FALSE(Shown(Row<LingMaiItem>(ui, 0)->lockImage));
  EXPECT_TRUE(Shown(locked->lockImage));
  EXPECT_EQ(TextOf(locked->lockLevelTxt), "Opens at " + nextRealm_.name);
  // Opening exactly at the player's level is open.
  EXPECT_FALSE(Shown(Row<LingMaiItem>(ui, 2)->lockImage));

  // The lock lies over the row's button.
  TapOn(ButtonOf(locked));
  EXPECT_FALSE(DataController::IsObtained(v_[1].id));
  EXPECT_EQ(Balance(Ids::kExp), Number(1000));

  // Reaching the realm does not lift the lock of the open panel; opening
  // it again does.
  SetBalance(Ids::kLevel, nextRealm_.level);
  EXPECT_TRUE(Shown(locked->lockImage));
  ui->Close();
  Seconds(0.6);
  ui = OpenPanel();
  locked = Row<LingMaiItem>(ui, 1);
  EXPECT_FALSE(Shown(locked->lockImage));
  TapOn(ButtonOf(locked));
  EXPECT_TRUE(DataController::IsObtained(v_[1].id));
}

// ---- Picture ------------------------------------------------------------------------

class LingMaiPicture : public PanelRowsTest {
 protected:
  bool FullSizeScreen() const override { return true; }
};

// The shipped veins at realm level 12: one owned at level 7, two to buy (one
// too dear), the rest locked.
TEST_F(LingMaiPicture, SpiritVeinsMidGame) {
  StartAtLevel(12);
  SetBalance(Ids::kExp, 2100);
  const auto& table = GlobalConfig::LingMaiConfig;
  ASSERT_GE(table.size(), 1u);
  DataController::Save(table[0].id, true);
  DataController::Save(table[0].id + std::string(Ids::kLevelSuffix), std::int32_t{7});
  ASSERT_NE(Open<LingMaiUI>(Screens::kLingMaiUI), nullptr);
  Seconds(1.0);
  EXPECT_FALSE(harness_->RenderPng("lingmai-spirit-veins.png").empty());
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

}  // namespace
}  // namespace tolve::test
