// The trade-run popups: the stake videos of the start confirmation and no
// second start during a run, the capacity ladder paid and watched, the buy
// and sell sliders and what they trade, the event choices and their
// rewards, the end screen's extension and settlement.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/config/GlobalConfig.h"
#include "engine/ui/Slider.h"
#include "screens/traderun/PaoShangBuyItemUI.h"
#include "screens/traderun/PaoShangBuyQkdUI.h"
#include "screens/traderun/PaoShangEndUI.h"
#include "screens/traderun/PaoShangEventUI.h"
#include "screens/traderun/PaoShangGeted.h"
#include "screens/traderun/PaoShangSellItemUI.h"
#include "screens/traderun/PaoShangStartConfimUI.h"
#include "tests/screens/paoshang_fixture.h"

namespace tolve::test {
namespace {

// Plays the trade-run popups against the live trade screen and checks both the run data and the
// texts the screen shows. A test usually starts a run, writes the money, hold, market or year it
// needs straight into Run(), opens a popup, and presses its buttons. Direct writes raise no event,
// so the screen follows them only after a Refresh, a raised event or an action of the game. Popups
// that trade or show an event need their Setup or Show call after opening. A closing popup stays
// alive for a while, which lets tests press it again, and a wait must pass before the next one of
// its kind is looked up.
Currency Money(std::int64_t n) { return Currency(std::string(Ids::kTradeMoney), Number(n)); }
Currency Of(std::string_view id, std::int64_t n) { return Currency(std::string(id), Number(n)); }

class TradePopupsTest : public TradeRunTest {
 protected:
  // On the trade screen with a run just started.
  PaoShangUI* StartedRun() {
    // The trade screen is opened before the run starts, so it is already there when
    // PaoShangStarted is raised. The run begins with 3000 Yuanbao and a hold of 100.
    StartOnMainScreen();
    PaoShangUI* screen = OpenTrade();
    StartRun();
    Seconds(1);  // the ad service loads its video
    return screen;
  }
  // Opens a popup by its screen name without the button that normally leads to it, and steps one
  // frame so that it is set up before the test fills or presses it.
  template <class T>
  T* OpenPopup(std::string_view name) {
    auto* popup = Open<T>(name);
    harness_->StepFrames(1);
    return popup;
  }
};

// ---- Start confirmation ---------------------------------------------------------------

TEST_F(TradePopupsTest, TwoStakeVideosStartTheRunWith23000AndTheNextStakeIs3000Again) {
  StartOnMainScreen();
  PaoShangUI* screen = OpenTrade();
  // No run is started beforehand here, so the test itself gives the ad service time to load the
  // first video.
  Seconds(1);
  screen->OnStartClick();
  auto* confirm = Panel<PaoShangStartConfimUI>(Screens::kPaoShangStartConfimUI);
  ASSERT_NE(confirm, nullptr);
  confirm->videoButton->Click();
  EXPECT_EQ(Run().startYuanbao, Number(3000));  // nothing before the video is watched
  WatchVideo();
  EXPECT_EQ(Run().startYuanbao, Number(13000));
  // Wan stands for ten thousand, so 13000 reads 1.3Wan. Each watched video adds 10000 to the
  // stake.
  EXPECT_EQ(confirm->startybText->GetText(), "1.3Wan Yuanbao");
  Seconds(1);  // the next video loads
  confirm->videoButton->Click();
  WatchVideo();
  EXPECT_EQ(Run().startYuanbao, Number(23000));
  EXPECT_EQ(confirm->startybText->GetText(), "2.3Wan Yuanbao");

  confirm->startButton->Click();
  // Starting moves the whole stake into the money of the run and puts the stake back to 3000 for
  // the next one.
  EXPECT_EQ(Run().yuanbao, Number(23000));
  EXPECT_EQ(screen->yuanbaoText->GetText(), "2.3Wan");
  EXPECT_EQ(Run().startYuanbao, Number(3000));
  // Lets the first confirmation finish closing, so that the text below is read from a new one.
  Seconds(0.6);
  EXPECT_EQ(OpenPopup<PaoShangStartConfimUI>(Screens::kPaoShangStartConfimUI)->startybText->GetText(), "3000 Yuanbao");
}

// A start during a run would throw its money and cargo away: the button is
// disabled, and the confirmation, however reached, starts nothing.
TEST_F(TradePopupsTest, DuringARunNoNewStartReplacesIt) {
  // Permits are in stock, so a refused start cannot be explained by a lack of them, and a permit
  // wrongly spent would show in the count.
  DataController::Save(std::string(Ids::kTradePermit), Number(2));
  PaoShangUI* screen = StartedRun();
  // The money and cargo differ from those of a fresh run, so a restart would be noticed.
  Run().yuanbao = Number(90000);
  Run().geteds = {Lot("goods_tea", 20, 10)};
  Run().useQkdCount = 10;
  auto* start = screen->startBtn->GetComponent<engine::Button>();
  EXPECT_FALSE(start->Interactable());
  // The tap counts as delivered even though the button is disabled; what matters is that no
  // confirmation opens.
  ASSERT_TRUE(harness_->Tap(std::string("Canvas/SafeArea/") + std::string(Screens::kPaoShangUI) + "/Panel/Start"));
  Seconds(0.4);
  EXPECT_EQ(OpenPanels(Screens::kPaoShangStartConfimUI), 0u);

  // Opens the confirmation past the disabled button, to show that the popup refuses by itself as
  // well.
  auto* confirm = OpenPopup<PaoShangStartConfimUI>(Screens::kPaoShangStartConfimUI);
  confirm->startButton->Click();
  EXPECT_TRUE(Toasted(PaoShangTexts::kRunGoingToast));
  EXPECT_EQ(Run().yuanbao, Number(90000));
  ASSERT_EQ(Run().geteds.size(), 1u);
  EXPECT_EQ(DataController::GetAmount(Ids::kTradePermit), Number(2));
  Seconds(0.6);

  // Once the run is settled, Start is offered again.
  Run().currentYear = 0;
  screen->Travel(1);
  Panel<PaoShangEndUI>(Screens::kPaoShangEndUI)->settleButton->Click();
  EXPECT_TRUE(start->Interactable());
}

// ---- Capacity ------------------------------------------------------------------------------

// Paid and watched grants climb one ladder: +50 for 500000, +60 for 700000,
// +70 for 900000, ...
TEST_F(TradePopupsTest, CapacityPurchasesPaidOrWatchedClimbOneLadder) {
  PaoShangUI* screen = StartedRun();
  // Enough for the first step: 2000000 less 500000 leaves 1500000, and the watched second step
  // must leave that sum as it is.
  Run().yuanbao = Number(2000000);

  screen->OnAddQkdClick();
  auto* first = Panel<PaoShangBuyQkdUI>(Screens::kPaoShangBuyQkdUI);
  EXPECT_EQ(first->buyCountText->GetText(), "+50 hold space");
  EXPECT_EQ(first->costText->GetText(), "50Wan");
  EXPECT_EQ(ButtonLook(first->buyButton->Owner()), "sprites/ui/btn_primary");
  first->buyButton->Click();
  EXPECT_TRUE(first->IsClosing());
  EXPECT_EQ(Run().yuanbao, Number(1500000));
  EXPECT_EQ(Run().qkdCount, 150);
  EXPECT_EQ(screen->qkdText->GetText(), "Hold 0 / 150");
  // Waits for the closing popup to go, so that the next lookup finds the new one.
  Seconds(0.6);

  screen->OnAddQkdClick();
  auto* second = Panel<PaoShangBuyQkdUI>(Screens::kPaoShangBuyQkdUI);
  EXPECT_EQ(second->buyCountText->GetText(), "+60 hold space");
  EXPECT_EQ(second->costText->GetText(), "70Wan");
  second->videoButton->Click();
  WatchVideo();
  EXPECT_EQ(OpenPanels(Screens::kPaoShangBuyQkdUI), 0u);  // closed by the grant
  EXPECT_EQ(Run().yuanbao, Number(1500000));  // a watched grant costs nothing
  // 100 at the start, 50 paid for and 60 watched make 210.
  EXPECT_EQ(Run().qkdCount, 210);
  // Both kinds of grant raise this count, which is why the third offer is the +70 step.
  EXPECT_EQ(Run().buyQkdCount, 2);
  Seconds(0.6);

  screen->OnAddQkdClick();
  auto* third = Panel<PaoShangBuyQkdUI>(Screens::kPaoShangBuyQkdUI);
  EXPECT_EQ(third->buyCountText->GetText(), "+70 hold space");
  EXPECT_EQ(third->costText->GetText(), "90Wan");
}

TEST_F(TradePopupsTest, ShortOfMoneyTheCapacityPopupLooksUnpayableToastsAndStaysOpen) {
  PaoShangUI* screen = StartedRun();
  // One short of the first price of 500000.
  Run().yuanbao = Number(499999);
  screen->OnAddQkdClick();
  auto* popup = Panel<PaoShangBuyQkdUI>(Screens::kPaoShangBuyQkdUI);
  EXPECT_EQ(ButtonLook(popup->buyButton->Owner()), "sprites/ui/btn_disabled") << "the price is not covered";
  // The button only looks disabled: the press still arrives and is answered with a toast.
  popup->buyButton->Click();
  EXPECT_TRUE(Toasted(PaoShangTexts::kNotEnoughMoneyToast));
  EXPECT_TRUE(popup->IsOpen());
  EXPECT_EQ(Run().yuanbao, Number(499999));
  EXPECT_EQ(Run().qkdCount, 100);
}

// ---- Buy and sell ----------------------------------------------------------------------------

// The limits themselves are the rules' (tests/core/rules_paoshang_test.cpp).
TEST_F(TradePopupsTest, TheBuySliderReachesTheMostTheMoneyPaysAndTheHoldTakes) {
  StartedRun();
  Run().yuanbao = Number(1000);
  // Leaves room for 2 units while the money would pay for 3 (1000 / 300), so the hold sets the
  // limit. The slider opens at its maximum.
  Run().useQkdCount = Run().qkdCount - 2;
  auto* buy = OpenPopup<PaoShangBuyItemUI>(Screens::kPaoShangBuyItemUI);
  buy->Setup(Entry("goods_salt", 300));
  EXPECT_EQ(buy->countSlider->MaxValue(), 2.0f);
  EXPECT_EQ(buy->countSlider->Value(), 2.0f);
  EXPECT_EQ(buy->buyCount, 2);
  EXPECT_EQ(buy->buyText->GetText(), "Buy Salt for 600 Yuanbao");
  EXPECT_EQ(buy->buyCountText->GetText(), "2 pcs");
}

// The slider holds counts as floats: the largest 32-bit count stands at
// 2^31 there, which still reads back as that count, never as a negative one.
TEST_F(TradePopupsTest, TheLargestCountAHoldTakesIsChosenWhole) {
  StartedRun();
  // At a price of 1 this money covers far more than the hold takes, so the 32-bit hold size is the
  // limit.
  Run().yuanbao = Number(std::numeric_limits<std::int64_t>::max());
  Run().qkdCount = std::numeric_limits<std::int32_t>::max();
  Run().useQkdCount = 0;
  SetMarket({Entry("goods_salt", 1)});
  auto* buy = OpenPopup<PaoShangBuyItemUI>(Screens::kPaoShangBuyItemUI);
  buy->Setup(Entry("goods_salt", 1));
  // A float has 24 significant bits and 2147483647 needs 31, so the slider value rounds up to
  // 2147483648, which is out of range for a 32-bit count and has to be brought back.
  EXPECT_EQ(buy->buyCount, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(buy->buyCountText->GetText(), "2147483647 pcs");
  buy->OnBuyClick();
  ASSERT_EQ(Run().geteds.size(), 1u);
  EXPECT_EQ(Run().geteds[0]->count, std::numeric_limits<std::int32_t>::max());
}

TEST_F(TradePopupsTest, BuyingTheChosenCountPaysAndFillsTheHold) {
  PaoShangUI* screen = StartedRun();
  Run().yuanbao = Number(1000);
  SetMarket({Entry("goods_tea", 30)});
  auto* buy = OpenPopup<PaoShangBuyItemUI>(Screens::kPaoShangBuyItemUI);
  buy->Setup(Entry("goods_tea", 30));
  // The money sets the limit here: 1000 / 30 gives 33 whole units, with 10 Yuanbao left over.
  EXPECT_EQ(buy->buyCount, 33);
  // Moving the slider updates the count and the text at once: 7 units at 30 cost 210, which leaves
  // 790 after the purchase.
  buy->countSlider->SetValue(7);
  EXPECT_EQ(buy->buyText->GetText(), "Buy Tea for 210 Yuanbao");
  buy->confirmButton->Click();
  EXPECT_TRUE(buy->IsClosing());
  EXPECT_EQ(Run().yuanbao, Number(790));
  EXPECT_EQ(Run().useQkdCount, 7);
  ASSERT_EQ(Run().geteds.size(), 1u);
  EXPECT_EQ(Run().geteds[0]->count, 7);
  EXPECT_EQ(screen->yuanbaoText->GetText(), "790");
  EXPECT_EQ(screen->qkdText->GetText(), "Hold 7 / 100");
  ASSERT_EQ(Rows(screen->getedContent.Get()).size(), 1u);
  // A second press while it closes buys nothing more.
  buy->OnBuyClick();
  EXPECT_EQ(Run().useQkdCount, 7);
}

TEST_F(TradePopupsTest, ABuyOrSellOfNoUnitsChangesNothing) {
  StartedRun();
  int changed = 0;
  engine::Subscription listen(DataController::PaoShangGoodsChanged, [&] { ++changed; });

  Run().yuanbao = Number(100);
  // One unit costs 2300 and the money is 100, so the slider ends at 0. Confirming then just closes
  // the popup: no money moves, no lot is added and no goods event is raised.
  SetMarket({Entry("goods_jade", 2300)});
  auto* buy = OpenPopup<PaoShangBuyItemUI>(Screens::kPaoShangBuyItemUI);
  buy->Setup(Entry("goods_jade", 2300));
  EXPECT_EQ(buy->countSlider->MaxValue(), 0.0f);
  buy->confirmButton->Click();
  EXPECT_TRUE(buy->IsClosing());
  EXPECT_EQ(Run().yuanbao, Number(100));
  EXPECT_TRUE(Run().geteds.empty());
  EXPECT_EQ(changed, 0);
}

TEST_F(TradePopupsTest, SellingPartOfALotOrAllOfItAtThisYearsPrice) {
  PaoShangUI* screen = StartedRun();
  // Starting from nothing, the money afterwards is exactly what the sales brought in.
  Run().yuanbao = Number(0);
  SetMarket({Entry("goods_silk", 142)});
  // The lot was bought at 96 and the market now pays 142, so the results tell which of the two
  // prices is used.
  Run().geteds = {Lot("goods_silk", 96, 40)};
  // The lot is put in by hand, so the used space must be set to match it, and the Refresh below
  // makes the screen show both.
  Run().useQkdCount = 40;
  screen->Refresh();

  auto* sell = OpenPopup<PaoShangSellItemUI>(Screens::kPaoShangSellItemUI);
  sell->Setup(Run().geteds[0], Run().items[0]);
  // The smallest sale is one unit, so the slider cannot choose an empty one.
  EXPECT_EQ(sell->countSlider->MinValue(), 1.0f);
  EXPECT_EQ(sell->countSlider->MaxValue(), 40.0f);
  EXPECT_EQ(sell->sellCount, 40);
  sell->countSlider->SetValue(15);
  EXPECT_EQ(sell->sellText->GetText(), "Sell Silk for 2130 Yuanbao");
  EXPECT_EQ(sell->sellCountText->GetText(), "15 pcs");
  sell->confirmButton->Click();
  // 15 units at the market price of 142 bring 2130; at the purchase price it would be 1440.
  EXPECT_EQ(Run().yuanbao, Number(2130));
  EXPECT_EQ(Run().useQkdCount, 25);
  ASSERT_EQ(Run().geteds.size(), 1u);
  EXPECT_EQ(Run().geteds[0]->count, 25);
  EXPECT_EQ(Rows(screen->getedContent.Get()).at(0)->GetComponent<PaoShangGeted>()->count->GetText(), "25");
  Seconds(0.6);

  auto* rest = OpenPopup<PaoShangSellItemUI>(Screens::kPaoShangSellItemUI);
  rest->Setup(Run().geteds[0], Run().items[0]);
  rest->confirmButton->Click();
  // The remaining 25 units bring 3550, which makes 5680 in all.
  EXPECT_EQ(Run().yuanbao, Number(2130 + 25 * 142));
  EXPECT_EQ(Run().useQkdCount, 0);
  // A lot sold down to nothing is removed rather than kept with a count of 0, and the empty hint
  // takes the place of its row.
  EXPECT_TRUE(Run().geteds.empty());
  EXPECT_TRUE(Rows(screen->getedContent.Get()).empty());
  EXPECT_TRUE(screen->cargoEmptyHint->ActiveInHierarchy());
}

// ---- Events ---------------------------------------------------------------------------------

class TradeEventTest : public TradePopupsTest {
 protected:
  // An event at index 0 of a table of its own, shown in the popup.
  PaoShangEventUI* ShowEvent(PaoShangEventData event) {
    StartedRun();
    saved_ = GlobalConfig::PaoShangEventConfig;
    GlobalConfig::PaoShangEventConfig = {std::move(event)};
    Run().eventIndex = 0;
    auto* popup = OpenPopup<PaoShangEventUI>(Screens::kPaoShangEventUI);
    popup->Show([this] { ++afterClose_; });
    return popup;
  }
  void TearDown() override {
    // The table is shared by the whole program, so it is put back for later tests. An empty copy
    // means that ShowEvent was not called and there is nothing to restore.
    if (!saved_.empty()) GlobalConfig::PaoShangEventConfig = saved_;
    TradePopupsTest::TearDown();
  }
  // Without an argument the third option has no label. The left option mixes trade money with
  // another currency, and the right one has a gain and a loss of trade money.
  static PaoShangEventData Event(PaoShangEventOption c = {}) {
    PaoShangEventData e;
    e.id = "event_test";
    e.name = "Crossroads";
    e.desc = "Two roads meet.";
    e.condition = "level:0-100";
    e.probability = 1;
    e.optionA = PaoShangEventOption("Left", "You went left.", {Money(500), Of(Ids::kXianyuanshi, 5)});
    e.optionB = PaoShangEventOption("Right", "You went right.", {Money(300), Money(-100)});
    e.optionC = std::move(c);
    return e;
  }
  // Asks about the whole chain of parents, so an object inside a hidden container counts as not
  // visible; null does too.
  bool Visible(engine::SceneObject* o) { return o && o->ActiveInHierarchy(); }

  std::vector<PaoShangEventData> saved_;
  int afterClose_ = 0;
};

TEST_F(TradeEventTest, AnEventShowsItsTextAndTwoOrThreeChoices) {
  PaoShangEventUI* popup = ShowEvent(Event());
  EXPECT_EQ(popup->titleText->GetText(), "Crossroads");
  EXPECT_EQ(popup->descText->GetText(), "Two roads meet.");
  EXPECT_FALSE(Visible(popup->optionResult->Owner()));
  EXPECT_EQ(popup->optionA->Owner()->GetComponentInChildren<engine::Text>()->GetText(), "Left");
  EXPECT_EQ(popup->optionB->Owner()->GetComponentInChildren<engine::Text>()->GetText(), "Right");
  // An empty third option is no button.
  EXPECT_FALSE(Visible(popup->optionC->Owner()));
}

TEST_F(TradeEventTest, AThirdOptionWithALabelIsShownAndPays) {
  PaoShangEventUI* popup = ShowEvent(Event(PaoShangEventOption("Wait", "You waited.", {Of(Ids::kExp, 40)})));
  ASSERT_TRUE(Visible(popup->optionC->Owner()));
  EXPECT_EQ(popup->optionC->Owner()->GetComponentInChildren<engine::Text>()->GetText(), "Wait");
  popup->optionC->Click();
  EXPECT_EQ(DataController::GetAmount(Ids::kExp), Number(40));
  EXPECT_EQ(popup->optionResult->GetText(), "You waited.");
}

TEST_F(TradeEventTest, AChoicePaysTradeMoneyIntoTheRunAndTheRestIntoTheBalancesOnce) {
  PaoShangEventUI* popup = ShowEvent(Event());
  int resolved = 0;
  engine::Subscription listen(DataController::PaoShangEventResolved, [&] { ++resolved; });
  const std::size_t notices = Controller().QueuedNoticeCount();

  popup->optionA->Click();
  // The 500 is added to the 3000 the run started with.
  EXPECT_EQ(Run().yuanbao, Number(3500));
  // Raised for the trade money but not for the xianyuanshi, which goes to the player's balance.
  EXPECT_EQ(resolved, 1);
  EXPECT_EQ(DataController::GetAmount(Ids::kXianyuanshi), Number(5));
  // Two floating notices: the trade money, and the xianyuanshi (the trade
  // screen is the current popup).
  EXPECT_EQ(Controller().QueuedNoticeCount(), notices + 2);
  EXPECT_EQ(Trade()->yuanbaoText->GetText(), "3500");
  EXPECT_FALSE(Visible(popup->options.Get()));
  EXPECT_FALSE(Visible(popup->descText->Owner()));
  EXPECT_TRUE(Visible(popup->optionResult->Owner()));
  EXPECT_EQ(popup->optionResult->GetText(), "You went left.");

  // The choice is made: another press pays nothing.
  popup->optionA->Click();
  popup->optionB->Click();
  EXPECT_EQ(Run().yuanbao, Number(3500));
  EXPECT_EQ(resolved, 1);
  popup->Close();
  EXPECT_EQ(afterClose_, 1);
}

TEST_F(TradeEventTest, EachTradeMoneyRewardIsResolvedOnItsOwnAndNegativeOnesTakeMoney) {
  PaoShangEventUI* popup = ShowEvent(Event());
  int resolved = 0;
  engine::Subscription listen(DataController::PaoShangEventResolved, [&] { ++resolved; });
  popup->optionB->Click();
  // The gain of 300 and the loss of 100 are handled one after the other instead of as a single sum
  // of 200.
  EXPECT_EQ(resolved, 2);
  EXPECT_EQ(Run().yuanbao, Number(3000 + 300 - 100));
}

TEST_F(TradeEventTest, ClosingWithoutAChoicePaysNothingAndRunsTheFollowUpOnce) {
  PaoShangEventUI* popup = ShowEvent(Event());
  popup->Close();
  // A popup that is already closing must not run the follow-up again.
  popup->Close();
  EXPECT_EQ(afterClose_, 1);
  EXPECT_EQ(Run().yuanbao, Number(3000));
  EXPECT_EQ(DataController::GetAmount(Ids::kXianyuanshi), Number(0));
}

// ---- End screen -------------------------------------------------------------------------------

TEST_F(TradePopupsTest, TheEndScreenShowsTheMoneyAndATenthOfItInStones) {
  PaoShangUI* screen = StartedRun();
  Run().currentYear = 0;
  Run().yuanbao = Number(312405);
  screen->Travel(1);
  auto* end = Panel<PaoShangEndUI>(Screens::kPaoShangEndUI);
  ASSERT_NE(end, nullptr);
  // 312405 / 10000 is 31.2405, cut to two decimals. A tenth in whole stones is 31240, shown as
  // 3.12Wan.
  EXPECT_EQ(end->yuanbaoText->GetText(), "31.24Wan");
  EXPECT_EQ(end->lingshiText->GetText(), "3.12Wan");
  // An event's money shows there too.
  Run().yuanbao = Number(1234);
  // The money was written directly, so the event is raised by hand to make the open end screen
  // read it again. 1234 then gives 123 stones, the fraction being dropped.
  DataController::PaoShangEventResolved.Raise();
  EXPECT_EQ(end->yuanbaoText->GetText(), "1234");
  EXPECT_EQ(end->lingshiText->GetText(), "123");
}

TEST_F(TradePopupsTest, FiveMoreYearsByVideoAndTheNextTravelLeavesFour) {
  PaoShangUI* screen = StartedRun();
  // One year is left: the first travel uses it up, and the second finds 0 and opens the end
  // screen.
  Run().currentYear = 1;
  screen->Travel(1);
  // A travel may also open the price hint, depending on the market drawn, so it is closed if
  // present.
  if (auto* hint = Panel<Popup>(Screens::kPaoShangPriceTagUI)) hint->Close();
  Seconds(0.6);
  screen->Travel(2);
  auto* end = Panel<PaoShangEndUI>(Screens::kPaoShangEndUI);
  ASSERT_NE(end, nullptr);
  end->videoButton->Click();
  // Asking for the video grants nothing yet; the five years come with the reward.
  EXPECT_EQ(Run().currentYear, 0);
  WatchVideo();
  EXPECT_EQ(Run().currentYear, 5);
  EXPECT_TRUE(Run().isStart);
  EXPECT_EQ(Panel<PaoShangEndUI>(Screens::kPaoShangEndUI), nullptr);
  // Nothing listens to the extension: the years text waits for the travel.
  EXPECT_EQ(screen->endTip->GetText(), "0 years left");
  if (auto* hint = Panel<Popup>(Screens::kPaoShangPriceTagUI)) hint->Close();
  Seconds(0.6);

  // A copy, because the travel replaces the items of the run.
  const std::vector<paoShangItem> before = Run().items;
  screen->Travel(0);
  EXPECT_EQ(Run().currentYear, 4);
  EXPECT_EQ(screen->endTip->GetText(), "4 years left");
  EXPECT_EQ(Panel<PaoShangEndUI>(Screens::kPaoShangEndUI), nullptr);
  bool same = before.size() == Run().items.size();
  // Compares the ids place by place and stops at the first difference; markets of different size
  // already count as different.
  for (std::size_t i = 0; same && i < before.size(); ++i) same = before[i].id == Run().items[i].id;
  EXPECT_FALSE(same) << "a new market is drawn";
}

TEST_F(TradePopupsTest, SettlingPaysTheStonesShownOnceAndTheScreenHidesItsRunTexts) {
  PaoShangUI* screen = StartedRun();
  Run().currentYear = 0;
  Run().yuanbao = Number(8205);
  // The stones are compared with what the player held before, so the test does not depend on the
  // starting balance.
  const Number stones = DataController::GetAmount(Ids::kLingshi);
  screen->Travel(1);
  auto* end = Panel<PaoShangEndUI>(Screens::kPaoShangEndUI);
  ASSERT_NE(end, nullptr);
  // 8205 / 10 is 820 in whole stones, and the settlement must pay exactly this shown amount.
  EXPECT_EQ(end->lingshiText->GetText(), "820");
  const std::size_t notices = Controller().QueuedNoticeCount();
  ASSERT_TRUE(harness_->Tap("Canvas/SafeArea/PaoShangEndUI/Panel/Settle"));
  EXPECT_TRUE(end->IsClosing());
  EXPECT_FALSE(Run().isStart);
  EXPECT_EQ(Run().yuanbao, Number(0));
  EXPECT_EQ(DataController::GetAmount(Ids::kLingshi), stones + Number(820));
  EXPECT_EQ(Controller().QueuedNoticeCount(), notices + 1);  // the stones float up
  EXPECT_FALSE(screen->endTip->Owner()->ActiveInHierarchy());
  EXPECT_FALSE(screen->yuanbaoText->Owner()->Parent()->ActiveInHierarchy());
  // Settled once: a second press or a video reward arriving afterwards
  // pays nothing and adds no years.
  end->OnJieSuanClick();
  end->OnVideoWatched();
  EXPECT_EQ(DataController::GetAmount(Ids::kLingshi), stones + Number(820));
  EXPECT_EQ(Run().currentYear, 0);
}

}  // namespace
}  // namespace tolve::test
