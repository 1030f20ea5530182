// Pictures of the trade run and the holdings at the reference size, written
// to the test output folder: the trade screen before a first run and in the
// middle of one, every trade popup, the end screen, the holdings shop and
// the owned-holdings list.

#include <gtest/gtest.h>

#include <string>

#include "core/config/GlobalConfig.h"
#include "screens/holding/XianYuUI.h"
#include "screens/traderun/PaoShangBuyItemUI.h"
#include "screens/traderun/PaoShangEndUI.h"
#include "screens/traderun/PaoShangEventUI.h"
#include "screens/traderun/PaoShangPriceTagUI.h"
#include "screens/traderun/PaoShangSellItemUI.h"
#include "tests/screens/paoshang_fixture.h"

namespace tolve::test {
namespace {

class TradeRunPictures : public TradeRunTest {
 protected:
  bool FullSizeScreen() const override { return true; }
  void Picture(const std::string& name) {
    Seconds(0.6);
    EXPECT_FALSE(harness_->RenderPng("paoshang-" + name + ".png").empty());
  }
  // A run in its 14th year with a full market and three lots in the hold.
  PaoShangUI* RunInProgress() {
    StartOnMainScreen();
    PaoShangUI* screen = OpenTrade();
    StartRun();
    Run().currentYear = 37;
    Run().yuanbao = Number(48250);
    SetMarket({Entry("goods_rice", 7, PriceTags::kLow), Entry("goods_silk", 142),
               Entry("goods_jade", 3400, PriceTags::kHigh), Entry("goods_herbs", 2480, PriceTags::kUltraHigh),
               Entry("goods_tea", 24), Entry("goods_pearl", 9800, PriceTags::kLow)});
    // Put in the hold directly: a purchase would float its notices over
    // the pictures.
    Run().geteds = {Lot("goods_silk", 96, 40), Lot("goods_herbs", 640, 12), Lot("goods_rice", 5, 30)};
    Run().useQkdCount = 82;
    Run().areaIndex = 2;
    screen->Refresh();
    return screen;
  }
};

TEST_F(TradeRunPictures, TheTradeScreenBeforeTheFirstRun) {
  StartOnMainScreen();
  OpenTrade();
  Picture("screen-new");
}

TEST_F(TradeRunPictures, TheTradeScreenDuringARun) {
  RunInProgress();
  Picture("screen-run");
}

TEST_F(TradeRunPictures, StartConfirmation) {
  StartOnMainScreen();
  OpenTrade()->OnStartClick();
  Picture("start");
}

TEST_F(TradeRunPictures, EventWithThreeChoicesAndItsOutcome) {
  RunInProgress();
  Run().eventIndex = 0;
  auto* popup = Open<PaoShangEventUI>(Screens::kPaoShangEventUI);
  popup->Show(nullptr);
  Picture("event");
  popup->optionB->Click();
  Picture("event-result");
}

TEST_F(TradeRunPictures, CapacityBuyAndSell) {
  PaoShangUI* screen = RunInProgress();
  screen->OnAddQkdClick();
  Picture("capacity");
  Panel<Popup>(Screens::kPaoShangBuyQkdUI)->Close();
  Seconds(0.6);
  Open<PaoShangBuyItemUI>(Screens::kPaoShangBuyItemUI)->Setup(Run().items.at(1));
  Picture("buy");
  Panel<Popup>(Screens::kPaoShangBuyItemUI)->Close();
  Seconds(0.6);
  Open<PaoShangSellItemUI>(Screens::kPaoShangSellItemUI)->Setup(Run().geteds.at(1), Run().items.at(3));
  Picture("sell");
}

TEST_F(TradeRunPictures, PriceTagHintAndRules) {
  PaoShangUI* screen = RunInProgress();
  const PaoShangItemData& herbs = GlobalConfig::PaoShangItemConfig.at(5);
  Open<PaoShangPriceTagUI>(Screens::kPaoShangPriceTagUI)->Show(herbs.name, herbs.ultraHighPriceText);
  Picture("price-tag");
  Panel<Popup>(Screens::kPaoShangPriceTagUI)->Close();
  Seconds(0.6);
  screen->OnRuleClick();
  Picture("rules");
}

TEST_F(TradeRunPictures, EndScreenShopAndOwnedList) {
  RunInProgress();
  Run().currentYear = 0;
  Run().yuanbao = Number(312400);
  DataController::MarkObtained(GlobalConfig::XianYuConfig.at(0).id, RewardType::xianyu);
  DataController::Save(GlobalConfig::XianYuConfig.at(0).id + std::string(Ids::kLevelSuffix), 3);
  Trade()->Travel(0);
  Picture("end");
  Panel<PaoShangEndUI>(Screens::kPaoShangEndUI)->OnBuyClick();
  Picture("shop");
  Panel<Popup>(Screens::kXianYuUI)->Close();
  Seconds(0.8);
  Trade()->OnXianYuClick();
  Picture("owned");
}

}  // namespace
}  // namespace tolve::test
