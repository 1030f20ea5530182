// The trade-run screen: what a new player sees, starting a run, travelling
// (refused without a run, never to the area of the last travel, the end
// screen once the years are used up), the event popup before the price-tag
// hint, the market and cargo rows' buttons, the look after a run is
// settled, reopening during a run, and the tutorial's last two steps.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/config/GlobalConfig.h"
#include "engine/ui/TutorialOverlay.h"
#include "screens/main/GameUI.h"
#include "screens/story/DialogUI.h"
#include "screens/traderun/PaoShangBuyItemUI.h"
#include "screens/traderun/PaoShangEndUI.h"
#include "screens/traderun/PaoShangEventUI.h"
#include "screens/traderun/PaoShangGeted.h"
#include "screens/traderun/PaoShangItem.h"
#include "screens/traderun/PaoShangPriceTagUI.h"
#include "screens/traderun/PaoShangSellItemUI.h"
#include "screens/traderun/PaoShangStartConfimUI.h"
#include "tests/screens/paoshang_fixture.h"

namespace tolve::test {
namespace {

// Each test drives the screen through the harness, by tapping a scene path or by calling a handler
// directly, and then compares three things: the saved balances, the run record behind Run(), and
// the texts and rows on screen. The order is fixed: start the game, open the trade screen, then
// start a run. Run() gives the live record, so a test can write to it to skip years or fill the
// hold. A change made that way reaches the widgets only after a travel, a refresh or a raised
// change event. The row and area helpers look through Trade(), so they need the screen open.
class TradeScreenTest : public TradeRunTest {
 protected:
  std::string PanelPath() { return std::string("Canvas/SafeArea/") + std::string(Screens::kPaoShangUI); }
  // A null reference reads as not shown instead of being dereferenced.
  bool Shown(const engine::Ref<engine::Text>& text) { return text && text->Owner()->ActiveInHierarchy(); }
  // Asks about the parent of the amount's object, because the whole money panel is hidden outside
  // a run, not just its text.
  bool MoneyPanelShown() { return Trade()->yuanbaoText->Owner()->Parent()->ActiveInHierarchy(); }
  std::vector<engine::SceneObject*> MarketRows() { return Rows(Trade()->itemContent.Get()); }
  std::vector<engine::SceneObject*> CargoRows() { return Rows(Trade()->getedContent.Get()); }
  bool AreaOpen(std::size_t i) { return Trade()->areaBtns.at(i)->Interactable(); }
};

// The event table while a test needs it, the shipped one afterwards (made
// after the game has loaded its tables).
class EventTable {
 public:
  // The member initialiser copies the current table before the body replaces it; the other way
  // round the shipped events would be lost.
  explicit EventTable(std::vector<PaoShangEventData> events) : saved_(GlobalConfig::PaoShangEventConfig) {
    GlobalConfig::PaoShangEventConfig = std::move(events);
  }
  // Runs at the end of the test's scope, also when a failed ASSERT returns early, so the global
  // table does not leak into the next test. The object needs a name for this: an unnamed one would
  // restore the table at once.
  ~EventTable() { GlobalConfig::PaoShangEventConfig = saved_; }

 private:
  std::vector<PaoShangEventData> saved_;
};

// Builds an event that leaves nothing to chance: a level range wide enough for the test players
// and a probability of 1. Put alone in an EventTable, it is the one event that can be drawn.
PaoShangEventData SureEvent(std::string id) {
  PaoShangEventData e;
  e.id = std::move(id);
  e.name = "A Sure Thing";
  e.desc = "It always happens.";
  e.condition = "level:0-1000000";
  e.probability = 1.0f;
  e.optionA = PaoShangEventOption("Take it", "Taken.", {Currency(std::string(Ids::kTradeMoney), Number(500))});
  e.optionB = PaoShangEventOption("Leave it", "Left.", {Currency(std::string(Ids::kExp), Number(10))});
  return e;
}

// ---- Opening -----------------------------------------------------------------------

TEST_F(TradeScreenTest, ANewPlayerSeesThePermitsAnEmptyHoldAndNoRun) {
  StartOnMainScreen();
  PaoShangUI* screen = OpenTrade();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(DataController::CurrentPopup, PopupType::Paoshang);
  EXPECT_FALSE(Shown(screen->endTip));
  EXPECT_FALSE(MoneyPanelShown());
  EXPECT_TRUE(MarketRows().empty());
  EXPECT_TRUE(CargoRows().empty());
  EXPECT_TRUE(screen->marketEmptyHint->ActiveInHierarchy());
  EXPECT_TRUE(screen->cargoEmptyHint->ActiveInHierarchy());
  // One permit from the starting balance; the record's capacity before a
  // first run.
  EXPECT_EQ(screen->pslText->GetText(), "Permits: 1");
  EXPECT_EQ(screen->qkdText->GetText(), "Hold 0 / 0");
  // The last area (0 for a new player) is the one not offered.
  EXPECT_FALSE(AreaOpen(0));
  // Starts at 1 because area 0 was just checked as closed. The streamed index names the area that
  // fails.
  for (std::size_t i = 1; i < screen->areaBtns.size(); ++i) EXPECT_TRUE(AreaOpen(i)) << i;
}

TEST_F(TradeScreenTest, TheMainScreensTradeButtonOpensItAndItsCloseHandsBackToTheMainScreen) {
  StartOnMainScreen();
  ASSERT_TRUE(harness_->Tap("Canvas/SafeArea/GameUI/Pages/MainPage/paoshang"));
  Seconds(0.4);
  ASSERT_NE(Trade(), nullptr);
  EXPECT_EQ(DataController::CurrentPopup, PopupType::Paoshang);
  ASSERT_TRUE(harness_->Tap(PanelPath() + "/Panel/Close"));
  // Checked before the wait: the current popup changes with the tap, while the panel itself is
  // expected gone only after the 0.6 seconds that follow.
  EXPECT_EQ(DataController::CurrentPopup, PopupType::GameUI);
  Seconds(0.6);
  EXPECT_EQ(Trade(), nullptr);
}

// ---- Starting a run ------------------------------------------------------------------

TEST_F(TradeScreenTest, StartingPaysOnePermitAndTheScreenStartsTheRun) {
  StartOnMainScreen();
  OpenTrade();
  ASSERT_TRUE(harness_->Tap(PanelPath() + "/Panel/Start"));
  Seconds(0.4);
  auto* confirm = Panel<PaoShangStartConfimUI>(Screens::kPaoShangStartConfimUI);
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->startybText->GetText(), "3000 Yuanbao");
  EXPECT_EQ(confirm->pslText->GetText(), "Permits: 1");
  ASSERT_TRUE(harness_->Tap("Canvas/SafeArea/PaoShangStartConfimUI/Panel/StartButton"));
  // The confirmation is still closing here, so the checks below show that payment and start do not
  // wait for it to disappear.
  EXPECT_TRUE(confirm->IsClosing());

  EXPECT_EQ(DataController::GetAmount(Ids::kTradePermit), Number(0));
  EXPECT_EQ(DataController::GetMissionProgress(MissionType::paoshang), 1);
  EXPECT_TRUE(Run().isStart);
  // The year counts down: a run begins at 50 and a travel takes one off.
  EXPECT_EQ(Run().currentYear, 50);
  EXPECT_EQ(Run().yuanbao, Number(3000));
  PaoShangUI* screen = Trade();
  EXPECT_EQ(screen->endTip->GetText(), "50 years left");
  EXPECT_TRUE(MoneyPanelShown());
  EXPECT_EQ(screen->yuanbaoText->GetText(), "3000");
  EXPECT_EQ(screen->pslText->GetText(), "Permits: 0");
  EXPECT_EQ(screen->qkdText->GetText(), "Hold 0 / 100");
  ASSERT_EQ(MarketRows().size(), 6u);
  EXPECT_FALSE(screen->marketEmptyHint->ActiveInHierarchy());
  // The rows show this year's market in its order.
  for (std::size_t i = 0; i < 6; ++i) {
    // Rows are matched by position, so a market shown complete but in another order fails too.
    auto* row = MarketRows()[i]->GetComponent<PaoShangItem>();
    EXPECT_EQ(row->item.id, Run().items[i].id);
    EXPECT_EQ(row->nameText->GetText(), Run().items[i].name);
  }
}

TEST_F(TradeScreenTest, WithoutAPermitTheConfirmationStaysOpenAndNothingStarts) {
  // Set before the game starts, in place of the one permit a new player has.
  DataController::Save(std::string(Ids::kTradePermit), Number(0));
  StartOnMainScreen();
  OpenTrade()->OnStartClick();
  auto* confirm = Panel<PaoShangStartConfimUI>(Screens::kPaoShangStartConfimUI);
  ASSERT_NE(confirm, nullptr);
  confirm->startButton->Click();
  EXPECT_TRUE(Toasted("Not enough Trade Permit"));
  EXPECT_TRUE(confirm->IsOpen());
  EXPECT_FALSE(Run().isStart);
  EXPECT_EQ(DataController::GetMissionProgress(MissionType::paoshang), 0);
}

TEST_F(TradeScreenTest, TwoPressesOfStartInOneFramePayOnePermit) {
  // Two permits make a second payment possible and therefore visible: one payment leaves 1, two
  // would leave 0. With a single permit the second press could fail merely for lack of balance.
  DataController::Save(std::string(Ids::kTradePermit), Number(2));
  StartOnMainScreen();
  OpenTrade()->OnStartClick();
  auto* confirm = Panel<PaoShangStartConfimUI>(Screens::kPaoShangStartConfimUI);
  // Both calls come with no frame in between, so the panel still exists for the second one and
  // must itself ignore it.
  confirm->OnStartClick();
  confirm->OnStartClick();
  EXPECT_EQ(DataController::GetAmount(Ids::kTradePermit), Number(1));
  EXPECT_EQ(DataController::GetMissionProgress(MissionType::paoshang), 1);
}

// ---- Travel ----------------------------------------------------------------------------

TEST_F(TradeScreenTest, WithoutARunATravelIsRefused) {
  StartOnMainScreen();
  PaoShangUI* screen = OpenTrade();
  // Area 2 is open to a new player, so the missing run is the only reason left for a refusal. The
  // direct call also bypasses the button.
  screen->Travel(2);
  EXPECT_TRUE(Toasted(PaoShangTexts::kNoRunToast));
  EXPECT_EQ(Run().areaIndex, 0);
  EXPECT_EQ(Run().currentYear, 0);
  EXPECT_TRUE(MarketRows().empty());
}

TEST_F(TradeScreenTest, ATravelGoesToAnotherAreaAYearOnWithANewMarket) {
  StartOnMainScreen();
  Run().areaIndex = 3;  // where the last run ended
  PaoShangUI* screen = OpenTrade();
  StartRun();
  // The first travel of the new run cannot go back to area 3.
  EXPECT_FALSE(AreaOpen(3));
  // Earlier presses may already have sounded, so the test compares against this count instead of
  // an absolute number.
  const int sounds = Played(SfxType::button);
  // The tap does land on the button, but a button that is not interactable neither travels nor
  // sounds.
  ASSERT_TRUE(harness_->Tap(PanelPath() + "/Panel/Area3"));
  EXPECT_EQ(Run().currentYear, 50);
  EXPECT_EQ(Played(SfxType::button), sounds);

  ASSERT_TRUE(harness_->Tap(PanelPath() + "/Panel/Area1"));
  EXPECT_EQ(Run().currentYear, 49);
  EXPECT_EQ(Run().areaIndex, 1);
  EXPECT_EQ(Played(SfxType::button), sounds + 1);
  EXPECT_EQ(screen->endTip->GetText(), "49 years left");
  EXPECT_FALSE(AreaOpen(1));
  // Only the area of the latest travel is closed, so area 3 opens again as soon as area 1 has been
  // visited.
  EXPECT_TRUE(AreaOpen(3));
  ASSERT_EQ(MarketRows().size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(MarketRows()[i]->GetComponent<PaoShangItem>()->item.id, Run().items[i].id);
  }
}

TEST_F(TradeScreenTest, TheLastYearShowsItsMarketAndTheTravelAfterItOpensTheEndScreen) {
  StartOnMainScreen();
  // With no events to draw, no event popup can come between a travel and the hint or end screen
  // expected after it.
  EventTable none({});
  PaoShangUI* screen = OpenTrade();
  StartRun();
  // Stands in for 49 travels. The next one goes from 1 to 0 and still draws a market, which the
  // player can trade in.
  Run().currentYear = 1;
  screen->Travel(1);
  EXPECT_EQ(Run().currentYear, 0);
  EXPECT_EQ(screen->endTip->GetText(), "0 years left");
  // A copy, not a reference: the comparison after the second travel needs the list as it was
  // before it.
  const std::vector<paoShangItem> last = Run().items;
  ASSERT_EQ(MarketRows().size(), 6u);
  EXPECT_EQ(MarketRows()[0]->GetComponent<PaoShangItem>()->item.id, last[0].id);
  // Whether a hint opened depends on the prices drawn, so it is closed only if it is there.
  if (auto* hint = Panel<PaoShangPriceTagUI>(Screens::kPaoShangPriceTagUI)) hint->Close();
  Seconds(0.6);

  // At 0 years the call ends the run instead of moving: area 2 is asked for, but the record stays
  // at area 1.
  screen->Travel(2);
  EXPECT_NE(Panel<PaoShangEndUI>(Screens::kPaoShangEndUI), nullptr);
  // Nothing was drawn: the run is as it was.
  EXPECT_EQ(Run().currentYear, 0);
  EXPECT_EQ(Run().areaIndex, 1);
  ASSERT_EQ(Run().items.size(), last.size());
  for (std::size_t i = 0; i < last.size(); ++i) {
    EXPECT_EQ(Run().items[i].id, last[i].id);
    EXPECT_EQ(Run().items[i].price, last[i].price);
  }
}

// A whole run without events: after every travel the hint shows exactly
// when the new market holds an extreme price, with that goods' line.
TEST_F(TradeScreenTest, AnExtremePriceIsPointedOutAfterTheTravelThatDrewIt) {
  StartOnMainScreen();
  EventTable none({});
  PaoShangUI* screen = OpenTrade();
  StartRun();
  int hints = 0;
  // Fifty travels take the year from 50 to exactly 0. A further one would open the end screen
  // instead of drawing a market.
  for (int travel = 0; travel < 50; ++travel) {
    // Swaps between areas 0 and 1, since a travel may not go to the area of the last one.
    screen->Travel(Run().areaIndex == 0 ? 1 : 0);
    const paoShangItem* extreme = nullptr;
    for (const paoShangItem& e : Run().items) {
      // A later match overwrites an earlier one, so with extreme prices at positions 1 and 4 the
      // hint is expected to be about position 4. The pointer refers into the run's list and is
      // used only until the next travel.
      if (e.priceTag == PriceTags::kUltraHigh || e.priceTag == PriceTags::kUltraLow) extreme = &e;
    }
    auto* hint = Panel<PaoShangPriceTagUI>(Screens::kPaoShangPriceTagUI);
    // Fails both ways: for a hint without an extreme price and for an extreme price without a
    // hint.
    ASSERT_EQ(hint != nullptr, extreme != nullptr) << "travel " << travel;
    if (!hint) continue;
    ++hints;
    const PaoShangItemData* row = nullptr;
    for (const PaoShangItemData& r : GlobalConfig::PaoShangItemConfig)
      if (r.id == extreme->id) row = &r;
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(hint->titleText->GetText(), row->name);
    EXPECT_EQ(hint->descText->GetText(),
              extreme->priceTag == PriceTags::kUltraHigh ? row->ultraHighPriceText : row->ultraLowPriceText);
    // Closed and waited out, so that the lookup after the next travel cannot find this hint again.
    hint->Close();
    Seconds(0.6);
  }
  // With the game's seed the run holds a few of them.
  EXPECT_GT(hints, 0);
}

TEST_F(TradeScreenTest, AnEventComesBeforeThePriceTagHintWhichWaitsForItsClose) {
  StartOnMainScreen();
  EventTable sure({SureEvent("event_sure")});
  PaoShangUI* screen = OpenTrade();
  StartRun();
  // Five of the 50 years count as used, without playing those travels.
  Run().currentYear = 45;  // the next travel is the sixth
  screen->Travel(1);
  auto* event = Panel<PaoShangEventUI>(Screens::kPaoShangEventUI);
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(event->titleText->GetText(), "A Sure Thing");
  // This year's market holds goods at rock-bottom prices.
  Run().items.at(2) = Entry("goods_tea", 9, PriceTags::kUltraLow);
  // The market now holds an extreme price, yet no hint may show while the event is open.
  EXPECT_EQ(Panel<PaoShangPriceTagUI>(Screens::kPaoShangPriceTagUI), nullptr);

  event->Close();
  // Looked up with no wait after the close. The tea entry was put in after the travel, so finding
  // it named shows that the market is read when the event closes, not when the travel was made.
  auto* hint = Panel<PaoShangPriceTagUI>(Screens::kPaoShangPriceTagUI);
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->titleText->GetText(), "Tea");
  EXPECT_EQ(hint->descText->GetText(), GlobalConfig::PaoShangItemConfig.at(1).ultraLowPriceText);
  Seconds(0.6);
  // After the event panel's closing time there is still one hint, so the close led to a single
  // opening.
  EXPECT_EQ(OpenPanels(Screens::kPaoShangPriceTagUI), 1u);
}

// ---- Rows ------------------------------------------------------------------------------

TEST_F(TradeScreenTest, TheBuyButtonOpensThePopupOnlyWithARunAndRoomInTheHold) {
  StartOnMainScreen();
  OpenTrade();
  StartRun();
  auto* row = MarketRows().at(0)->GetComponent<PaoShangItem>();

  // Fills the hold through its counter alone, with no lots and no refresh. The click has to read
  // the record as it is at that moment.
  Run().useQkdCount = Run().qkdCount;
  row->buyButton->Click();
  EXPECT_TRUE(Toasted(PaoShangTexts::kNoCapacityToast));
  EXPECT_EQ(Panel<PaoShangBuyItemUI>(Screens::kPaoShangBuyItemUI), nullptr);

  Run().useQkdCount = 0;
  row->buyButton->Click();
  auto* buy = Panel<PaoShangBuyItemUI>(Screens::kPaoShangBuyItemUI);
  ASSERT_NE(buy, nullptr);
  EXPECT_EQ(buy->item.id, row->item.id);
  EXPECT_EQ(buy->item.price, row->item.price);
}

TEST_F(TradeScreenTest, ALotSellsAtThisYearsPriceOrNotAtAllWhenTheMarketLacksItsKind) {
  StartOnMainScreen();
  PaoShangUI* screen = OpenTrade();
  StartRun();
  // Jade is left out on purpose, while the hold below contains both silk and jade.
  SetMarket({Entry("goods_silk", 142), Entry("goods_tea", 24)});
  Run().geteds = {Lot("goods_silk", 96, 40), Lot("goods_jade", 2300, 2)};
  // Has to match the lots set by hand: 40 silk and 2 jade make 42.
  Run().useQkdCount = 42;
  screen->Refresh();
  ASSERT_EQ(CargoRows().size(), 2u);
  auto* silk = CargoRows()[0]->GetComponent<PaoShangGeted>();
  // The row shows the price paid, 96, not the 142 that silk fetches this year.
  EXPECT_EQ(silk->price->GetText(), "96 Yuanbao");
  EXPECT_EQ(silk->count->GetText(), "40");
  EXPECT_EQ(silk->nameText->GetText(), "Silk");

  CargoRows()[1]->GetComponent<PaoShangGeted>()->sellButton->Click();
  EXPECT_TRUE(Toasted(PaoShangTexts::kNotTradedToast));
  EXPECT_EQ(Panel<PaoShangSellItemUI>(Screens::kPaoShangSellItemUI), nullptr);

  silk->sellButton->Click();
  auto* sell = Panel<PaoShangSellItemUI>(Screens::kPaoShangSellItemUI);
  ASSERT_NE(sell, nullptr);
  EXPECT_EQ(sell->lot, Run().geteds[0]);
  EXPECT_EQ(sell->marketItem.price, Number(142));
  // The popup begins with the whole lot at the market price: 40 times 142 is 5680.
  EXPECT_EQ(sell->sellText->GetText(), "Sell Silk for 5680 Yuanbao");
}

TEST_F(TradeScreenTest, AfterSettlingTheLastMarketAndCargoStayButDoNothing) {
  StartOnMainScreen();
  PaoShangUI* screen = OpenTrade();
  StartRun();
  // The lot is of a kind this market trades, so after settling its sell button has only the
  // finished run to stop it.
  Run().geteds = {Lot(Run().items[0].id, 5, 3)};
  Run().useQkdCount = 3;
  screen->Refresh();
  Run().currentYear = 0;
  screen->Travel(1);
  auto* end = Panel<PaoShangEndUI>(Screens::kPaoShangEndUI);
  ASSERT_NE(end, nullptr);
  end->settleButton->Click();
  Seconds(0.6);

  EXPECT_FALSE(Run().isStart);
  EXPECT_FALSE(Shown(screen->endTip));
  EXPECT_FALSE(MoneyPanelShown());
  ASSERT_EQ(MarketRows().size(), 6u);
  ASSERT_EQ(CargoRows().size(), 1u);
  MarketRows()[0]->GetComponent<PaoShangItem>()->buyButton->Click();
  CargoRows()[0]->GetComponent<PaoShangGeted>()->sellButton->Click();
  // Gives a popup or toast one frame to appear before the checks that none did.
  harness_->StepFrames(1);
  EXPECT_EQ(Panel<PaoShangBuyItemUI>(Screens::kPaoShangBuyItemUI), nullptr);
  EXPECT_EQ(Panel<PaoShangSellItemUI>(Screens::kPaoShangSellItemUI), nullptr);
  EXPECT_TRUE(Toasts().empty());
  // Nor can the hold be enlarged for a run that is over.
  screen->OnAddQkdClick();
  EXPECT_TRUE(Toasted(PaoShangTexts::kNoRunToast));
  EXPECT_EQ(Panel<Popup>(Screens::kPaoShangBuyQkdUI), nullptr);
}

TEST_F(TradeScreenTest, ReopenedDuringARunItShowsTheRunAsItIs) {
  StartOnMainScreen();
  OpenTrade();
  StartRun();
  Trade()->Travel(2);
  Run().geteds = {Lot(Run().items[0].id, 7, 4)};
  Run().useQkdCount = 4;
  Trade()->Close();
  // The old panel must be gone first, so that what follows is read from a newly opened one that
  // has only the record to go by.
  Seconds(0.6);
  ASSERT_EQ(Trade(), nullptr);

  PaoShangUI* again = OpenTrade();
  EXPECT_EQ(again->endTip->GetText(), "49 years left");
  EXPECT_EQ(again->qkdText->GetText(), "Hold 4 / 100");
  ASSERT_EQ(MarketRows().size(), 6u);
  ASSERT_EQ(CargoRows().size(), 1u);
  EXPECT_FALSE(AreaOpen(2));
}

// ---- Tutorial ----------------------------------------------------------------------------

TEST_F(TradeScreenTest, AtPlotFiveTheScreenPointsAtItsRulesAndTheirButtonEndsTheTutorial) {
  // The player starts at plot 5, step 1; opening the trade screen moves the step to 2, the state
  // in which the rules button ends the tutorial.
  StartOnMainScreen(ReturningPlayer(5, 1));
  PaoShangUI* screen = OpenTrade();
  EXPECT_EQ(DataController::Player.currentPlotStep, 2);
  auto marked = engine::HighlightMarker::Active();
  ASSERT_FALSE(marked.empty());
  EXPECT_EQ(marked.back()->Owner(), screen->ruleBtn.Get());
  // Refreshing again does not point twice.
  screen->Refresh();
  EXPECT_EQ(DataController::Player.currentPlotStep, 2);

  ASSERT_TRUE(harness_->Tap(PanelPath() + "/Panel/Rules"));
  EXPECT_EQ(DataController::Player.currentPlot, 6);
  EXPECT_EQ(DataController::Player.currentPlotStep, 0);
  EXPECT_EQ(OpenPanels(PaoShangTexts::kRuleScreen), 1u);
}

TEST_F(TradeScreenTest, OutsideTheTutorialTheRulesButtonOnlyOpensTheRules) {
  StartOnMainScreen();
  OpenTrade();
  struct Case {
    int plot, step;
  };
  // The cases surround the one state that counts, plot 5 at step 2: the right plot at an earlier
  // step, the right step in an earlier plot, and the plot after it.
  for (const Case c : {Case{5, 0}, Case{5, 1}, Case{4, 2}, Case{6, 0}}) {
    SCOPED_TRACE(std::to_string(c.plot) + "," + std::to_string(c.step));
    DataController::Player.currentPlot = c.plot;
    DataController::Player.currentPlotStep = c.step;
    Trade()->OnRuleClick();
    EXPECT_EQ(DataController::Player.currentPlot, c.plot);
    EXPECT_EQ(DataController::Player.currentPlotStep, c.step);
    auto* rules = Panel<Popup>(PaoShangTexts::kRuleScreen);
    ASSERT_NE(rules, nullptr);
    // Closed and waited out so that the next case finds the rules panel it opened itself.
    rules->Close();
    Seconds(0.6);
  }
}

// Plot 5 played through the screens with real taps: the dialog, the trade
// button, the rules button.
TEST_F(TradeScreenTest, APlayerAtPlotFiveEndsTheTutorialThroughTheTradeScreen) {
  // At step 0 a dialog opens over the main screen, and the test has to play through it first.
  SaveAndStart(ReturningPlayer(5, 0));
  GameUI* main = Panel<GameUI>(Screens::kGameUI);
  ASSERT_NE(main, nullptr);
  // The main screen opens on its main page, which begins the plot.
  ASSERT_NE(Panel<DialogUI>(Screens::kDialogUI), nullptr);
  // Touches until the dialog moves the step on. The limit of 80 turns a dialog that never ends
  // into a failed check below instead of an endless loop.
  for (int i = 0; i < 80 && DataController::Player.currentPlotStep == 0; ++i) {
    Seconds(0.2);
    TouchScreen();
  }
  ASSERT_EQ(DataController::Player.currentPlotStep, 1);
  Seconds(0.6);
  // Two taps are needed, the trade button and the rules button; the limit leaves one to spare.
  for (int i = 0; i < 3 && DataController::Player.currentPlot < 6; ++i) {
    auto marked = engine::HighlightMarker::Active();
    ASSERT_FALSE(marked.empty()) << "nothing is pointed at in state (" << DataController::Player.currentPlot << ", "
                                 << DataController::Player.currentPlotStep << ")";
    // Taps whatever is marked, by its own path, so the test follows the pointers as a player would
    // and fails if one marks the wrong object.
    ASSERT_TRUE(harness_->Tap(marked.front()->Owner()->Path()));
    harness_->StepFrames(2);
  }
  EXPECT_EQ(DataController::Player.currentPlot, 6);
  EXPECT_EQ(DataController::Player.currentPlotStep, 0);
  EXPECT_NE(Trade(), nullptr);
  EXPECT_EQ(OpenPanels(PaoShangTexts::kRuleScreen), 1u);
  EXPECT_TRUE(engine::HighlightMarker::Active().empty());
}

// A market row's buy button shows whether one unit can be bought now: the
// money for its price and room in the hold.
TEST_F(TradeScreenTest, AMarketRowsBuyButtonLooksUnpayableWithoutMoneyOrRoomForAUnit) {
  StartOnMainScreen();
  OpenTrade();
  StartRun();
  SetMarket({Entry("goods_rice", 100), Entry("goods_jade", 5000)});
  DataController::PaoShangGoodsChanged.Raise();
  Run().yuanbao = Number(3000);
  DataController::PaoShangGoodsChanged.Raise();
  // Fetched after the event was raised, so that the rows belong to the market just set.
  auto rows = MarketRows();
  ASSERT_EQ(rows.size(), 2u);
  engine::SceneObject* rice = rows[0]->GetComponent<PaoShangItem>()->buyButton->Owner();
  engine::SceneObject* jade = rows[1]->GetComponent<PaoShangItem>()->buyButton->Owner();
  EXPECT_EQ(ButtonLook(rice), "sprites/ui/btn_primary");
  EXPECT_EQ(ButtonLook(jade), "sprites/ui/btn_disabled") << "5000 with 3000 in hand";
  Run().useQkdCount = Run().qkdCount;  // the hold is full
  DataController::PaoShangGoodsChanged.Raise();
  // Fetched again because the raised event may have rebuilt the rows; the ones held from before
  // might no longer exist.
  rows = MarketRows();
  // Rice at 100 is still affordable with 3000, so only the full hold can account for the disabled
  // look.
  EXPECT_EQ(ButtonLook(rows[0]->GetComponent<PaoShangItem>()->buyButton->Owner()), "sprites/ui/btn_disabled");
}

}  // namespace
}  // namespace tolve::test
