// The store's quantity popup with the shipped tables: how many units the
// balance pays for, the texts of the chosen quantity, and buying.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/controllers/ScreenNames.h"
#include "engine/ui/Slider.h"
#include "screens/store/StoreBuyItemUI.h"
#include "screens/store/StoreItem.h"
#include "tests/screens/tab_pages_fixture.h"

namespace tolve::test {
namespace {

// Immortal Dew: 1 for 100 spirit stones.
constexpr std::string_view kDew = "store_xianlu";

class StoreQuantityTest : public StorePagesTest {
 protected:
  void OpenPage(std::int64_t stones) {
    SetBalance(Ids::kLingshi, stones);
    Start();
    SelectTab(kStoreTab);
    ScrollPage(kStoreTab, 0);
    for (StoreItem* row : Rows<StoreItem>(kStoreTab))
      if (row->data.id == kDew) dew_ = row;
    ASSERT_NE(dew_, nullptr);
    ASSERT_EQ(dew_->data.price.count.rawValue, 100);
    ASSERT_EQ(dew_->data.price.currency, Ids::kLingshi);
  }
  StoreBuyItemUI* Popup() { return Panel<StoreBuyItemUI>(Screens::kStoreBuyItemUI); }
  static std::int32_t Purchases() { return DataController::GetMissionProgress(MissionType::store); }

  StoreItem* dew_ = nullptr;
};

TEST_F(StoreQuantityTest, WithTwoHundredFiftyStonesTheSliderRunsToTwoAndBuyingNoneChangesNothing) {
  OpenPage(250);
  Tap(dew_->buyButton);
  StoreBuyItemUI* popup = Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->countSlider->MinValue(), 0);
  EXPECT_EQ(popup->countSlider->MaxValue(), 2);
  EXPECT_EQ(popup->countSlider->Value(), 0);
  EXPECT_EQ(popup->count, 0);
  EXPECT_EQ(TextOf(popup->buyText), "Buy Immortal Dew for 0 Spirit Stones?");
  EXPECT_EQ(TextOf(popup->buyCountText), "0 pcs");

  Seconds(0.4);
  Tap(popup->confirmButton);
  EXPECT_TRUE(popup->IsClosing());
  EXPECT_EQ(Balance(Ids::kLingshi), 250);
  EXPECT_EQ(Balance(Ids::kStoreGood), 0);
  EXPECT_EQ(Purchases(), 0);
}

// Two units of a good giving 50 for 100 each: 200 spent and 100 added at
// once, one store purchase for the missions.
TEST_F(StoreQuantityTest, BuyingTwoUnitsSpendsAndAddsBothInOneStepAndCountsOnePurchase) {
  OpenPage(250);
  dew_->data.item.count = Number(50);
  dew_->BuyItem();
  StoreBuyItemUI* popup = Popup();
  ASSERT_NE(popup, nullptr);
  popup->countSlider->SetValue(2);
  EXPECT_EQ(popup->count, 2);
  EXPECT_EQ(TextOf(popup->buyText), "Buy Immortal Dew for 200 Spirit Stones?");
  EXPECT_EQ(TextOf(popup->buyCountText), "2 pcs");
  // The slider holds to its maximum.
  popup->countSlider->SetValue(3);
  EXPECT_EQ(popup->count, 2);

  popup->OnBuyClick();
  EXPECT_EQ(Balance(Ids::kLingshi), 50);
  EXPECT_EQ(Balance(Ids::kStoreGood), 100);
  EXPECT_EQ(Purchases(), 1);
  // A second press of a closing popup buys nothing more.
  popup->OnBuyClick();
  EXPECT_EQ(Balance(Ids::kLingshi), 50);
  EXPECT_EQ(Balance(Ids::kStoreGood), 100);
  EXPECT_EQ(Purchases(), 1);
  Seconds(0.6);
  EXPECT_EQ(Popup(), nullptr);
}

TEST_F(StoreQuantityTest, AGoodThatCannotBePaidOnceShowsTheToastAndNoPopup) {
  OpenPage(99);
  Tap(dew_->buyButton);
  EXPECT_EQ(Popup(), nullptr);
  const std::vector<std::string> toasts = Toasts();
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_NE(toasts.front().find("Spirit Stones"), std::string::npos) << toasts.front();
  EXPECT_EQ(Balance(Ids::kLingshi), 99);
}

// The balance is checked again at Buy: stones spent elsewhere after the
// quantity was chosen leave the purchase unpaid, with the not-enough toast.
TEST_F(StoreQuantityTest, ABalanceThatFellAfterTheChoiceBuysNothingAndSaysSo) {
  OpenPage(250);
  Tap(dew_->buyButton);
  StoreBuyItemUI* popup = Popup();
  ASSERT_NE(popup, nullptr);
  popup->countSlider->SetValue(2);
  ASSERT_EQ(popup->count, 2);
  DataController::SetAmount(Currency(std::string(Ids::kLingshi), Number(150)));
  ClearToasts();

  Seconds(0.4);
  Tap(popup->confirmButton);
  EXPECT_TRUE(popup->IsClosing());
  EXPECT_EQ(Balance(Ids::kLingshi), 150);
  EXPECT_EQ(Balance(Ids::kStoreGood), 0);
  EXPECT_EQ(Purchases(), 0);
  const std::vector<std::string> toasts = Toasts();
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_NE(toasts.front().find("Spirit Stones"), std::string::npos) << toasts.front();
}

TEST_F(StoreQuantityTest, ClosingThePopupBuysNothing) {
  OpenPage(1000);
  dew_->BuyItem();
  StoreBuyItemUI* popup = Popup();
  ASSERT_NE(popup, nullptr);
  popup->countSlider->SetValue(5);
  Seconds(0.4);
  Tap(popup->closeButtons.at(0));
  EXPECT_TRUE(popup->IsClosing());
  popup->OnBuyClick();
  EXPECT_EQ(Balance(Ids::kLingshi), 1000);
  EXPECT_EQ(Balance(Ids::kStoreGood), 0);
}

}  // namespace
}  // namespace tolve::test
