// The main screen's tab pages with the most demanding content: wandering
// trips (open, on their way with an extra drop, locked), training areas
// (fought by hand, on automatic fight, locked) and their enemy list, the
// secret realms after an entry, and the store with its two popups.

#include "core/rules/StoreRules.h"
#include "core/rules/YunYouRules.h"
#include "engine/ui/Slider.h"
#include "screens/secretrealm/MiJingItem.h"
#include "screens/store/StoreBuyItemUI.h"
#include "screens/store/StoreItem.h"
#include "screens/training/LiLianItem.h"
#include "screens/wandering/YunYouItem.h"
#include "tests/layout/LayoutFixture.h"

namespace tolve::test {
namespace {

class PagesLayout : public LayoutTest {};

TEST_P(PagesLayout, WanderingTripsOpenOnTheirWayAndLocked) {
  // Open up to the third trip; the rest stay locked.
  const std::int64_t level = GlobalConfig::YunYouConfig.size() > 2
                                 ? std::max<std::int64_t>(1, GlobalConfig::YunYouConfig.at(2).unlock.count.rawValue)
                                 : 1;
  DataController::Save(YunYouRules::RoundsKey(GlobalConfig::YunYouConfig.at(1).id), std::int32_t{100});
  StartDemanding(level);
  DataController::YunYouRecords.at(1).extraDrop = WidestBalance();
  SelectTab(kWanderingTab);
  // The page is built when the game starts; build it again with the
  // extra drop in place.
  auto rows = Rows<YunYouItem>(kWanderingTab);
  ASSERT_EQ(rows.size(), GlobalConfig::YunYouConfig.size());
  rows.at(1)->RefreshExtraDrop();
  Tap(rows.at(0)->startYunyouBtn);
  Seconds(3.2);
  CheckScreen("yunyou-page");
  ScrollPage(kWanderingTab, 0);
  harness_->StepFrames(2);
  CheckScreen("yunyou-page-end");
  ScrollPage(kWanderingTab, 1);
  harness_->StepFrames(2);
  Tap(rows.at(1)->specialRewardBtn);
  Seconds(0.8);
  CheckScreen("yunyou-extra-drop-reward");
}

TEST_P(PagesLayout, TrainingAreasAndTheEnemyList) {
  const std::int64_t level = GlobalConfig::LiLianConfig.size() > 1
                                 ? std::max<std::int64_t>(1, GlobalConfig::LiLianConfig.at(1).unlock.count.rawValue)
                                 : 1;
  StartDemanding(level);
  DataController::LiLianRecords.at(1).autoCount = 1;
  SelectTab(kTrainingTab);
  auto rows = Rows<LiLianItem>(kTrainingTab);
  ASSERT_EQ(rows.size(), GlobalConfig::LiLianConfig.size());
  rows.at(1)->RefreshAutoFight();
  Tap(rows.at(0)->attackBtn);
  Seconds(0.8);
  CheckScreen("lilian-page");
  ScrollPage(kTrainingTab, 0);
  harness_->StepFrames(2);
  CheckScreen("lilian-page-end");
  ScrollPage(kTrainingTab, 1);
  harness_->StepFrames(2);
  Tap(rows.at(1)->changeEnemyBtn);
  Seconds(0.6);
  CheckScreen("lilian-enemies");
}

TEST_P(PagesLayout, SecretRealmsAfterAnEntry) {
  StartDemanding(1);
  SelectTab(kSecretRealmTab);
  auto rows = Rows<MiJingItem>(kSecretRealmTab);
  ASSERT_EQ(rows.size(), GlobalConfig::MiJingConfig.size());
  Tap(rows.at(0)->enterButton);
  Seconds(3.2);
  CheckScreen("mijing-page");
  ScrollPage(kSecretRealmTab, 0);
  harness_->StepFrames(2);
  CheckScreen("mijing-page-end");
}

TEST_P(PagesLayout, TheStoreAndItsPopups) {
  DataController::Save(StoreRules::TodayVideoKey(), std::int32_t{3});
  StartDemanding(1);
  SelectTab(kStoreTab);
  Seconds(0.5);
  CheckScreen("store-page");
  ScrollPage(kStoreTab, 0);
  harness_->StepFrames(2);
  CheckScreen("store-page-end");
  ScrollPage(kStoreTab, 1);
  harness_->StepFrames(2);

  auto rows = Rows<StoreItem>(kStoreTab);
  StoreItem* priced = nullptr;
  for (StoreItem* row : rows)
    if (row->data.price.currency != Ids::kVideoPrice && !priced) priced = row;
  ASSERT_NE(priced, nullptr);
  Tap(priced->buyButton);
  auto* popup = this->Panel<StoreBuyItemUI>(Screens::kStoreBuyItemUI);
  ASSERT_NE(popup, nullptr);
  popup->countSlider->SetValue(popup->countSlider->MaxValue());
  Seconds(0.6);
  CheckScreen("store-quantity");
  Tap(popup->closeButtons.at(0));
  Seconds(0.8);

  Tap(rows.at(0)->descButton);
  Seconds(0.6);
  CheckScreen("store-information");
}

TEST_P(PagesLayout, TheStoreOnceTheVideosAreDone) {
  DataController::Save(StoreRules::TodayVideoKey(), std::int32_t{12});
  StartDemanding(1);
  SelectTab(kStoreTab);
  Seconds(0.5);
  CheckScreen("store-page-free");
}

LAYOUT_WINDOWS(PagesLayout);

}  // namespace
}  // namespace tolve::test
