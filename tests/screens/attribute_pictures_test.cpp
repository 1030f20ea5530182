// A picture of the attribute panel at the reference size, written to the
// test output folder: a few values, one attribute locked.

#include <gtest/gtest.h>

#include "core/GameIds.h"
#include "core/controllers/ScreenNames.h"
#include "core/rules/AttributeRules.h"
#include "core/state/DataController.h"
#include "screens/attribute/AttributeItem.h"
#include "screens/attribute/AttributeUI.h"
#include "tests/screens/FirstHourFixture.h"

namespace tolve::test {
namespace {

class AttributePictures : public FirstHourScreenshotTest {};

TEST_F(AttributePictures, AttributePanel) {
  SaveAndStart(ReturningPlayer());
  const std::pair<std::string_view, int> values[] = {
      {Ids::kTianfu, 45}, {Ids::kJiyuan, 112}, {Ids::kMeili, 8}, {Ids::kQigan, 67}, {Ids::kLinggen, 23}};
  for (const auto& [id, v] : values) DataController::SetAmount(Currency(std::string(id), Number(v)));
  DataController::SetAmount(Currency(std::string(Ids::kRerollCurrency), Number(3)));
  DataController::Save(AttributeRules::LockKey(Ids::kJiyuan), true);
  ASSERT_NE(Open<AttributeUI>(Screens::kAttributeUI), nullptr);
  Seconds(0.6);
  EXPECT_FALSE(harness_->RenderPng("attribute-panel.png").empty());
}

}  // namespace
}  // namespace tolve::test
