// The renderer draws only the parts of the screen that changed: after every
// kind of change the picture it made in parts is the picture a whole redraw
// makes, a small change draws a small part, a move of less than a pixel
// draws nothing, and a graphic that hides a part keeps what lies under it
// from being drawn.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"
#include "tests/support/TestSprites.h"

namespace {

using engine::Color;
using engine::Image;
using engine::SceneObject;

using tolve::test::SvgSprite;

// An image placed by its centre in canvas units.
Image* Place(SceneObject* parent, const char* name, float x, float y, float w, float h) {
  SceneObject* o = SceneObject::Create(name, parent);
  o->GetTransform().SetAnchors({0, 0}, {0, 0});
  o->GetTransform().SetAnchoredPosition({x, y});
  o->GetTransform().SetSizeDelta({w, h});
  return o->AddComponent<Image>();
}

// The largest difference of one colour channel between two pictures, and
// how many pixels differ by more than a shade.
struct Difference {
  int largest = 0;
  int pixels = 0;
  int x0 = 99999, y0 = 99999, x1 = -1, y1 = -1;
};

Difference Compare(const engine::PixelImage& a, const engine::PixelImage& b) {
  Difference d;
  for (std::size_t i = 0; i < a.argb.size() && i < b.argb.size(); ++i) {
    int most = 0;
    for (int shift : {0, 8, 16}) {
      most = std::max(most, std::abs(static_cast<int>((a.argb[i] >> shift) & 0xFF) - static_cast<int>((b.argb[i] >> shift) & 0xFF)));
    }
    d.largest = std::max(d.largest, most);
    d.pixels += most > 2;
    if (most > 2) {
      int x = static_cast<int>(i % a.width), y = static_cast<int>(i / a.width);
      d.x0 = std::min(d.x0, x); d.y0 = std::min(d.y0, y); d.x1 = std::max(d.x1, x); d.y1 = std::max(d.y1, y);
    }
  }
  return d;
}

// A screen of pictures scaled from their size steps (the art of a real
// screen): a gradient backdrop, a round emblem, a turned badge, a label, a
// masked list and a half-clear veil over part of it.
class RenderPartsTest : public ::testing::Test {
 protected:
  RenderPartsTest() : h(540, 960) {
    canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    const auto backdrop = SvgSprite(
        "<defs><linearGradient id='g' x1='0' y1='0' x2='1' y2='1'><stop offset='0' stop-color='#20184a'/>"
        "<stop offset='1' stop-color='#e0a070'/></linearGradient></defs><rect width='300' height='500' fill='url(#g)'/>"
        "<path d='M0 400 L300 300 L300 500 L0 500 Z' fill='#2a6050'/>",
        300, 500, "backdrop");
    const auto emblem = SvgSprite(
        "<circle cx='50' cy='50' r='46' fill='#f0d070' stroke='#803010' stroke-width='6'/>"
        "<rect x='30' y='20' width='8' height='60' fill='#102040'/>",
        100, 100, "emblem");
    Image* back = Place(canvas, "Backdrop", 540, 960, 1080, 1920);
    back->SetSprite(backdrop);
    Place(canvas, "Emblem", 540, 1200, 430, 430)->SetSprite(emblem);
    Image* badge = Place(canvas, "Badge", 260, 600, 160, 160);
    badge->SetSprite(emblem);
    badge->GetTransform().SetLocalRotationZ(20);
    SceneObject* label = SceneObject::Create("Label", canvas);
    label->GetTransform().SetAnchors({0, 0}, {0, 0});
    label->GetTransform().SetAnchoredPosition({540, 1600});
    label->GetTransform().SetSizeDelta({800, 90});
    text = label->AddComponent<engine::Text>();
    text->SetFontSize(60);
    text->SetText("Gathered 12.5Wan");

    // A list clipped by its frame.
    SceneObject* frame = SceneObject::Create("Frame", canvas);
    frame->GetTransform().SetAnchors({0, 0}, {0, 0});
    frame->GetTransform().SetAnchoredPosition({780, 500});
    frame->GetTransform().SetSizeDelta({400, 500});
    frame->AddComponent<engine::RectMask>();
    list = SceneObject::Create("List", frame);
    list->GetTransform().SetSizeDelta({400, 1200});
    for (int i = 0; i < 6; ++i) {
      Image* row = Place(list, "Row", 200, 1100 - 200.0f * static_cast<float>(i), 380, 180);
      row->SetSprite(emblem);
      row->SetType(Image::Type::Simple);
    }
    Image* veil = Place(canvas, "Veil", 700, 700, 500, 300);
    veil->SetColor(Color{0.05f, 0.05f, 0.1f, 0.5f});
    group = veil->Owner()->AddComponent<engine::CanvasGroup>();
    h.StepFrames(2);
  }

  engine::PixelImage Picture(const std::string& file) {
    auto png = engine::PixelImage::Load(h.RenderPng(file));
    EXPECT_TRUE(png);
    return png ? *png : engine::PixelImage{};
  }

  SceneObject* Find(const char* path) { return h.Require(path); }

  tolve::test::Harness h;
  SceneObject* canvas = nullptr;
  SceneObject* list = nullptr;
  engine::Text* text = nullptr;
  engine::CanvasGroup* group = nullptr;
};

TEST_F(RenderPartsTest, EveryKindOfChangeDrawnInPartsLooksLikeAWholeRedraw) {
  engine::RenderSystem& r = *engine::RenderSystem::Current();
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"move", [&] { Find("Canvas/Emblem")->GetTransform().SetAnchoredPosition({563.4f, 1171.7f}); }},
      {"grow a little (a breath)", [&] { Find("Canvas/Emblem")->GetTransform().SetLocalScale({1.013f, 1.013f, 1}); }},
      {"turn", [&] { Find("Canvas/Badge")->GetTransform().SetLocalRotationZ(-33); }},
      {"new text", [&] { text->SetText("Gathered 12.6Wan"); }},
      {"colour", [&] { Find("Canvas/Badge")->GetComponent<Image>()->SetColor(Color{1, 0.5f, 0.5f, 0.8f}); }},
      {"hide", [&] { Find("Canvas/Badge")->SetActive(false); }},
      {"show again", [&] { Find("Canvas/Badge")->SetActive(true); }},
      {"scroll the masked list", [&] { list->GetTransform().SetAnchoredPosition({0, 137.5f}); }},
      {"group alpha", [&] { group->SetAlpha(0.3f); }},
      {"a new graphic", [&] { Place(canvas, "Spark", 300, 1500, 120, 60)->SetColor(Color{1, 1, 1, 0.7f}); }},
      {"a graphic gone", [&] { engine::Destroy(Find("Canvas/Spark")); }},
      {"several at once", [&] {
         Find("Canvas/Emblem")->GetTransform().SetAnchoredPosition({540, 1200});
         text->SetText("Gathered 12.7Wan");
         list->GetTransform().SetAnchoredPosition({0, 40});
       }},
      {"draw order", [&] { Find("Canvas/Badge")->SetAsLastSibling(); }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    c.apply();
    h.StepFrames(1);
    const double share = r.GetStats().lastDrawnShare;
    const engine::PixelImage parts = Picture("parts.png");
    r.Invalidate();
    const engine::PixelImage whole = Picture("whole.png");
    ASSERT_EQ(parts.argb.size(), whole.argb.size());
    const Difference d = Compare(parts, whole);
    EXPECT_EQ(d.pixels, 0) << "differ within " << d.x0 << "," << d.y0 << " - " << d.x1 << "," << d.y1
                           << " (from the top; " << share * 100 << " % of the screen drawn)";
  }
}

TEST_F(RenderPartsTest, ASmallChangeDrawsASmallPartAndLessThanAPixelNone) {
  engine::RenderSystem& r = *engine::RenderSystem::Current();
  const auto before = r.GetStats();
  text->SetText("Gathered 13Wan");
  h.StepFrames(1);
  auto after = r.GetStats();
  EXPECT_EQ(after.framesDrawn, before.framesDrawn + 1);
  EXPECT_LT(after.lastDrawnShare, 0.05);

  // A quarter of a screen pixel (half a canvas unit at half size): the
  // renderer would place it on the same pixels.
  engine::Transform& emblem = Find("Canvas/Emblem")->GetTransform();
  emblem.SetAnchoredPosition(emblem.AnchoredPosition() + engine::Vec2{0.5f, 0});
  h.StepFrames(1);
  EXPECT_EQ(r.GetStats().framesDrawn, after.framesDrawn);
  emblem.SetAnchoredPosition(emblem.AnchoredPosition() + engine::Vec2{2.0f, 0});
  h.StepFrames(1);
  EXPECT_EQ(r.GetStats().framesDrawn, after.framesDrawn + 1);
}

TEST_F(RenderPartsTest, WhatAnOpaqueGraphicHidesIsNotDrawn) {
  engine::RenderSystem& r = *engine::RenderSystem::Current();
  // An opaque panel over the lower half, and the emblem's breath under it.
  Image* panel = Place(canvas, "Panel", 540, 480, 1080, 960);
  panel->SetColor(Color::Rgb8(20, 30, 50));
  h.StepFrames(1);
  Find("Canvas/Badge")->GetTransform().SetLocalRotationZ(45);
  h.StepFrames(1);
  const auto hidden = r.GetStats();
  EXPECT_EQ(hidden.drawCalls, 1u) << "only the panel, not the backdrop and the badge under it";
  Find("Canvas/Emblem")->GetTransform().SetLocalScale({1.05f, 1.05f, 1});
  h.StepFrames(1);
  EXPECT_GT(r.GetStats().drawCalls, 1u) << "above the panel everything under the emblem is drawn";
}

}  // namespace
