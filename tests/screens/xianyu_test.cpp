// Holdings: buying and upgrading in the shop with the trade money left at
// the end of a run, the income they add and the main loop pays, the shop's
// close that ends the run, and the owned-holdings list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/GlobalConfig.h"
#include "core/controllers/ResourceManager.h"
#include "engine/ui/Image.h"
#include "screens/holding/XianYuGetedItem.h"
#include "screens/holding/XianYuGetedUI.h"
#include "screens/holding/XianYuItem.h"
#include "screens/holding/XianYuUI.h"
#include "screens/main/GameUI.h"
#include "screens/traderun/PaoShangEndUI.h"
#include "tests/screens/paoshang_fixture.h"

namespace tolve::test {
namespace {

XianYuData Holding(std::string id, std::string name, std::int64_t b, std::int64_t a, std::int64_t p, std::int64_t q) {
  auto stones = [](std::int64_t n) { return Currency(std::string(Ids::kLingshi), Number(n)); };
  auto money = [](std::int64_t n) { return Currency(std::string(Ids::kTradeMoney), Number(n)); };
  XianYuData d;
  d.id = std::move(id);
  d.name = std::move(name);
  d.incomeBase = stones(b);
  d.incomeAdd = stones(a);
  d.priceBase = money(p);
  d.priceAdd = money(q);
  d.startybAdd = money(0);
  return d;
}

class HoldingsTest : public TradeRunTest {
 protected:
  void TearDown() override {
    if (!saved_.empty()) GlobalConfig::XianYuConfig = saved_;
    TradeRunTest::TearDown();
  }
  // The holdings table replaced by these rows (after the game has loaded
  // its own).
  void UseHoldings(std::vector<XianYuData> rows) {
    saved_ = GlobalConfig::XianYuConfig;
    GlobalConfig::XianYuConfig = std::move(rows);
  }
  // A run whose years are up, with the money given, and the shop opened
  // from its end screen.
  XianYuUI* OpenShop(std::int64_t money) {
    PaoShangUI* screen = OpenTrade();
    StartRun();
    Run().currentYear = 0;
    Run().yuanbao = Number(money);
    screen->Travel(1);
    end_ = Panel<PaoShangEndUI>(Screens::kPaoShangEndUI);
    if (!end_) return nullptr;
    end_->buyButton->Click();
    harness_->StepFrames(1);
    return Panel<XianYuUI>(Screens::kXianYuUI);
  }
  std::vector<XianYuItem*> ShopRows(XianYuUI* shop) {
    std::vector<XianYuItem*> out;
    for (engine::SceneObject* row : Rows(shop->itemParent.Get())) out.push_back(row->GetComponent<XianYuItem>());
    return out;
  }
  std::vector<XianYuGetedItem*> OwnedRows(XianYuGetedUI* list) {
    std::vector<XianYuGetedItem*> out;
    for (engine::SceneObject* row : Rows(list->itemParent.Get())) out.push_back(row->GetComponent<XianYuGetedItem>());
    return out;
  }
  static Number Rate() { return DataController::Player.xianyuSecondAddLingshi; }
  // The name of the look the row's button shows.
  static std::string Look(XianYuItem* row) {
    const engine::Image* image = row->getButton->Owner()->GetComponent<engine::Image>();
    for (const char* name : {"sprites/ui/btn_primary", "sprites/ui/btn_secondary", "sprites/ui/btn_disabled"}) {
      if (image->GetSprite() == ResourceManager::Instance().Load<engine::Sprite>(name, ResourceType::Sprite)) return name;
    }
    return "<other>";
  }

  std::vector<XianYuData> saved_;
  PaoShangEndUI* end_ = nullptr;
};

// priceBase 1000, priceAdd 500, incomeBase 5, incomeAdd 2; the figures
// themselves are the rules' (tests/core/rules_xianyu_test.cpp).
TEST_F(HoldingsTest, BuyingThenUpgradingAHolding) {
  StartOnMainScreen();
  UseHoldings({Holding("xianyu_farm", "Farm", 5, 2, 1000, 500)});
  XianYuUI* shop = OpenShop(5000);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->yuanbaoText->GetText(), "5000 Yuanbao");
  ASSERT_EQ(ShopRows(shop).size(), 1u);
  XianYuItem* row = ShopRows(shop)[0];

  struct Look {
    const char* when;
    const char* button;
    const char* name;
    const char* now;
    const char* next;
    const char* price;
  };
  auto expect = [&](const Look& look) {
    SCOPED_TRACE(look.when);
    EXPECT_EQ(row->getBtnText->GetText(), look.button);
    EXPECT_EQ(row->nameText->GetText(), look.name);
    EXPECT_EQ(row->addText->GetText(), look.now);
    EXPECT_EQ(row->nextAddText->GetText(), look.next);
    EXPECT_EQ(row->priceTxt->GetText(), look.price);
  };
  expect({"not owned", "Buy", "Farm", "+0/s", "+5/s", "1000 Yuanbao"});

  row->getButton->Click();
  EXPECT_TRUE(DataController::IsObtained("xianyu_farm"));
  EXPECT_EQ(Rate(), Number(5));
  EXPECT_EQ(Run().yuanbao, Number(4000));
  EXPECT_EQ(shop->yuanbaoText->GetText(), "4000 Yuanbao");
  EXPECT_TRUE(Toasted("Farm is yours!"));
  // The first purchase writes no level: a holding bought once is at 1.
  EXPECT_EQ(DataController::Load("xianyu_farm.lv", std::int32_t{-1}), -1);
  expect({"bought", "Upgrade", "Farm  Lv 1", "+5/s", "+7/s", "1500 Yuanbao"});

  row->getButton->Click();
  EXPECT_EQ(Rate(), Number(7));
  EXPECT_EQ(Run().yuanbao, Number(2500));
  EXPECT_EQ(DataController::Load("xianyu_farm.lv", std::int32_t{-1}), 2);
  expect({"upgraded", "Upgrade", "Farm  Lv 2", "+7/s", "+9/s", "2000 Yuanbao"});
  EXPECT_EQ(Played(SfxType::upgrade), 2);
}

// The buy button shows whether the money pays for it now, as artifact and
// vein rows do, and every row follows a purchase that spends the money.
TEST_F(HoldingsTest, TheButtonsShowWhatTheMoneyPaysFor) {
  StartOnMainScreen();
  UseHoldings({Holding("xianyu_farm", "Farm", 5, 2, 1000, 500), Holding("xianyu_mill", "Mill", 9, 3, 1800, 900)});
  XianYuUI* shop = OpenShop(2500);
  XianYuItem* farm = ShopRows(shop).at(0);
  XianYuItem* mill = ShopRows(shop).at(1);
  EXPECT_EQ(Look(farm), "sprites/ui/btn_primary");
  EXPECT_EQ(Look(mill), "sprites/ui/btn_primary");

  farm->getButton->Click();  // 1000: 1500 left, the mill's 1800 is out of reach
  EXPECT_EQ(Look(farm), "sprites/ui/btn_secondary");
  EXPECT_EQ(Look(mill), "sprites/ui/btn_disabled");
  farm->getButton->Click();  // the upgrade, 1500: nothing left
  EXPECT_EQ(Run().yuanbao, Number(0));
  EXPECT_EQ(Look(farm), "sprites/ui/btn_disabled");
  // A greyed button still answers with the toast.
  mill->getButton->Click();
  EXPECT_TRUE(Toasted(PaoShangTexts::kNotEnoughMoneyToast));
}

TEST_F(HoldingsTest, ShortOfMoneyOnlyTheButtonSoundAndTheToast) {
  StartOnMainScreen();
  UseHoldings({Holding("xianyu_farm", "Farm", 5, 2, 1000, 500)});
  XianYuUI* shop = OpenShop(999);
  XianYuItem* row = ShopRows(shop).at(0);
  const int buttons = Played(SfxType::button);
  const std::size_t notices = Controller().QueuedNoticeCount();
  row->getButton->Click();
  EXPECT_EQ(Played(SfxType::button), buttons + 1);
  EXPECT_EQ(Played(SfxType::upgrade), 0);
  EXPECT_TRUE(Toasted(PaoShangTexts::kNotEnoughMoneyToast));
  EXPECT_EQ(Controller().QueuedNoticeCount(), notices);
  EXPECT_FALSE(DataController::IsObtained("xianyu_farm"));
  EXPECT_EQ(Rate(), Number(0));
  EXPECT_EQ(Run().yuanbao, Number(999));
  EXPECT_EQ(row->getBtnText->GetText(), "Buy");
}

TEST_F(HoldingsTest, TheMainLoopPaysTheHoldingsEverySecond) {
  StartOnMainScreen();
  UseHoldings({Holding("xianyu_farm", "Farm", 5, 2, 1000, 500)});
  XianYuUI* shop = OpenShop(3000);
  ShopRows(shop).at(0)->getButton->Click();
  ShopRows(shop).at(0)->getButton->Click();
  ASSERT_EQ(Rate(), Number(7));
  const Number before = DataController::GetAmount(Ids::kLingshi);
  harness_->StepFixedSteps(51 * 3);
  EXPECT_EQ(DataController::GetAmount(Ids::kLingshi), before + Number(21));
}

TEST_F(HoldingsTest, ClosingTheShopEndsTheRunClosesTheEndScreenAndRefreshesTheTradeScreen) {
  StartOnMainScreen();
  XianYuUI* shop = OpenShop(250000);
  ASSERT_NE(shop, nullptr);
  ASSERT_NE(end_, nullptr);
  // The shop offers every holding of the table, in table order.
  const auto rows = ShopRows(shop);
  ASSERT_EQ(rows.size(), GlobalConfig::XianYuConfig.size());
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->data.id, GlobalConfig::XianYuConfig[i].id);
  rows[0]->getButton->Click();  // the Tea House, 20000

  ASSERT_TRUE(harness_->Tap("Canvas/SafeArea/XianYuUI/Panel/Close"));
  EXPECT_FALSE(Run().isStart);
  EXPECT_EQ(Run().yuanbao, Number(0));
  EXPECT_TRUE(end_->IsClosing());
  EXPECT_FALSE(Trade()->endTip->Owner()->ActiveInHierarchy());
  EXPECT_FALSE(Trade()->yuanbaoText->Owner()->Parent()->ActiveInHierarchy());
  // What was bought stays bought.
  EXPECT_TRUE(DataController::IsObtained(GlobalConfig::XianYuConfig[0].id));
  EXPECT_EQ(Rate(), GlobalConfig::XianYuConfig[0].incomeBase.count);
  Seconds(0.6);
  EXPECT_EQ(Panel<XianYuUI>(Screens::kXianYuUI), nullptr);
  EXPECT_EQ(Panel<PaoShangEndUI>(Screens::kPaoShangEndUI), nullptr);
  EXPECT_NE(Trade(), nullptr);
  EXPECT_EQ(DataController::CurrentPopup, PopupType::Paoshang);
}

TEST_F(HoldingsTest, TheEndScreenOpensOneShop) {
  StartOnMainScreen();
  ASSERT_NE(OpenShop(1000), nullptr);
  end_->OnBuyClick();
  harness_->StepFrames(1);
  EXPECT_EQ(OpenPanels(Screens::kXianYuUI), 1u);
}

TEST_F(HoldingsTest, TheOwnedListShowsEveryHoldingAndTheIncomeOfTheOwnedOnes) {
  StartOnMainScreen();
  const XianYuData& teahouse = GlobalConfig::XianYuConfig.at(0);
  DataController::MarkObtained(teahouse.id, RewardType::xianyu);
  DataController::Save(teahouse.id + std::string(Ids::kLevelSuffix), 3);
  OpenTrade();
  ASSERT_TRUE(harness_->Tap("Canvas/SafeArea/PaoShangUI/Panel/Holdings"));
  auto* list = Panel<XianYuGetedUI>(Screens::kXianYuGetedUI);
  ASSERT_NE(list, nullptr);
  const auto rows = OwnedRows(list);
  ASSERT_EQ(rows.size(), GlobalConfig::XianYuConfig.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const XianYuData& data = GlobalConfig::XianYuConfig[i];
    SCOPED_TRACE(data.id);
    EXPECT_EQ(rows[i]->nameText->GetText(), data.name);
    if (i == 0) {
      EXPECT_EQ(rows[i]->levelText->GetText(), "Lv 3");
      // b + 2a for level 3.
      const Number income = data.incomeBase.count + Number::MultiplyInt(data.incomeAdd.count, 2);
      EXPECT_EQ(rows[i]->incomeText->GetText(), income.ToString() + " Spirit Stones/s");
      EXPECT_TRUE(rows[i]->incomeText->Owner()->ActiveInHierarchy());
    } else {
      EXPECT_EQ(rows[i]->levelText->GetText(), "Not owned");
      EXPECT_FALSE(rows[i]->incomeText->Owner()->ActiveInHierarchy());
    }
  }
}

// The list's close is a panel close for the main screen; the trade screen
// beneath stays the current popup.
TEST_F(HoldingsTest, ClosingTheOwnedListOverTheTradeScreenKeepsTheTradeScreenCurrent) {
  StartOnMainScreen();
  OpenTrade()->OnXianYuClick();
  auto* list = Panel<XianYuGetedUI>(Screens::kXianYuGetedUI);
  ASSERT_NE(list, nullptr);
  int closed = 0;
  engine::Subscription listen(DataController::PopupClosed, [&] { ++closed; });
  list->Close();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(DataController::CurrentPopup, PopupType::Paoshang);
}

}  // namespace
}  // namespace tolve::test
