#pragma once
// The bonus offers on the game scene with the shipped assets: a returning
// player, the panels opened as the main screen opens them, settings changed
// for one test, and the rewarded-video steps.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/config/GlobalConfig.h"
#include "core/controllers/ScreenNames.h"
#include "core/state/DataController.h"
#include "screens/bonus/AutoClickUI.h"
#include "screens/bonus/DoubleClickUI.h"
#include "screens/bonus/DropMoneyUI.h"
#include "tests/screens/FirstHourFixture.h"
#include "tests/screens/VideoSteps.h"

namespace tolve::test {

class BonusTest : public FirstHourTest {
 protected:
  void TearDown() override {
    for (const auto& [key, value] : savedSettings_) {
      if (value) {
        GlobalConfig::Configuration[key] = *value;
      } else {
        GlobalConfig::Configuration.erase(key);
      }
    }
    FirstHourTest::TearDown();
  }

  // A setting for this test only; nothing removes it from the table.
  void SetSetting(std::string_view key, std::optional<std::int32_t> value) {
    auto& table = GlobalConfig::Configuration;
    const std::string k(key);
    if (!savedSettings_.count(k)) {
      auto it = table.find(k);
      savedSettings_[k] = it == table.end() ? std::nullopt : std::optional<std::int32_t>(it->second);
    }
    if (value) {
      table[k] = *value;
    } else {
      table.erase(k);
    }
  }

  template <class T>
  T* OpenOffer(std::string_view screen) {
    T* panel = Open<T>(screen);
    harness_->StepFrames(1);
    return panel;
  }

  void LetTheVideoLoad() { tolve::test::LetTheVideoLoad(*harness_); }
  void WatchVideo() { WatchRewardedVideo(*harness_); }
  void CloseVideoEarly() { CloseRewardedVideoEarly(*harness_); }

 private:
  std::map<std::string, std::optional<std::int32_t>> savedSettings_;
};

}  // namespace tolve::test
