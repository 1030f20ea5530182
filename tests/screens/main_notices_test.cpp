// The floating notices of the main screen: the gains of taps and auto-taps
// and the costs of break-throughs rise over the tap zone, clear of one
// another, of the tap hint, the quest box, the auto-tap timer and the
// companions, and never over a panel opened above the main screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "tests/screens/main_fixture.h"

namespace tolve::test {
namespace {

bool Overlap(const engine::RectF& a, const engine::RectF& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class MainNoticeTest : public MainScreenTest {
 protected:
  std::vector<engine::SceneObject*> Notices() {
    std::vector<engine::SceneObject*> out;
    for (engine::SceneObject* c : Controller().SafeArea->Children())
      if (c->Name() == "CurrencyNotice" && !c->IsBeingDestroyed()) out.push_back(c);
    return out;
  }
  // The bounds of a node below the main screen, with everything under it.
  engine::RectF BoundsOf(std::string_view pathBelowMain) {
    engine::SceneObject* node = Node(pathBelowMain);
    EXPECT_NE(node, nullptr) << pathBelowMain;
    if (!node) return {};
    engine::RectF r = node->GetTransform().WorldBounds();
    for (engine::SceneObject* child : node->Children()) {
      const engine::RectF c = child->GetTransform().WorldBounds();
      const float x0 = std::min(r.x, c.x), y0 = std::min(r.y, c.y);
      const float x1 = std::max(r.x + r.w, c.x + c.w), y1 = std::max(r.y + r.h, c.y + c.h);
      r = {x0, y0, x1 - x0, y1 - y0};
    }
    return r;
  }
};

// Auto-tap runs (a gain every second), the player taps four times a second
// and breaks through three times: over eight seconds no notice ever covers
// another notice or what the main screen shows around the tap zone.
TEST_F(MainNoticeTest, NoticesOfTapsAutoTapsAndBreakThroughsCoverNothing) {
  player_.autoClickTime = 100;
  SetBalance(Ids::kLingshi, 1000000);
  SetBalance(Ids::kExp, 1000000);
  Start();
  const std::vector<std::pair<std::string, engine::RectF>> keepClear = {
      {"tap hint", BoundsOf("Pages/MainPage/ClickTip")},
      {"quest box", BoundsOf("Pages/MainPage/QuestBox")},
      {"auto-tap timer", BoundsOf("Pages/MainPage/AutoClick")},
      {"companions", BoundsOf("Pages/MainPage/Companions")},
      {"break-through", BoundsOf("Pages/MainPage/upgrade")},
  };
  std::size_t mostAtOnce = 0;
  for (int frame = 0; frame < 8 * 60; ++frame) {
    if (frame % 15 == 0) TapZone();
    if (frame == 60 || frame == 70 || frame == 80) ASSERT_TRUE(TapMain("Pages/MainPage/upgrade"));
    H().StepFrames(1);
    const std::vector<engine::SceneObject*> notices = Notices();
    mostAtOnce = std::max(mostAtOnce, notices.size());
    for (std::size_t i = 0; i < notices.size(); ++i) {
      const engine::RectF at = notices[i]->GetTransform().WorldBounds();
      for (const auto& [name, bounds] : keepClear) ASSERT_FALSE(Overlap(at, bounds)) << "frame " << frame << ": " << name;
      for (std::size_t j = i + 1; j < notices.size(); ++j) {
        ASSERT_FALSE(Overlap(at, notices[j]->GetTransform().WorldBounds())) << "frame " << frame;
      }
    }
  }
  EXPECT_GE(mostAtOnce, 4u);
  EXPECT_GE(DataController::GetAmount(Ids::kLevel), Number(4)) << "the three break-throughs happened";
}

// An offer opened over the main screen claims no screen of its own, so the
// main screen stays current and auto-taps go on paying: their notices are
// not drawn over the offer, and come back when it closes.
TEST_F(MainNoticeTest, AutoTapNoticesAreNotDrawnOverAnOfferOpenAboveTheMainScreen) {
  player_.autoClickTime = 100;
  Start();
  ASSERT_TRUE(TapMain("Pages/MainPage/daolv"));  // a stand-in panel that claims no screen
  ASSERT_EQ(DataController::CurrentPopup, PopupType::GameUI);
  const Number before = DataController::GetAmount(Ids::kExp);
  H().AdvanceSeconds(2.1);  // the notices from before it opened have gone
  for (int frame = 0; frame < 4 * 60; ++frame) {
    H().StepFrames(1);
    ASSERT_TRUE(Notices().empty()) << "frame " << frame;
  }
  EXPECT_GT(DataController::GetAmount(Ids::kExp), before) << "the auto-taps paid all the same";

  Popup* offer = nullptr;
  for (engine::SceneObject* c : Controller().SafeArea->Children())
    if (c->Name() == "DaoLvUI") offer = c->GetComponent<Popup>();
  ASSERT_NE(offer, nullptr);
  offer->Close();
  H().AdvanceSeconds(1.6);
  EXPECT_FALSE(Notices().empty());
}

class MainNoticePicture : public MainNoticeTest {
 protected:
  int ScreenWidth() const override { return 1080; }
  int ScreenHeight() const override { return 1920; }
};

// Auto-tap running and a few taps: the notices in the air at once.
TEST_F(MainNoticePicture, NoticesInTheAir) {
  player_.autoClickTime = 100;
  SetBalance(Ids::kLingshi, 5000);
  Start();
  for (int i = 0; i < 6; ++i) {
    TapZone();
    H().AdvanceSeconds(0.3);
  }
  EXPECT_GE(Notices().size(), 3u);
  EXPECT_FALSE(H().RenderPng("main-notices.png").empty());
}

}  // namespace
}  // namespace tolve::test
