// The trade run and the holdings with the most demanding content: the trade
// screen before a first run and in the middle of one with every good in the
// market at its highest price, every trade popup, the end screen, the
// holdings shop and the owned-holdings list.

#include <algorithm>
#include <memory>
#include <string>

#include "core/controllers/ScreenNames.h"
#include "core/rules/PaoShangRun.h"
#include "screens/holding/XianYuUI.h"
#include "screens/traderun/PaoShangBuyItemUI.h"
#include "screens/traderun/PaoShangEndUI.h"
#include "screens/traderun/PaoShangEventUI.h"
#include "screens/traderun/PaoShangPriceTagUI.h"
#include "screens/traderun/PaoShangSellItemUI.h"
#include "screens/traderun/PaoShangUI.h"
#include "tests/layout/LayoutFixture.h"

namespace tolve::test {
namespace {

class TradeRunLayout : public LayoutTest {
 protected:
  static PaoShangInfo& Run() { return DataController::PaoShang; }
  PaoShangUI* Trade() { return Panel<PaoShangUI>(Screens::kPaoShangUI); }

  PaoShangUI* OpenTrade() {
    auto* screen = Open<PaoShangUI>(Screens::kPaoShangUI);
    Seconds(0.6);
    return screen;
  }
  // The highest price a good's bands allow ("min-max", the upper end).
  static std::int64_t HighestPrice(const PaoShangItemData& row) {
    std::int64_t best = 1;
    for (const std::string* band : {&row.ultraLowPrice, &row.lowPrice, &row.normalPrice, &row.highPrice,
                                    &row.ultraHighPrice}) {
      const auto dash = band->rfind('-');
      if (dash != std::string::npos) best = std::max<std::int64_t>(best, std::stoll(band->substr(dash + 1)));
    }
    return best;
  }
  static std::int64_t HighestPrice() {
    std::int64_t best = 1;
    for (const PaoShangItemData& row : GlobalConfig::PaoShangItemConfig) best = std::max(best, HighestPrice(row));
    return best;
  }
  // A run in its middle: a full market (as many goods as a year offers) at
  // the highest price with the widest tag ("Dirt cheap"), and a lot of every
  // good in a full hold, bought at that price.
  PaoShangUI* RunInProgress() {
    PaoShangUI* screen = OpenTrade();
    PaoShangRun::StartRun(Run());
    DataController::PaoShangStarted.Raise();
    Run().currentYear = 37;
    Run().yuanbao = WidestBalance();
    const Number price(HighestPrice());
    Run().items.clear();
    Run().geteds.clear();
    for (const PaoShangItemData& row : GlobalConfig::PaoShangItemConfig) {
      if (Run().items.size() < PaoShangRun::kMarketSize)
        Run().items.emplace_back(row.id, row.name, price, std::string(PriceTags::kUltraLow));
      Run().geteds.push_back(std::make_shared<paoShangGeted>(
          paoShangItem(row.id, row.name, price, std::string(PriceTags::kUltraLow)), 99999));
    }
    Run().qkdCount = 999999;
    Run().useQkdCount = 999999;
    Run().areaIndex = 2;
    screen->Refresh();
    Seconds(0.6);
    return screen;
  }
  void Check(std::string_view name) {
    Seconds(0.6);
    CheckScreen(name);
  }
};

TEST_P(TradeRunLayout, TheTradeScreenBeforeTheFirstRun) {
  StartDemanding(1);
  OpenTrade();
  Check("paoshang-screen-new");
}

TEST_P(TradeRunLayout, TheTradeScreenDuringARun) {
  StartDemanding(1);
  PaoShangUI* screen = RunInProgress();
  Check("paoshang-screen-run");
  ScrollList(screen->itemContent.Get()->Parent(), 0);
  ScrollList(screen->getedContent.Get()->Parent(), 0);
  Check("paoshang-screen-run-end");
}

TEST_P(TradeRunLayout, StartConfirmationAndRules) {
  StartDemanding(1);
  PaoShangUI* screen = OpenTrade();
  screen->OnStartClick();
  Check("paoshang-start");
  Panel<Popup>(Screens::kPaoShangStartConfimUI)->Close();
  Seconds(0.8);
  screen->OnRuleClick();
  Check("paoshang-rules");
}

TEST_P(TradeRunLayout, AnEventAndItsOutcome) {
  StartDemanding(1);
  RunInProgress();
  Run().eventIndex = 0;
  auto* popup = Open<PaoShangEventUI>(Screens::kPaoShangEventUI);
  popup->Show(nullptr);
  Check("paoshang-event");
  popup->optionB->Click();
  Check("paoshang-event-result");
}

TEST_P(TradeRunLayout, CapacityBuySellAndThePriceHint) {
  StartDemanding(1);
  PaoShangUI* screen = RunInProgress();
  screen->OnAddQkdClick();
  Check("paoshang-capacity");
  Panel<Popup>(Screens::kPaoShangBuyQkdUI)->Close();
  Seconds(0.8);
  Run().useQkdCount = 0;
  Open<PaoShangBuyItemUI>(Screens::kPaoShangBuyItemUI)->Setup(Run().items.at(0));
  Check("paoshang-buy");
  Panel<Popup>(Screens::kPaoShangBuyItemUI)->Close();
  Seconds(0.8);
  Open<PaoShangSellItemUI>(Screens::kPaoShangSellItemUI)->Setup(Run().geteds.at(0), Run().items.at(0));
  Check("paoshang-sell");
  Panel<Popup>(Screens::kPaoShangSellItemUI)->Close();
  Seconds(0.8);
  const PaoShangItemData& row = GlobalConfig::PaoShangItemConfig.at(0);
  Open<PaoShangPriceTagUI>(Screens::kPaoShangPriceTagUI)->Show(row.name, row.ultraHighPriceText);
  Check("paoshang-price-tag");
}

TEST_P(TradeRunLayout, TheEndTheShopAndTheOwnedHoldings) {
  StartDemanding(1);
  RunInProgress();
  Run().currentYear = 0;
  DataController::MarkObtained(GlobalConfig::XianYuConfig.at(0).id, RewardType::xianyu);
  DataController::Save(GlobalConfig::XianYuConfig.at(0).id + std::string(Ids::kLevelSuffix), 9999);
  Trade()->Travel(0);
  Check("paoshang-end");
  Panel<PaoShangEndUI>(Screens::kPaoShangEndUI)->OnBuyClick();
  Seconds(0.6);
  auto* shop = Panel<Popup>(Screens::kXianYuUI);
  ASSERT_NE(shop, nullptr);
  CheckList(shop->Owner(), "paoshang-shop");
  shop->Close();
  Seconds(0.8);
  Trade()->OnXianYuClick();
  Seconds(0.6);
  auto* owned = Panel<Popup>(Screens::kXianYuGetedUI);
  ASSERT_NE(owned, nullptr);
  CheckList(owned->Owner(), "paoshang-owned");
}

LAYOUT_WINDOWS(TradeRunLayout);

}  // namespace
}  // namespace tolve::test
