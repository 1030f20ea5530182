// Pictures of the secret-realm page at the reference size, written to the
// test output folder: every realm with its tickets, one of them waiting for
// its next ticket after an entry.

#include <gtest/gtest.h>

#include "screens/secretrealm/MiJingItem.h"
#include "tests/screens/tab_pages_fixture.h"

namespace tolve::test {
namespace {

class MiJingPictures : public StorePagesScreenshotTest {
 protected:
  void Picture(const std::string& name) { EXPECT_FALSE(harness_->RenderPng("mijing-" + name + ".png").empty()); }
};

TEST_F(MiJingPictures, ThePageAfterAnEntry) {
  SetBalance(Ids::kLingshi, 5000);
  Start();
  SelectTab(kSecretRealmTab);
  auto rows = Rows<MiJingItem>(kSecretRealmTab);
  ASSERT_EQ(rows.size(), GlobalConfig::MiJingConfig.size());
  Tap(rows.at(0)->enterButton);
  Seconds(3.2);
  Picture("page");
}

}  // namespace
}  // namespace tolve::test
