// The tutorial overlay: it covers every panel, lets a press through inside
// the hole of a highlighted control and swallows presses anywhere else.

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TutorialOverlay.h"
#include "tests/support/Harness.h"

namespace {

using engine::SceneObject;

SceneObject* ButtonAt(SceneObject* parent, const char* name, float x, float y, int* clicks) {
  SceneObject* o = SceneObject::Create(name, parent);
  o->GetTransform().SetAnchors({0, 0}, {0, 0});
  o->GetTransform().SetPivot({0, 0});
  o->GetTransform().SetAnchoredPosition({x, y});
  o->GetTransform().SetSizeDelta({200, 100});
  o->AddComponent<engine::Image>();
  o->AddComponent<engine::Button>()->AddListener([clicks] { ++*clicks; });
  return o;
}

TEST(TutorialOverlayTest, PassesAPressInsideAHoleAndSwallowsOneOutside) {
  tolve::test::Harness h;
  SceneObject* canvas = SceneObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  // The overlay sits early in the tree; a panel opened later (drawn after
  // it) still lies beneath it.
  SceneObject* overlayObject = SceneObject::Create("Tutorial", canvas);
  overlayObject->GetTransform().StretchToParent();
  auto* overlay = overlayObject->AddComponent<engine::TutorialOverlay>();
  int target = 0, other = 0, panel = 0;
  SceneObject* targetObject = ButtonAt(canvas, "Target", 100, 100, &target);
  ButtonAt(canvas, "Other", 600, 100, &other);
  ButtonAt(canvas, "Panel", 400, 1000, &panel);

  targetObject->AddComponent<engine::HighlightMarker>()->SetPadding(0);
  ASSERT_EQ(overlay->HoleRects().size(), 1u);
  h.TapAt({200, 150});   // inside the hole
  h.TapAt({700, 150});   // outside: stopped by the overlay
  h.TapAt({500, 1050});  // the later panel is covered too
  EXPECT_EQ(target, 1);
  EXPECT_EQ(other, 0);
  EXPECT_EQ(panel, 0);

  // The hole follows its control.
  targetObject->GetTransform().SetAnchoredPosition({100, 500});
  h.TapAt({200, 550});
  h.TapAt({200, 150});
  EXPECT_EQ(target, 2);

  // A canvas of a higher sort order (a full-screen video) lies above it.
  SceneObject* video = SceneObject::Create("Video");
  video->AddComponent<engine::Canvas>()->SetSortOrder(10);
  int close = 0;
  ButtonAt(video, "Close", 600, 1500, &close);
  h.TapAt({700, 1550});
  EXPECT_EQ(close, 1);
  engine::Destroy(video);

  // Disabling the marker closes the hole; hiding the overlay lets all through.
  targetObject->GetComponent<engine::HighlightMarker>()->SetEnabled(false);
  h.TapAt({200, 550});
  EXPECT_EQ(target, 2);
  overlayObject->SetActive(false);
  h.TapAt({200, 550});
  h.TapAt({700, 150});
  EXPECT_EQ(target, 3);
  EXPECT_EQ(other, 1);
}

TEST(TutorialOverlayTest, ShowsAtMostFiveHolesTheOldestFirstAndClampsSoftness) {
  tolve::test::Harness h;
  SceneObject* canvas = SceneObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto* overlay = SceneObject::Create("Tutorial", canvas)->AddComponent<engine::TutorialOverlay>();
  int clicks[6] = {};
  std::vector<SceneObject*> targets;
  for (int i = 0; i < 6; ++i) {
    std::string name = "T" + std::to_string(i);
    targets.push_back(ButtonAt(canvas, name.c_str(), 20, 20 + 150.0f * i, &clicks[i]));
    targets.back()->AddComponent<engine::HighlightMarker>()->SetPadding(0);
  }
  EXPECT_EQ(overlay->HoleRects().size(), 5u);
  h.TapAt({100, 20 + 150 * 5 + 50});  // the sixth has no hole
  EXPECT_EQ(clicks[5], 0);
  targets[0]->GetComponent<engine::HighlightMarker>()->SetEnabled(false);
  h.TapAt({100, 20 + 150 * 5 + 50});  // now it has
  EXPECT_EQ(clicks[5], 1);

  overlay->SetSoftness(0.6f);
  EXPECT_FLOAT_EQ(overlay->Softness(), 0.6f);
  overlay->SetSoftness(std::nanf(""));
  EXPECT_EQ(overlay->Softness(), 0);
  overlay->SetSoftness(3);
  EXPECT_EQ(overlay->Softness(), 1);
}

}  // namespace
