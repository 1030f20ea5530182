// A picture of the missions panel at the reference size, written to the
// test output folder: one mission claimed, one ready to claim, the rest
// under way.

#include <gtest/gtest.h>

#include "core/config/GlobalConfig.h"
#include "core/controllers/ScreenNames.h"
#include "core/rules/MissionRules.h"
#include "core/state/DataController.h"
#include "screens/mission/MissionItem.h"
#include "screens/mission/MissionUI.h"
#include "tests/screens/FirstHourFixture.h"

namespace tolve::test {
namespace {

class MissionPictures : public FirstHourScreenshotTest {};

TEST_F(MissionPictures, MissionPanel) {
  SaveAndStart(ReturningPlayer());
  DataController::AddMissionProgress(MissionType::yunyou);
  DataController::MarkObtained(MissionRules::ClaimedKey(GlobalConfig::MissionConfig.at(0).id), RewardType::mission);
  DataController::AddMissionProgress(MissionType::mijing);
  DataController::AddMissionProgress(MissionType::mijing);
  DataController::AddMissionProgress(MissionType::liandan);
  ASSERT_NE(Open<MissionUI>(Screens::kMissionUI), nullptr);
  Seconds(0.6);
  EXPECT_FALSE(harness_->RenderPng("mission-panel.png").empty());
}

}  // namespace
}  // namespace tolve::test
