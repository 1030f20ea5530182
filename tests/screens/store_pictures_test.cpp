// Pictures of the store at the reference size, written to the test output
// folder: the page with its currency and video rows, the quantity popup and
// the information popup.

#include <gtest/gtest.h>

#include "core/controllers/ScreenNames.h"
#include "core/rules/StoreRules.h"
#include "engine/ui/Slider.h"
#include "screens/store/CurrencyUI.h"
#include "screens/store/StoreBuyItemUI.h"
#include "screens/store/StoreItem.h"
#include "tests/screens/tab_pages_fixture.h"

namespace tolve::test {
namespace {

class StorePictures : public StorePagesScreenshotTest {
 protected:
  void Picture(const std::string& name) { EXPECT_FALSE(harness_->RenderPng("store-" + name + ".png").empty()); }
};

TEST_F(StorePictures, ThePageAndItsPopups) {
  SetBalance(Ids::kLingshi, 123456);
  SetBalance(Ids::kXianyuanshi, 250);
  DataController::Save(StoreRules::TodayVideoKey(), std::int32_t{3});
  Start();
  SelectTab(kStoreTab);
  Seconds(0.5);
  Picture("page");

  auto rows = Rows<StoreItem>(kStoreTab);
  ASSERT_GE(rows.size(), 3u);
  Tap(rows.at(2)->buyButton);
  auto* popup = this->Panel<StoreBuyItemUI>(Screens::kStoreBuyItemUI);
  ASSERT_NE(popup, nullptr);
  popup->countSlider->SetValue(7);
  Seconds(0.6);
  Picture("quantity");
  Tap(popup->closeButtons.at(0));
  Seconds(0.8);

  Tap(rows.at(3)->descButton);
  Seconds(0.6);
  Picture("information");
}

TEST_F(StorePictures, VideoRowsOnceTheVideosAreDone) {
  DataController::Save(StoreRules::TodayVideoKey(), std::int32_t{12});
  Start();
  SelectTab(kStoreTab);
  Seconds(0.5);
  Picture("page-free");
}

}  // namespace
}  // namespace tolve::test
