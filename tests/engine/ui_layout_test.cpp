// Rect layout on a canvas: anchors, pivots, stretching and the canvas's fit
// to the screen, on screens of different shapes; layout groups and fitting.

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "tests/support/Harness.h"

namespace {

using engine::Canvas;
using engine::RectF;
using engine::SceneObject;
using engine::Vec2;

void ExpectRect(RectF actual, RectF expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
  EXPECT_NEAR(actual.w, expected.w, 0.01f) << what;
  EXPECT_NEAR(actual.h, expected.h, 0.01f) << what;
}

struct ScreenCase {
  int width, height;
  float scale;     // expected canvas scale
  Vec2 origin;     // expected lower-left corner of the canvas on screen
};

class CanvasLayoutTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(CanvasLayoutTest, AnchorsAndPivotsPlaceRectsOnTheScaledCanvas) {
  const ScreenCase sc = GetParam();
  tolve::test::Harness h(sc.width, sc.height);
  SceneObject* root = SceneObject::Create("Canvas");
  auto* canvas = root->AddComponent<Canvas>();

  // Lower-left anchor, lower-left pivot.
  SceneObject* a = SceneObject::Create("A", root);
  a->GetTransform().SetAnchors({0, 0}, {0, 0});
  a->GetTransform().SetPivot({0, 0});
  a->GetTransform().SetAnchoredPosition({100, 200});
  a->GetTransform().SetSizeDelta({300, 100});
  // Upper-right anchor, pivot at its own upper-right corner, pushed inward.
  SceneObject* b = SceneObject::Create("B", root);
  b->GetTransform().SetAnchors({1, 1}, {1, 1});
  b->GetTransform().SetPivot({1, 1});
  b->GetTransform().SetAnchoredPosition({-10, -20});
  b->GetTransform().SetSizeDelta({200, 50});
  // Stretched over the canvas less 20 units on each side.
  SceneObject* c = SceneObject::Create("C", root);
  c->GetTransform().SetAnchors({0, 0}, {1, 1});
  c->GetTransform().SetSizeDelta({-40, -40});
  // Centred, rotated a quarter turn: its bounds swap width and height.
  SceneObject* d = SceneObject::Create("D", c);
  d->GetTransform().SetSizeDelta({400, 100});
  d->GetTransform().SetLocalRotationZ(90);
  // A child of a scaled, off-centre pivot parent.
  SceneObject* e = SceneObject::Create("E", root);
  e->GetTransform().SetPivot({0, 1});
  e->GetTransform().SetSizeDelta({100, 100});
  e->GetTransform().SetLocalScale({2, 2, 1});
  SceneObject* e1 = SceneObject::Create("E1", e);
  e1->GetTransform().SetAnchors({1, 0}, {1, 0});
  e1->GetTransform().SetSizeDelta({10, 10});
  h.StepFrames(1);

  const float s = sc.scale;
  const Vec2 o = sc.origin;
  EXPECT_NEAR(canvas->ScaleFactor(), s, 1e-5f);
  ExpectRect(root->GetTransform().WorldBounds(), {o.x, o.y, 1080 * s, 1920 * s}, "canvas");
  ExpectRect(a->GetTransform().WorldBounds(), {o.x + 100 * s, o.y + 200 * s, 300 * s, 100 * s}, "lower-left");
  ExpectRect(b->GetTransform().WorldBounds(), {o.x + (1080 - 10 - 200) * s, o.y + (1920 - 20 - 50) * s, 200 * s, 50 * s},
             "upper-right");
  ExpectRect(c->GetTransform().WorldBounds(), {o.x + 20 * s, o.y + 20 * s, 1040 * s, 1880 * s}, "stretched");
  ExpectRect(d->GetTransform().WorldBounds(), {o.x + (540 - 50) * s, o.y + (960 - 200) * s, 100 * s, 400 * s}, "rotated");
  // E's pivot (its upper-left corner) is at the canvas centre; scaled 2x it
  // covers 200 units right and down from there; E1 is centred on E's
  // lower-right corner.
  ExpectRect(e->GetTransform().WorldBounds(), {o.x + 540 * s, o.y + (960 - 200) * s, 200 * s, 200 * s}, "scaled parent");
  ExpectRect(e1->GetTransform().WorldBounds(), {o.x + (540 + 200 - 10) * s, o.y + (960 - 200 - 10) * s, 20 * s, 20 * s},
             "child of scaled parent");
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasLayoutTest,
                         ::testing::Values(ScreenCase{1080, 1920, 1.0f, {0, 0}},
                                           ScreenCase{540, 960, 0.5f, {0, 0}},
                                           // Wide window: bars left and right.
                                           ScreenCase{1920, 1080, 0.5625f, {(1920 - 607.5f) / 2, 0}},
                                           // Taller phone: bars above and below.
                                           ScreenCase{1080, 2400, 1.0f, {0, 240}}));

TEST(CanvasLayout, FollowsTheScreenWhenItChangesSize) {
  tolve::test::Harness h(1080, 1920);
  SceneObject* root = SceneObject::Create("Canvas");
  root->AddComponent<Canvas>();
  SceneObject* a = SceneObject::Create("A", root);
  a->GetTransform().SetAnchors({0, 0}, {0, 0});
  a->GetTransform().SetPivot({0, 0});
  a->GetTransform().SetSizeDelta({100, 100});
  h.StepFrames(1);
  ExpectRect(a->GetTransform().WorldBounds(), {0, 0, 100, 100}, "before");
  engine::Screen::SetSize(540, 960);
  h.StepFrames(1);
  ExpectRect(a->GetTransform().WorldBounds(), {0, 0, 50, 50}, "after");
}

TEST(SafeAreaLayout, InsetsTheCanvasByTheDeviceInsets) {
  tolve::test::Harness h(1080, 1920);
  SceneObject* root = SceneObject::Create("Canvas");
  root->AddComponent<Canvas>();
  SceneObject* safe = SceneObject::Create("SafeArea", root);
  safe->AddComponent<engine::SafeArea>();
  h.StepFrames(1);
  ExpectRect(safe->GetTransform().WorldBounds(), {0, 0, 1080, 1920}, "desktop");
  engine::SafeArea::SetDeviceInsets({0, 30, 0, 90});
  h.StepFrames(1);
  ExpectRect(safe->GetTransform().WorldBounds(), {0, 30, 1080, 1800}, "notch and bar");
  engine::SafeArea::SetDeviceInsets({});
}

// ---- layout groups ---------------------------------------------------------------

SceneObject* Child(SceneObject* parent, const char* name, Vec2 size) {
  SceneObject* c = SceneObject::Create(name, parent);
  c->GetTransform().SetSizeDelta(size);
  return c;
}

// Rect of a child in its parent's space, measured from the parent's
// upper-left corner downward (y positive down), as layouts place them.
RectF FromTopLeft(SceneObject* child) {
  RectF parent = child->Parent()->GetTransform().WorldBounds();
  RectF r = child->GetTransform().WorldBounds();
  return {r.x - parent.x, (parent.y + parent.h) - (r.y + r.h), r.w, r.h};
}

class LayoutGroupTest : public ::testing::Test {
 protected:
  LayoutGroupTest() {
    root = SceneObject::Create("Canvas");
    root->AddComponent<Canvas>();
    box = SceneObject::Create("Box", root);
    box->GetTransform().SetSizeDelta({500, 400});
  }
  tolve::test::Harness h;
  SceneObject* root;
  SceneObject* box;
};

TEST_F(LayoutGroupTest, ColumnStacksChildrenFromTheTopWithPaddingSpacingAndAlignment) {
  auto* column = box->AddComponent<engine::VerticalLayout>();
  column->SetPadding({10, 20, 30, 40});
  column->SetSpacing(5);
  column->SetChildAlignment(engine::Alignment::UpperRight);
  SceneObject* a = Child(box, "a", {100, 50});
  SceneObject* hidden = Child(box, "hidden", {100, 500});
  hidden->SetActive(false);
  SceneObject* b = Child(box, "b", {200, 60});
  column->RebuildNow();
  ExpectRect(FromTopLeft(a), {500 - 20 - 100, 30, 100, 50}, "first");
  ExpectRect(FromTopLeft(b), {500 - 20 - 200, 30 + 50 + 5, 200, 60}, "second, hidden child skipped");
  EXPECT_EQ(column->PreferredSize(), (Vec2{200 + 10 + 20, 50 + 5 + 60 + 30 + 40}));

  // Centred block, children stretched to the inner width.
  column->SetChildAlignment(engine::Alignment::MiddleCenter);
  column->SetStretchChildren(true);
  column->RebuildNow();
  const float top = 30 + (400 - 30 - 40 - 115) / 2.0f;
  ExpectRect(FromTopLeft(a), {10, top, 470, 50}, "centred, stretched");
  ExpectRect(FromTopLeft(b), {10, top + 55, 470, 60}, "centred, stretched");
}

TEST_F(LayoutGroupTest, RowPlacesChildrenLeftToRightAndTheFitterSizesTheRowToThem) {
  auto* row = box->AddComponent<engine::HorizontalLayout>();
  row->SetPadding({8, 8, 4, 4});
  row->SetSpacing(10);
  row->SetChildAlignment(engine::Alignment::MiddleLeft);
  auto* fitter = box->AddComponent<engine::ContentSizeFitter>();
  fitter->SetFit(true, true);
  SceneObject* a = Child(box, "a", {40, 40});
  SceneObject* b = Child(box, "b", {60, 20});
  row->RebuildNow();
  EXPECT_EQ(box->GetTransform().Size(), (Vec2{8 + 40 + 10 + 60 + 8, 4 + 40 + 4}));
  ExpectRect(FromTopLeft(a), {8, 4, 40, 40}, "first");
  ExpectRect(FromTopLeft(b), {8 + 40 + 10, 4 + 10, 60, 20}, "second, centred vertically");
}

TEST_F(LayoutGroupTest, RebuildNowFitsATextChildSoThePriceAreaFollowsItsText) {
  // A price area: icon and amount in a row that fits its content.
  auto* row = box->AddComponent<engine::HorizontalLayout>();
  row->SetSpacing(6);
  box->AddComponent<engine::ContentSizeFitter>()->SetFit(true, false);
  Child(box, "icon", {48, 48});
  SceneObject* amount = Child(box, "amount", {10, 48});
  auto* text = amount->AddComponent<engine::Text>();
  text->SetWrap(false);
  amount->AddComponent<engine::ContentSizeFitter>()->SetFit(true, false);

  text->SetText("12");
  row->RebuildNow();
  const float shortWidth = box->GetTransform().Size().x;
  EXPECT_NEAR(shortWidth, 48 + 6 + text->PreferredSize().x, 0.01f);
  EXPECT_GT(text->PreferredSize().x, 10);

  // Same frame: a longer text widens the area at once.
  text->SetText("12345678");
  row->RebuildNow();
  EXPECT_NEAR(box->GetTransform().Size().x, 48 + 6 + text->PreferredSize().x, 0.01f);
  EXPECT_GT(box->GetTransform().Size().x, shortWidth + 50);
}

TEST_F(LayoutGroupTest, GridFillsRowsOfCellsAndTheFramePassKeepsItInPlace) {
  auto* grid = box->AddComponent<engine::GridLayout>();
  grid->SetCellSize({100, 80});
  grid->SetSpacing({10, 20});
  grid->SetPadding({5, 5, 5, 5});
  SceneObject* cells[5];
  const char* names[5] = {"c0", "c1", "c2", "c3", "c4"};
  for (int i = 0; i < 5; ++i) cells[i] = Child(box, names[i], {1, 1});
  // Flexible columns: (500 - 10 + 10) / 110 = 4 fit.
  h.StepFrames(1);
  EXPECT_EQ(grid->ColumnCount(), 4);
  ExpectRect(FromTopLeft(cells[0]), {5, 5, 100, 80}, "c0");
  ExpectRect(FromTopLeft(cells[3]), {5 + 3 * 110, 5, 100, 80}, "c3");
  ExpectRect(FromTopLeft(cells[4]), {5, 5 + 100, 100, 80}, "c4 starts the second row");

  // A new child is placed by the next frame's layout pass without a rebuild call.
  grid->SetColumns(2);
  SceneObject* extra = Child(box, "c5", {1, 1});
  h.StepFrames(1);
  ExpectRect(FromTopLeft(extra), {5 + 110, 5 + 2 * 100, 100, 80}, "c5");
  EXPECT_EQ(grid->PreferredSize(), (Vec2{5 + 210 + 5, 5 + 3 * 80 + 2 * 20 + 5}));
}

}  // namespace
