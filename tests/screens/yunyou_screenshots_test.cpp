// Pictures of the wandering page at the reference size, written to the test
// output folder: open trips, a trip on its way with an extra drop waiting,
// the locked trips at the end of the list, and the reward of a claimed
// drop.

#include <gtest/gtest.h>

#include "core/rules/YunYouRules.h"
#include "engine/ui/ScrollView.h"
#include "screens/wandering/YunYouItem.h"
#include "tests/screens/tab_pages_fixture.h"

namespace tolve::test {
namespace {

class YunYouPictures : public TabPageScreenshotTest {
 protected:
  void Picture(const std::string& name) { EXPECT_FALSE(harness_->RenderPng("yunyou-" + name + ".png").empty()); }
};

TEST_F(YunYouPictures, ThePageWithATripOnItsWayAndAnExtraDrop) {
  SetBalance(Ids::kLingshi, 50000);
  DataController::Save(YunYouRules::RoundsKey("yunyou_ferry"), std::int32_t{10});
  Start(30);
  DataController::YunYouRecords.at(1).extraDrop = Number(4);
  SelectTab(kWanderingTab);
  auto rows = Rows<YunYouItem>(kWanderingTab);
  ASSERT_EQ(rows.size(), GlobalConfig::YunYouConfig.size());
  Tap(rows.at(0)->startYunyouBtn);
  Seconds(3.2);
  Picture("page");
  auto* scroll = Main()->panels.at(kWanderingTab)->GetComponentInChildren<engine::ScrollView>();
  ASSERT_NE(scroll, nullptr);
  scroll->SetNormalizedPosition(0);
  harness_->StepFrames(2);
  Picture("page-end");
  scroll->SetNormalizedPosition(1);
  harness_->StepFrames(2);
  Tap(rows.at(1)->specialRewardBtn);
  Seconds(0.8);
  Picture("extra-drop-reward");
}

}  // namespace
}  // namespace tolve::test
