// Images: the fill amount is held within 0..1 (NaN-safe), the alpha
// multiplier cross-fades over time, native size comes from the sprite.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/support/Harness.h"

namespace {

using engine::Image;
using engine::SceneObject;

class ImageTest : public ::testing::Test {
 protected:
  // The harness is a member and so is constructed before this body runs, which then creates
  // objects in its scene. The image sits under a canvas.
  ImageTest() {
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    image = SceneObject::Create("Bar", canvas)->AddComponent<Image>();
  }
  tolve::test::Harness h;
  Image* image;
};

TEST_F(ImageTest, FillAmountIsHeldWithinZeroAndOne) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float in, out;
  } cases[] = {{0.41666666f, 0.41666666f}, {0, 0}, {1, 1}, {-0.5f, 0}, {1.5f, 1},
               {inf, 1}, {-inf, 0}, {std::nanf(""), 0}, {std::numeric_limits<float>::quiet_NaN(), 0}};
  // NaN compares false with both limits, so a plain clamp would let it through; it has to come out
  // as 0.
  for (const Case& c : cases) {
    // Starts each row from 0.5, which no row expects, so a call that ignored its input would be
    // noticed.
    image->SetFillAmount(0.5f);
    image->SetFillAmount(c.in);
    EXPECT_EQ(image->FillAmount(), c.out) << c.in;
  }
}

TEST_F(ImageTest, CrossFadeMovesTheAlphaMultiplierOverTime) {
  image->SetAlphaMultiplier(1);
  image->CrossFadeAlpha(0, 0.5f);
  h.StepFrames(1);  // the fade runs from the image's first update on
  // Read after the first step, when the fade may already have begun, so the halfway value is
  // measured from here and not from 1.
  const float start = image->AlphaMultiplier();
  h.AdvanceSeconds(0.25);
  // Half of the 0.5 seconds has passed; the tolerance allows for time moving in whole frames.
  EXPECT_NEAR(image->AlphaMultiplier(), 0.5f * start, 0.06f);
  // Brings the total to at least 0.55 seconds, past the end of the fade, so the value must be
  // exactly 0.
  h.AdvanceSeconds(0.3);
  EXPECT_EQ(image->AlphaMultiplier(), 0);
  EXPECT_EQ(image->Alpha(), 1);  // the colour's own alpha is untouched

  image->CrossFadeAlpha(0.8f, 0);  // no duration: at once
  EXPECT_FLOAT_EQ(image->AlphaMultiplier(), 0.8f);
}

TEST_F(ImageTest, NativeSizeComesFromTheSprite) {
  image->SetNativeSize();  // no sprite: unchanged
  // 100 by 100 is the size a new object has by default.
  EXPECT_EQ(image->GetTransform().Size(), (engine::Vec2{100, 100}));
  const std::string svg =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32" viewBox="0 0 64 32">)"
      R"(<rect width="64" height="32" fill="#ff0000"/></svg>)";
  auto sprite = engine::Sprite::FromBytes(std::vector<unsigned char>(svg.begin(), svg.end()), true, "bar");
  ASSERT_TRUE(sprite);
  EXPECT_TRUE(sprite->IsVector());
  image->SetSprite(sprite);
  image->SetNativeSize();
  EXPECT_EQ(image->GetTransform().Size(), (engine::Vec2{64, 32}));

  // Bytes that cannot be decoded and a file that does not exist both give a null pointer, not an
  // exception.
  EXPECT_EQ(engine::Sprite::FromBytes({'n', 'o', 'p', 'e'}, false, "broken"), nullptr);
  EXPECT_EQ(engine::Sprite::FromFile("/nonexistent/sprite.png"), nullptr);
}

}  // namespace
