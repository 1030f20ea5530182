// A picture of the settings panel at the reference size, written to the
// test output folder: music off, sound effects on.

#include <gtest/gtest.h>

#include "core/controllers/ScreenNames.h"
#include "core/state/DataController.h"
#include "screens/setting/SettingUI.h"
#include "tests/screens/FirstHourFixture.h"

namespace tolve::test {
namespace {

class SettingPictures : public FirstHourScreenshotTest {};

TEST_F(SettingPictures, SettingPanel) {
  Setting settings;
  settings.isMusicOn = false;
  settings.isAudioOn = true;
  DataController::Save(Ids::kSettingsKey, settings);
  SaveAndStart(ReturningPlayer());
  ASSERT_NE(Open<SettingUI>(Screens::kSettingUI), nullptr);
  Seconds(0.6);
  EXPECT_FALSE(harness_->RenderPng("setting-panel.png").empty());
}

}  // namespace
}  // namespace tolve::test
