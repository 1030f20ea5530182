// Pictures of the treasure hunt at the reference size, written to the test
// output folder: the panel before a hunt, after a hunt of ten draws, and
// a hunt refused for too few tokens.

#include <gtest/gtest.h>

#include "core/controllers/ScreenNames.h"
#include "screens/treasurehunt/XunBaoUI.h"
#include "tests/screens/tab_pages_fixture.h"

namespace tolve::test {
namespace {

class XunBaoPictures : public StorePagesScreenshotTest {
 protected:
  void Picture(const std::string& name) { EXPECT_FALSE(harness_->RenderPng("xunbao-" + name + ".png").empty()); }
};

TEST_F(XunBaoPictures, BeforeAndAfterAHuntOfTen) {
  SetBalance(Ids::kHuntToken, 12);
  Start();
  Tap(this->Main()->btns.at(6));
  Seconds(0.6);
  auto* hunt = this->Panel<XunBaoUI>(Screens::kXunBaoUI);
  ASSERT_NE(hunt, nullptr);
  Picture("empty");
  Tap(hunt->drawButtons.at(1).button);
  Seconds(0.6);
  Picture("ten");
  // Two tokens left: a hunt of ten is refused with a toast along the
  // bottom, and the spends of the hunt before float up over the list.
  Tap(hunt->drawButtons.at(1).button);
  Seconds(0.5);
  Picture("not-enough");
}

}  // namespace
}  // namespace tolve::test
