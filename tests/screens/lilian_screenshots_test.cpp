// Pictures of the training page at the reference size, written to the test
// output folder: an area fought by hand, one on automatic fight, a locked
// area, and the enemy list of an area with one enemy on automatic fight.

#include <gtest/gtest.h>

#include "screens/training/LiLianEnemyUI.h"
#include "screens/training/LiLianItem.h"
#include "tests/screens/tab_pages_fixture.h"

namespace tolve::test {
namespace {

class LiLianPictures : public TabPageScreenshotTest {
 protected:
  void Picture(const std::string& name) { EXPECT_FALSE(harness_->RenderPng("lilian-" + name + ".png").empty()); }
};

TEST_F(LiLianPictures, ThePageAndTheEnemyList) {
  SetBalance(Ids::kLingshi, 12000);
  Start(20);
  DataController::LiLianRecords.at(1).autoCount = 1;
  SelectTab(kTrainingTab);
  auto rows = Rows<LiLianItem>(kTrainingTab);
  ASSERT_EQ(rows.size(), GlobalConfig::LiLianConfig.size());
  Tap(rows.at(0)->attackBtn);
  Seconds(0.5);
  Picture("page");
  Tap(rows.at(1)->changeEnemyBtn);
  Seconds(0.6);
  Picture("enemies");
}

}  // namespace
}  // namespace tolve::test
