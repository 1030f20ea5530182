// Rotated images on the software renderer (headless, and the desktop
// fallback): a large turned picture that reaches past the screen edges must
// still cover everything it covers, not only one of its two triangles.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/support/Harness.h"
#include "tests/support/TestSprites.h"

namespace {

using engine::Color;
using engine::Image;
using engine::SceneObject;

// Left half red, right half blue: any misplaced triangle shows the wrong one.
engine::SpritePtr HalvesSvg() {
  std::string svg =
      "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64' viewBox='0 0 64 64'>"
      "<rect width='32' height='64' fill='#DC2828'/><rect x='32' width='32' height='64' fill='#2850DC'/></svg>";
  return tolve::test::SpriteFromSvg(svg, "halves");
}

struct Case {
  const char* name;
  bool textured;
  float degrees;
  float scale;  // of a 3000x3000 square centred on the canvas
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class RotatedImageTest : public ::testing::TestWithParam<Case> {};

TEST_P(RotatedImageTest, CoversTheWholeScreenItIsLargerThan) {
  tolve::test::Harness h(540, 960);
  engine::RenderSystem::Install().SetBackgroundColor(Color::Black());
  SceneObject* canvas = SceneObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  SceneObject* o = SceneObject::Create("Turned", canvas);
  o->GetTransform().SetSizeDelta({3000, 3000});
  o->GetTransform().SetLocalRotationZ(GetParam().degrees);
  o->GetTransform().SetLocalScale({GetParam().scale, GetParam().scale, 1});
  auto* image = o->AddComponent<Image>();
  if (GetParam().textured) {
    image->SetSprite(HalvesSvg());
  } else {
    image->SetColor(Color::Rgb8(40, 200, 80));
  }
  h.StepFrames(2);
  h.RenderPng(std::string("render-rotated-") + GetParam().name + ".png");
  // A 3000-unit square turned any way still covers the 1080x1920 canvas, and
  // each screen point shows the half of the picture that lies under it.
  const engine::Transform& t = o->GetTransform();
  for (int y = 5; y < 960; y += 19) {
    for (int x = 5; x < 540; x += 23) {
      engine::Vec2 local = t.WorldToLocal({x + 0.5f, y + 0.5f});  // PixelAt counts y from the bottom
      if (std::fabs(local.x) < 8) continue;  // the seam between the halves
      Color c = h.PixelAt(x, y);
      if (!GetParam().textured) {
        ASSERT_NEAR(c.g, 200 / 255.0f, 0.02f) << "pixel " << x << "," << y;
      } else if (local.x < 0) {
        ASSERT_GT(c.r, 0.7f) << "red half expected at pixel " << x << "," << y;
      } else {
        ASSERT_GT(c.b, 0.7f) << "blue half expected at pixel " << x << "," << y;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Rotations, RotatedImageTest,
                         ::testing::Values(Case{"sprite30", true, 30, 1}, Case{"sprite135", true, 135, 1},
                                           Case{"spriteMirrored", true, 20, -1}, Case{"colour45", false, 45, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
