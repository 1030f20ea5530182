// The store page with the shipped tables: the rows of currency and video
// goods, the balances, the video rows' shared daily count with its three
// states, and the information popup.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/controllers/ScreenNames.h"
#include "core/rules/StoreRules.h"
#include "core/state/WallClock.h"
#include "engine/core/Runtime.h"
#include "engine/services/RewardedVideoScreen.h"
#include "engine/services/RewardedVideoService.h"
#include "engine/ui/Image.h"
#include "screens/store/CurrencyUI.h"
#include "screens/store/StoreBuyItemUI.h"
#include "screens/store/StoreItem.h"
#include "screens/store/StoreTexts.h"
#include "screens/store/StoreUI.h"
#include "tests/screens/tab_pages_fixture.h"

namespace tolve::test {
namespace {

class StorePageTest : public StorePagesTest {
 protected:
  void OpenPage() {
    // Videos pay a little after the 5 s the ad manager asks for.
    engine::RewardedVideoOptions options = engine::RewardedVideoService::Options();
    options.rewardAtSeconds = 5.3f;
    engine::RewardedVideoService::SetOptions(options);
    Start();
    SelectTab(kStoreTab);
    rows_ = Rows<StoreItem>(kStoreTab);
    ASSERT_EQ(rows_.size(), GlobalConfig::StoreConfig.size());
  }
  StoreUI* Page() {
    auto pages = RowsIn<StoreUI>(Main()->panels.at(kStoreTab).Get());
    return pages.empty() ? nullptr : pages.front();
  }
  // The row of a good of the shipped store table.
  StoreItem& Row(std::string_view id) {
    for (StoreItem* row : rows_)
      if (row->data.id == id) return *row;
    throw std::runtime_error("no store row " + std::string(id));
  }
  static void SetVideoCount(std::int32_t n) { DataController::Save(StoreRules::TodayVideoKey(), n); }
  static std::int32_t Purchases() { return DataController::GetMissionProgress(MissionType::store); }

  static bool VideoShowing() { return engine::RewardedVideoService::IsShowing(); }
  // Watches the video that is showing to its reward and waits for the grant.
  void WatchVideo() {
    auto* screen = engine::Runtime::Get().FindObjectOfType<engine::RewardedVideoScreen>();
    ASSERT_NE(screen, nullptr);
    while (!screen->RewardSent()) harness_->StepFrames(1);
    screen->CloseVideo();
    Seconds(0.4);
  }
  // A video-row purchase with the video watched when one is asked for (the
  // service loads the next video first).
  void BuyWithVideo(StoreItem& row) {
    Seconds(1);
    row.BuyItem();
    harness_->StepFrames(1);
    if (VideoShowing()) WatchVideo();
  }

  std::vector<StoreItem*> rows_;
};

// Goods of the shipped table used below.
constexpr std::string_view kPouch = "store_xianyuanshi";   // video: 10 xianyuanshi
constexpr std::string_view kGift = "store_lingshi_video";  // video: 500 spirit stones
constexpr std::string_view kChest = "store_lingshi";       // 2000 spirit stones for 20 xianyuanshi

// ---- The page ------------------------------------------------------------------------

TEST_F(StorePageTest, OneRowPerGoodWithItsBundleAndPriceOrVideoArea) {
  SetVideoCount(3);
  OpenPage();
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const StoreItemData& good = GlobalConfig::StoreConfig[i];
    StoreItem& row = *rows_[i];
    SCOPED_TRACE(good.id);
    EXPECT_EQ(row.data.id, good.id);
    EXPECT_EQ(TextOf(row.nameText), good.name);
    EXPECT_EQ(TextOf(row.countText), "x" + good.item.count.ToString());
    ASSERT_TRUE(row.iconImage && row.iconImage->GetSprite());
    EXPECT_EQ(row.iconImage->GetTransform().Size(), row.iconImage->GetSprite()->NativeSize());
    engine::SceneObject* priceArea = row.costImage->Owner()->Parent()->Parent();
    engine::SceneObject* videoArea = row.videoText->Owner()->Parent();
    const bool video = good.price.currency == Ids::kVideoPrice;
    EXPECT_EQ(row.IsVideoRow(), video);
    EXPECT_EQ(Shown(videoArea), video);
    EXPECT_EQ(Shown(priceArea), !video);
    if (video) {
      EXPECT_EQ(TextOf(row.videoText), "Today 3/20");
      EXPECT_FALSE(Shown(row.noVideoObj));
    } else {
      EXPECT_EQ(TextOf(row.costText), good.price.count.ToString());
      EXPECT_EQ(row.costImage->GetSprite(), ResourceManager::Instance().LoadStoreSprite(good.price.currency));
      // The price line was laid out for its text: the amount is not cut.
      EXPECT_GE(row.costText->GetTransform().Size().x, row.costText->PreferredSize().x - 0.5f);
    }
  }
}

TEST_F(StorePageTest, BalancesFollowChangesOfStonesAndXianyuanshiAndAreReadAgainWhenShown) {
  SetBalance(Ids::kLingshi, 123456);
  SetBalance(Ids::kXianyuanshi, 40);
  OpenPage();
  StoreUI* page = Page();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(TextOf(page->lingshiText), "12.35Wan");
  EXPECT_EQ(TextOf(page->xysText), "40");

  DataController::Add(Currency(std::string(Ids::kXianyuanshi), Number(5)), PopupType::Store);
  EXPECT_EQ(TextOf(page->xysText), "45");
  DataController::Spend(Currency(std::string(Ids::kLingshi), Number(123000)), PopupType::Store);
  EXPECT_EQ(TextOf(page->lingshiText), "456");

  // A balance set without a change event shows when the page shows again.
  DataController::SetAmount(Currency(std::string(Ids::kLingshi), Number(777)));
  EXPECT_EQ(TextOf(page->lingshiText), "456");
  SelectTab(0);
  SelectTab(kStoreTab);
  EXPECT_EQ(TextOf(page->lingshiText), "777");
  EXPECT_EQ(DataController::CurrentPopup, PopupType::Store);
}

// ---- Video rows ------------------------------------------------------------------------

TEST_F(StorePageTest, AVideoRowPaysOnlyAfterTheWatchedVideo) {
  OpenPage();
  StoreItem& gift = Row(kGift);
  const Currency bundle = gift.data.item;
  const std::int64_t before = Balance(bundle.currency);
  Tap(gift.buyButton);
  ASSERT_TRUE(VideoShowing());
  EXPECT_EQ(Balance(bundle.currency), before);
  EXPECT_EQ(StoreRules::TodayVideoCount(), 0);
  WatchVideo();
  EXPECT_EQ(Balance(bundle.currency), before + bundle.count.rawValue);
  EXPECT_EQ(StoreRules::TodayVideoCount(), 1);
  EXPECT_EQ(Purchases(), 1);
  EXPECT_EQ(TextOf(gift.videoText), "Today 1/20");
}

// A video pressed before midnight and paid after it counts on the new day;
// yesterday's count stays as it was.
TEST_F(StorePageTest, AVideoPaidAfterMidnightCountsOnTheNewDay) {
  OpenPage();
  const std::int64_t midnight = (kNow / 86400 + 1) * 86400;
  WallClock::SetNow(midnight - 2);
  SetVideoCount(5);
  const std::string yesterday = StoreRules::TodayVideoKey();
  StoreItem& gift = Row(kGift);
  Tap(gift.buyButton);
  ASSERT_TRUE(VideoShowing());
  WallClock::SetNow(midnight + 4);
  WatchVideo();
  EXPECT_EQ(StoreRules::TodayVideoCount(), 1);
  EXPECT_EQ(DataController::Load(yesterday, std::int32_t{0}), 5);
  EXPECT_EQ(TextOf(gift.videoText), "Today 1/20");
}

TEST_F(StorePageTest, AVideoClosedBeforeItsRewardGrantsNothing) {
  OpenPage();
  StoreItem& gift = Row(kGift);
  const std::int64_t before = Balance(gift.data.item.currency);
  gift.BuyItem();
  harness_->StepFrames(1);
  auto* screen = engine::Runtime::Get().FindObjectOfType<engine::RewardedVideoScreen>();
  ASSERT_NE(screen, nullptr);
  Seconds(2);
  screen->CloseVideo();
  Seconds(9);
  EXPECT_EQ(Balance(gift.data.item.currency), before);
  EXPECT_EQ(StoreRules::TodayVideoCount(), 0);
  EXPECT_EQ(Purchases(), 0);
}

// Video rows share one count: eight purchases made earlier, one more on
// each row reach ten; then both rows give their bundles without a video.
// Each row redraws only after its own purchases, so the first row's count
// catches up at its next purchase.
TEST_F(StorePageTest, VideoRowsShareOneDailyCountAndEachCatchesUpAtItsOwnPurchase) {
  SetVideoCount(8);
  OpenPage();
  StoreItem& pouch = Row(kPouch);
  StoreItem& gift = Row(kGift);
  BuyWithVideo(pouch);
  BuyWithVideo(gift);
  ASSERT_EQ(StoreRules::TodayVideoCount(), 10);
  EXPECT_EQ(TextOf(pouch.videoText), "Today 9/20");
  EXPECT_FALSE(Shown(pouch.noVideoObj));
  EXPECT_EQ(TextOf(gift.videoText), "Today 10/20");
  EXPECT_TRUE(Shown(gift.noVideoObj));

  const std::int64_t xianyuanshi = Balance(Ids::kXianyuanshi);
  Tap(pouch.buyButton);
  EXPECT_FALSE(VideoShowing());
  EXPECT_EQ(Balance(Ids::kXianyuanshi), xianyuanshi + pouch.data.item.count.rawValue);
  EXPECT_EQ(TextOf(pouch.videoText), "Today 11/20");
  EXPECT_TRUE(Shown(pouch.noVideoObj));
  EXPECT_EQ(StoreRules::TodayVideoCount(), 11);
  EXPECT_EQ(Purchases(), 3);
}

TEST_F(StorePageTest, TheTwentiethPurchaseOfTheDaySucceedsAndTheNextIsRefused) {
  SetVideoCount(19);
  OpenPage();
  StoreItem& gift = Row(kGift);
  const std::int64_t bundle = gift.data.item.count.rawValue;
  const std::int64_t stones = Balance(Ids::kLingshi);
  Tap(gift.buyButton);
  EXPECT_EQ(Balance(Ids::kLingshi), stones + bundle);
  EXPECT_EQ(StoreRules::TodayVideoCount(), 20);
  EXPECT_EQ(TextOf(gift.videoText), "Today 20/20");
  ClearToasts();

  Tap(gift.buyButton);
  EXPECT_FALSE(VideoShowing());
  EXPECT_EQ(Toasts(), std::vector<std::string>{std::string(StoreTexts::kDailyLimitMessage)});
  EXPECT_EQ(Balance(Ids::kLingshi), stones + bundle);
  EXPECT_EQ(StoreRules::TodayVideoCount(), 20);
  EXPECT_EQ(Purchases(), 1);
}

TEST_F(StorePageTest, TheCountStartsAgainTheNextDay) {
  SetVideoCount(20);
  OpenPage();
  const std::string today = StoreRules::TodayVideoKey();
  WallClock::Advance(24 * 3600);
  EXPECT_NE(StoreRules::TodayVideoKey(), today);
  EXPECT_EQ(StoreRules::TodayVideoCount(), 0);
  Tap(Row(kGift).buyButton);
  EXPECT_TRUE(VideoShowing());
}

// ---- Information popup -----------------------------------------------------------------

TEST(StoreDescriptions, EachCurrencySoldHasItsOwnDescription) {
  struct Case {
    std::string_view currency;
    std::string_view description;
  };
  for (const Case& c : {Case{Ids::kXianyuanshi, StoreTexts::kXianyuanshiDescription},
                        Case{Ids::kLingshi, StoreTexts::kLingshiDescription},
                        Case{Ids::kRerollCurrency, StoreTexts::kRerollDescription},
                        Case{Ids::kFurnaceMaterial, StoreTexts::kFurnaceMaterialDescription},
                        Case{Ids::kFurnaceFire, StoreTexts::kFurnaceFireDescription},
                        Case{Ids::kHuntToken, StoreTexts::kHuntTokenDescription},
                        Case{Ids::kStoreGood, StoreTexts::kStoreGoodDescription},
                        Case{Ids::kTradePermit, StoreTexts::kDefaultDescription},
                        Case{"no_such_currency", StoreTexts::kDefaultDescription}}) {
    EXPECT_EQ(StoreItem::DescriptionOf(c.currency), c.description) << c.currency;
  }
}

TEST_F(StorePageTest, TheInformationPopupShowsTheGoodAndIgnoresPressesInItsFirstSecond) {
  OpenPage();
  StoreItem& chest = Row(kChest);
  Tap(chest.descButton);
  auto* info = Panel<CurrencyUI>(Screens::kCurrencyUI);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(TextOf(info->titleText), chest.data.name);
  EXPECT_EQ(TextOf(info->descText), StoreItem::DescriptionOf(chest.data.item.currency));

  Seconds(0.5);
  TouchScreen();
  EXPECT_TRUE(info->IsOpen());
  Seconds(0.6);
  ClickScreen();  // press and release in one frame
  EXPECT_FALSE(info->IsOpen());
  EXPECT_TRUE(info->closed);
  // It raises no popup-closed event: the store stays in front.
  EXPECT_EQ(DataController::CurrentPopup, PopupType::Store);
  Seconds(0.6);
  EXPECT_EQ(Panel<CurrencyUI>(Screens::kCurrencyUI), nullptr);
}

TEST_F(StorePageTest, APressHeldFromBeforeTheInformationPopupOpenedClosesItOnceTheSecondHasPassed) {
  OpenPage();
  StoreItem& chest = Row(kChest);
  chest.ShowDesc();
  auto* info = Panel<CurrencyUI>(Screens::kCurrencyUI);
  ASSERT_NE(info, nullptr);
  PressScreen();
  Seconds(0.9);
  EXPECT_TRUE(info->IsOpen());
  Seconds(0.2);
  EXPECT_FALSE(info->IsOpen());
  ReleaseScreen();
}

// A row priced in a currency shows on its button whether one unit can be
// paid now, following the balance; a video row keeps its own face.
TEST_F(StorePageTest, ACurrencyRowsButtonLooksUnpayableWhileTheBalanceDoesNotCoverAUnit) {
  DataController::SetAmount(Currency(std::string(Ids::kXianyuanshi), Number(19)));
  OpenPage();
  StoreItem& chest = Row(kChest);
  engine::SceneObject* buy = chest.buyButton->Owner();
  EXPECT_EQ(ButtonLook(buy), "sprites/ui/btn_disabled") << "19 of 20 xianyuanshi";
  DataController::Add(Currency(std::string(Ids::kXianyuanshi), Number(1)), PopupType::None);
  EXPECT_EQ(ButtonLook(buy), "sprites/ui/btn_primary");
  EXPECT_EQ(ButtonLook(Row(kPouch).buyButton->Owner()), "sprites/ui/btn_primary") << "a video row";
}

}  // namespace
}  // namespace tolve::test
