// A picture of the alchemy furnace at the reference size, written to the
// test output folder, with the fire switched on.

#include <gtest/gtest.h>

#include "core/GameIds.h"
#include "core/controllers/ScreenNames.h"
#include "core/state/DataController.h"
#include "screens/alchemy/LianDanLuUI.h"
#include "tests/screens/FirstHourFixture.h"

namespace tolve::test {
namespace {

class AlchemyPictures : public FirstHourScreenshotTest {};

TEST_F(AlchemyPictures, AlchemyFurnace) {
  PlayerInfo player = ReturningPlayer();
  player.useLiandanFire = true;
  SaveAndStart(player);
  DataController::SetAmount(Currency(std::string(Ids::kLingshi), Number(380)));
  DataController::SetAmount(Currency(std::string(Ids::kStoreGood), Number(2)));
  DataController::SetAmount(Currency(std::string(Ids::kFurnaceFire), Number(3)));
  DataController::SetAmount(Currency(std::string(Ids::kFurnaceMaterial), Number(2)));
  DataController::SetAmount(Currency(std::string(Ids::kQigan), Number(12)));
  ASSERT_NE(Open<LianDanLuUI>(Screens::kLianDanLuUI), nullptr);
  Seconds(0.6);
  EXPECT_FALSE(harness_->RenderPng("liandan-furnace.png").empty());
}

}  // namespace
}  // namespace tolve::test
