// Pictures of the bonus offers at the reference size, written to the test
// output folder: auto-cultivation, the tap boost before and at its highest
// multiplier, and the flying treasure.

#include <gtest/gtest.h>

#include <string>

#include "core/controllers/ScreenNames.h"
#include "screens/bonus/DoubleClickUI.h"
#include "tests/screens/FirstHourFixture.h"

namespace tolve::test {
namespace {

class BonusPictures : public FirstHourScreenshotTest {
 protected:
  void SetUp() override {
    FirstHourScreenshotTest::SetUp();
    SaveAndStart(ReturningPlayer());
  }
  void Picture(const std::string& name) { EXPECT_FALSE(harness_->RenderPng("bonus-" + name + ".png").empty()); }
  void Show(std::string_view screen, const std::string& name) {
    auto* panel = Open<Popup>(screen);
    ASSERT_NE(panel, nullptr);
    Seconds(0.5);
    Picture(name);
    panel->Close();
    Seconds(0.6);
  }
};

TEST_F(BonusPictures, TheThreeOffers) {
  Show(Screens::kAutoClickUI, "autoclick");
  Show(Screens::kDoubleClickUI, "doubleclick");
  DataController::Player.doubleMoneyLevel = 3;
  Show(Screens::kDoubleClickUI, "doubleclick-highest");
  Show(Screens::kDropMoneyUI, "dropmoney");
}

}  // namespace
}  // namespace tolve::test
