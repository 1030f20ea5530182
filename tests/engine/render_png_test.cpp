// The headless renderer: a small screen of widgets written to a PNG, read
// back, and checked for the colours expected at known points; letterbox bars
// in the background colour; frames where nothing changed draw nothing.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TutorialOverlay.h"
#include "tests/support/Harness.h"
#include "tests/support/TestSprites.h"

namespace {

using engine::Color;
using engine::Image;
using engine::SceneObject;

using tolve::test::SvgSprite;

// A box placed by its lower-left corner in canvas units.
Image* Box(SceneObject* parent, const char* name, float x, float y, float w, float h, Color color) {
  SceneObject* o = SceneObject::Create(name, parent);
  o->GetTransform().SetAnchors({0, 0}, {0, 0});
  o->GetTransform().SetPivot({0, 0});
  o->GetTransform().SetAnchoredPosition({x, y});
  o->GetTransform().SetSizeDelta({w, h});
  auto* image = o->AddComponent<Image>();
  image->SetColor(color);
  return image;
}

const Color kBars = Color::Rgb8(10, 10, 10);
const Color kPage = Color::Rgb8(30, 40, 60);
const Color kRed = Color::Rgb8(220, 40, 40);
const Color kGreen = Color::Rgb8(40, 200, 80);
const Color kBlue = Color::Rgb8(40, 90, 230);
const Color kYellow = Color::Rgb8(250, 210, 30);
const Color kWhite = Color::White();

// 540x1000: the canvas is drawn at half size (540x960) with 20-pixel bars
// above and below.
class WidgetScreenTest : public ::testing::Test {
 protected:
  WidgetScreenTest() : h(540, 1000) {
    engine::RenderSystem::Install().SetBackgroundColor(kBars);
    canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    SceneObject* page = SceneObject::Create("Page", canvas);
    page->GetTransform().StretchToParent();
    page->AddComponent<Image>()->SetColor(kPage);

    Box(canvas, "Red", 100, 1600, 300, 200, kRed);
    // A bar a quarter full from the left.
    Image* bar = Box(canvas, "Bar", 100, 1300, 800, 80, kGreen);
    bar->SetType(Image::Type::Filled);
    bar->SetFillAmount(0.25f);
    // Half a radial fill, clockwise from the top: the right half.
    Image* dial = Box(canvas, "Dial", 600, 1500, 300, 300, kBlue);
    dial->SetType(Image::Type::Filled);
    dial->SetFillMethod(Image::FillMethod::Radial360);
    dial->SetFillOrigin(Image::FillOrigin::Top);
    dial->SetFillAmount(0.5f);
    // Vector art: a yellow disc, drawn at its on-screen size.
    Image* sun = Box(canvas, "Sun", 100, 900, 240, 240, kWhite);
    sun->SetSprite(SvgSprite("<circle cx='32' cy='32' r='32' fill='#FAD21E'/>", 64, 64, "sun"));
    // A nine-slice panel: white frame of 16 units, blue inside.
    auto frame = SvgSprite(
        "<rect width='48' height='48' fill='#FFFFFF'/><rect x='16' y='16' width='16' height='16' fill='#285AE6'/>", 48,
        48, "frame");
    frame->SetBorder({16, 16, 16, 16});
    Image* panel = Box(canvas, "Panel", 500, 900, 480, 240, kWhite);
    panel->SetSprite(frame);
    panel->SetType(Image::Type::Sliced);
    // A group at half alpha over white on black.
    Box(canvas, "Black", 100, 600, 200, 200, Color::Black());
    SceneObject* group = SceneObject::Create("Group", canvas);
    group->GetTransform().StretchToParent();
    group->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    Box(group, "White", 100, 600, 200, 200, kWhite);
    // A scroll list of three red rows in a view two rows high.
    Image* view = Box(canvas, "List", 500, 500, 400, 200, kPage);
    view->Owner()->AddComponent<engine::ScrollView>()->SetContent(SceneObject::Create("Content", view->Owner()));
    SceneObject* content = view->Owner()->Find("Content");
    content->AddComponent<engine::VerticalLayout>()->SetStretchChildren(true);
    content->AddComponent<engine::ContentSizeFitter>()->SetFit(false, true);
    for (int i = 0; i < 3; ++i) {
      SceneObject* row = SceneObject::Create("Row" + std::to_string(i), content);
      row->GetTransform().SetSizeDelta({0, 100});
      row->AddComponent<Image>()->SetColor(i == 1 ? kGreen : kRed);
    }
    // A label and a button with a label.
    SceneObject* title = SceneObject::Create("Title", canvas);
    title->GetTransform().SetAnchors({0.5f, 1}, {0.5f, 1});
    title->GetTransform().SetPivot({0.5f, 1});
    title->GetTransform().SetAnchoredPosition({0, -20});
    title->GetTransform().SetSizeDelta({1000, 90});
    auto* t = title->AddComponent<engine::Text>();
    t->SetText("Cultivation <color=#FAD21E>+125</color> <b>exp</b>");
    t->SetFontSize(64);
    Image* button = Box(canvas, "Button", 100, 250, 400, 120, kBlue);
    button->Owner()->AddComponent<engine::Button>();
    SceneObject* label = SceneObject::Create("Label", button->Owner());
    label->GetTransform().StretchToParent();
    label->AddComponent<engine::Text>()->SetText("Break through");
    // A slider at 70 %.
    Image* slider = Box(canvas, "Slider", 560, 280, 420, 40, Color::Rgb8(90, 90, 90));
    auto* s = slider->Owner()->AddComponent<engine::Slider>();
    SceneObject* fill = SceneObject::Create("Fill", slider->Owner());
    fill->AddComponent<Image>()->SetColor(kYellow);
    fill->GetTransform().StretchToParent();
    s->SetFillRect(fill);
    s->SetValue(0.7f);
  }

  // Colour of the picture at a point given in canvas units.
  Color At(const engine::PixelImage& png, float cx, float cy) {
    int x = static_cast<int>(std::floor(cx * 0.5f));
    int yUp = static_cast<int>(std::floor(20 + cy * 0.5f));
    return png.At(x, 1000 - 1 - yUp);
  }

  tolve::test::Harness h;
  SceneObject* canvas;
};

void ExpectColor(Color actual, Color expected, const std::string& where, float tolerance = 3.5f / 255) {
  EXPECT_NEAR(actual.r, expected.r, tolerance) << where;
  EXPECT_NEAR(actual.g, expected.g, tolerance) << where;
  EXPECT_NEAR(actual.b, expected.b, tolerance) << where;
}

TEST_F(WidgetScreenTest, ThePngShowsTheExpectedColoursAtKnownPoints) {
  h.StepFrames(1);
  const std::string path = h.RenderPng("widgets.png");
  ASSERT_FALSE(path.empty());
  auto png = engine::PixelImage::Load(path);
  ASSERT_TRUE(png);
  ASSERT_EQ(png->width, 540);
  ASSERT_EQ(png->height, 1000);

  struct Point {
    const char* what;
    float x, y;
    Color color;
  } points[] = {
      {"page", 50, 50, kPage},
      {"red box", 250, 1700, kRed},
      {"bar, filled quarter", 150, 1340, kGreen},
      {"bar, empty rest", 500, 1340, kPage},
      {"dial, right half", 820, 1650, kBlue},
      {"dial, left half", 680, 1650, kPage},
      {"sun, centre", 220, 1020, kYellow},
      {"sun, outside the disc", 110, 910, kPage},
      {"panel frame", 508, 1130, kWhite},
      {"panel inside, stretched", 740, 1020, kBlue},
      {"half-alpha white over black", 200, 700, Color::Rgb8(128, 128, 128)},
      {"list row 0", 700, 650, kRed},
      {"list row 1", 700, 550, kGreen},
      {"list row 2 is clipped", 700, 450, kPage},
      {"slider fill at 70 %", 560 + 420 * 0.6f, 300, kYellow},
      {"slider track after it", 560 + 420 * 0.8f, 300, Color::Rgb8(90, 90, 90)},
  };
  for (const Point& p : points) ExpectColor(At(*png, p.x, p.y), p.color, p.what, 6.0f / 255);

  // Letterbox bars above and below the canvas keep the background colour.
  ExpectColor(png->At(10, 5), kBars, "top bar");
  ExpectColor(png->At(530, 995), kBars, "bottom bar");
  // The title has some yellow glyph pixels in its coloured part.
  int yellowish = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 540; ++x) {
      Color c = png->At(x, 20 + y);
      if (c.r > 0.8f && c.g > 0.6f && c.b < 0.4f) ++yellowish;
    }
  EXPECT_GT(yellowish, 20);
}

// The nine pieces of a sliced image meet on whole pixels at any scale (a
// pulsing button, a panel's opening animation): no line of what lies
// beneath shows between them.
TEST_F(WidgetScreenTest, ASlicedImageAtAnyScaleShowsNoSeams) {
  engine::Transform& panel = h.Find("Canvas/Panel")->GetTransform();
  for (float scale = 1.0f; scale <= 1.1f; scale += 0.0137f) {
    SCOPED_TRACE(scale);
    panel.SetAnchoredPosition({500.3f, 900.7f});
    panel.SetLocalScale({scale, scale, 1});
    h.StepFrames(1);
    const engine::RectF r = panel.WorldBounds();
    auto seam = [&](int x, int y) {
      const Color c = h.PixelAt(x, y);
      return std::fabs(c.r - kPage.r) < 0.03f && std::fabs(c.g - kPage.g) < 0.03f && std::fabs(c.b - kPage.b) < 0.03f;
    };
    const int midY = static_cast<int>(r.y + r.h / 2), midX = static_cast<int>(r.x + r.w / 2);
    for (int x = static_cast<int>(r.x) + 2; x < static_cast<int>(r.x + r.w) - 2; ++x) ASSERT_FALSE(seam(x, midY)) << x;
    for (int y = static_cast<int>(r.y) + 2; y < static_cast<int>(r.y + r.h) - 2; ++y) ASSERT_FALSE(seam(midX, y)) << y;
  }
}

TEST_F(WidgetScreenTest, TheTutorialOverlayDarkensAllButItsHoleAndCoversLaterPanels) {
  SceneObject* overlay = SceneObject::Create("Tutorial", canvas);
  overlay->SetAsFirstSibling();  // early in the tree, still drawn on top
  overlay->GetTransform().StretchToParent();
  overlay->AddComponent<engine::TutorialOverlay>();  // black at 0.7
  h.Find("Canvas/Red")->AddComponent<engine::HighlightMarker>()->SetPadding(0);
  h.StepFrames(1);
  auto png = engine::PixelImage::Load(h.RenderPng("tutorial.png"));
  ASSERT_TRUE(png);
  ExpectColor(At(*png, 250, 1700), kRed, "inside the hole");
  Color dimmed{kGreen.r * 0.3f, kGreen.g * 0.3f, kGreen.b * 0.3f, 1};
  ExpectColor(At(*png, 150, 1340), dimmed, "elsewhere", 8.0f / 255);

  // Soft: the dark fades in over a wide band around the hole (0.6 of the
  // hole's shorter side, 120 units here); sharp: it is dark right away.
  auto* tutorial = overlay->GetComponent<engine::TutorialOverlay>();
  auto darkness = [&](float softness, float dy) {
    tutorial->SetSoftness(softness);
    h.StepFrames(1);
    auto shot = engine::PixelImage::Load(h.RenderPng("tutorial_soft.png"));
    // Above the red box's top edge (y 1800), over the page colour.
    return 1.0f - At(*shot, 250, 1800 + dy).b / kPage.b;
  };
  EXPECT_NEAR(darkness(0.02f, 30), 0.7f, 0.05f);
  EXPECT_LT(darkness(0.6f, 30), 0.35f);
  EXPECT_GT(darkness(0.6f, 90), darkness(0.6f, 30));
}

TEST_F(WidgetScreenTest, AFrameWhereNothingChangedDrawsNothing) {
  engine::RenderSystem& r = engine::RenderSystem::Install();
  h.StepFrames(2);
  const auto before = r.GetStats();
  h.StepFrames(10);
  auto after = r.GetStats();
  EXPECT_EQ(after.framesDrawn, before.framesDrawn);
  EXPECT_EQ(after.framesSkipped, before.framesSkipped + 10);

  // Each kind of visual change draws one frame, then quiet again.
  struct Change {
    const char* what;
    std::function<void()> apply;
  } changes[] = {
      {"move", [&] { h.Find("Canvas/Red")->GetTransform().SetAnchoredPosition({120, 1600}); }},
      {"colour", [&] { h.Find("Canvas/Red")->GetComponent<Image>()->SetColor(kGreen); }},
      {"fill", [&] { h.Find("Canvas/Bar")->GetComponent<Image>()->SetFillAmount(0.5f); }},
      {"text", [&] { h.Find("Canvas/Title")->GetComponent<engine::Text>()->SetText("Changed"); }},
      {"hide", [&] { h.Find("Canvas/Sun")->SetActive(false); }},
      {"order", [&] { h.Find("Canvas/Red")->SetAsLastSibling(); }},
      {"group alpha", [&] { h.Find("Canvas/Group")->GetComponent<engine::CanvasGroup>()->SetAlpha(1); }},
  };
  for (const Change& c : changes) {
    const auto start = r.GetStats();
    c.apply();
    h.StepFrames(3);
    EXPECT_EQ(r.GetStats().framesDrawn, start.framesDrawn + 1) << c.what;
  }
  // The pixel follows the last colour change.
  ExpectColor(h.PixelAt(130, 20 + 850), kGreen, "moved red box, now green");
}

}  // namespace
