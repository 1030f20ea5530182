// What the renderer keeps: a vector picture's pixels go once its texture is
// made; the textures of what is no longer on screen (a closed panel) are
// let go beyond a budget of four screens, oldest use first, while those on
// screen stay whatever the budget; and a picture let go is made again, the
// same, when it shows again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"
#include "tests/support/TestSprites.h"

namespace {

using engine::Color;
using engine::SceneObject;

constexpr int kSide = 200;  // the screen, and each picture drawn over all of it

// A picture of one colour with a dark corner at its top left, drawn at its
// own size.
engine::SpritePtr Picture(int shade, int width = kSide) {
  const std::string fill = "rgb(" + std::to_string(shade) + ",80,120)";
  const std::string w = std::to_string(width);
  const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"200\">"
                          "<rect width=\"" + w + "\" height=\"200\" fill=\"" + fill + "\"/>"
                          "<rect width=\"50\" height=\"50\" fill=\"#000\"/></svg>";
  return tolve::test::SpriteFromSvg(svg, "shade" + std::to_string(shade));
}

class RenderMemoryTest : public ::testing::Test {
 protected:
  RenderMemoryTest() : h(kSide, kSide) {
    canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>()->SetReferenceSize({kSide, kSide});
    h.StepFrames(1);
  }

  // Over the whole screen, its left half or its right fifth.
  enum class Where { Whole, Left, Right };
  engine::Image* Show(const engine::SpritePtr& sprite, const char* name, Where where = Where::Whole,
                      SceneObject* parent = nullptr) {
    SceneObject* o = SceneObject::Create(name, parent ? parent : canvas);
    engine::Transform& t = o->GetTransform();
    t.StretchToParent();
    if (where == Where::Left) t.SetAnchorMax({0.5f, 1});
    if (where == Where::Right) t.SetAnchorMin({0.8f, 0});
    auto* image = o->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    h.StepFrames(1);
    return image;
  }
  bool Held(const engine::SpritePtr& s) const {
    return engine::RenderSystem::Current()->HasSpriteTexture(*s, s->NativeSize());
  }
  std::uint64_t TextureBytes() const { return engine::RenderSystem::Current()->GetStats().textureBytes; }

  tolve::test::Harness h;
  SceneObject* canvas = nullptr;
};

TEST_F(RenderMemoryTest, AVectorPicturesPixelsGoOnceItsTextureIsMade) {
  const auto sprite = Picture(200);
  sprite->Prepare(1.0f);
  ASSERT_TRUE(sprite->IsPrepared(1.0f));
  Show(sprite, "Shown");
  EXPECT_TRUE(Held(sprite));
  EXPECT_FALSE(sprite->IsPrepared(1.0f)) << "the texture holds them now";
}

TEST_F(RenderMemoryTest, ClosedPanelsTexturesGoBeyondTheBudgetOldestFirstAndShownOnesStay) {
  const std::uint64_t screen = 4ull * kSide * kSide;
  const std::uint64_t budget = 4 * screen;  // eight half-screen panels
  // On screen all along beside the panels, and never drawn again while they
  // come and go.
  const auto keeper = Picture(10, kSide / 5);
  Show(keeper, "Keeper", Where::Right);
  // Ten panels, each open for a moment and closed again (in a layer of
  // their own, so that their coming and going does not touch the keeper).
  SceneObject* layer = SceneObject::Create("Panels", canvas);
  layer->GetTransform().StretchToParent();
  std::vector<engine::SpritePtr> panels;
  for (int i = 0; i < 10; ++i) {
    panels.push_back(Picture(20 + 20 * i, kSide / 2));
    engine::Image* panel = Show(panels.back(), "Panel", Where::Left, layer);
    engine::Destroy(panel->Owner());
    h.StepFrames(1);
    EXPECT_LE(TextureBytes(), budget + screen) << "after panel " << i;
  }
  EXPECT_TRUE(Held(keeper)) << "what is on screen is never let go";
  EXPECT_FALSE(Held(panels.front())) << "the oldest closed panel's texture went";
  EXPECT_TRUE(Held(panels.back())) << "the last closed panel's texture is kept for its next opening";

  // Opened again, the first panel's picture is made again from its source.
  Show(panels.front(), "Again", Where::Left, layer);
  EXPECT_TRUE(Held(panels.front()));
  EXPECT_NEAR(h.PixelAt(80, 50).r, 20 / 255.0f, 1.5f / 255);
  EXPECT_EQ(h.PixelAt(20, 180), Color::Black()) << "the dark corner, top left";
  EXPECT_NEAR(h.PixelAt(190, 20).r, 10 / 255.0f, 1.5f / 255) << "the keeper beside it";
}

TEST_F(RenderMemoryTest, ALabelsPictureLetGoIsMadeAgainTheSame) {
  Show(Picture(10), "Backdrop");
  SceneObject* o = SceneObject::Create("Label", canvas);
  o->GetTransform().StretchToParent();
  auto* label = o->AddComponent<engine::Text>();
  label->SetFontSize(40);
  label->SetText("Jade");
  h.StepFrames(1);
  const auto first = engine::PixelImage::Load(h.RenderPng("label-first.png"));
  const auto renders = engine::Text::TotalRenderCount();
  // Hidden, its picture is spare; enough closed panels push every spare
  // texture out.
  o->SetActive(false);
  for (int i = 0; i < 8; ++i) {
    engine::Image* panel = Show(Picture(30 + 20 * i), "Panel");
    engine::Destroy(panel->Owner());
    h.StepFrames(1);
  }
  o->SetActive(true);
  h.StepFrames(1);
  const auto again = engine::PixelImage::Load(h.RenderPng("label-again.png"));
  ASSERT_TRUE(first && again);
  EXPECT_EQ(first->argb, again->argb);
  EXPECT_EQ(engine::Text::TotalRenderCount(), renders) << "its text did not change";
}

}  // namespace
