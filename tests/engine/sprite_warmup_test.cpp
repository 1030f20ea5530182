// Pictures made ahead of their first draw: a vector sprite that states its
// size is not rasterised when it loads, and the warm-up reads the templates
// of the first screens and makes their sprites at the sizes their nodes draw
// them.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/SpriteWarmup.h"
#include "engine/base/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "tests/support/Harness.h"
#include "tests/support/TempAssets.h"
#include "tests/support/TestSprites.h"

namespace {

using engine::Assets;
using engine::Sprite;
using namespace std::chrono_literals;

std::string Svg(const std::string& width, const std::string& height) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" stroke-width=\"3\" width=\"" + width + "\" height=\"" + height +
         "\" viewBox=\"0 0 40 20\"><rect width=\"40\" height=\"20\" fill=\"#c04020\"/></svg>";
}

std::shared_ptr<Sprite> FromText(const std::string& text) { return tolve::test::SpriteFromSvg(text, "test"); }

TEST(SpriteSize, APlainSizeIsReadFromTheFileAndAnyOtherFromTheRasteriser) {
  tolve::test::Harness harness;
  struct Case {
    const char* what;
    std::string svg;
    engine::Vec2 native;
    bool rasterisedAtLoad;
  };
  const Case cases[] = {
      {"whole pixels", Svg("40", "20"), {40, 20}, false},
      {"pixels with px", Svg("40px", "20px"), {40, 20}, false},
      {"single quotes", "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'><rect width='40' height='20'/></svg>",
       {40, 20}, false},
      {"fractions", Svg("40.5", "20"), {41, 20}, true},
      {"points", Svg("30pt", "15pt"), {40, 20}, true},
      {"view box only",
       "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 40 20\"><rect width=\"40\" height=\"20\"/></svg>",
       {40, 20}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto sprite = FromText(c.svg);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->NativeSize(), c.native);
    EXPECT_EQ(sprite->IsPrepared(1.0f), c.rasterisedAtLoad);
    sprite->Prepare(1.0f);
    EXPECT_TRUE(sprite->IsPrepared(1.0f));
    EXPECT_FALSE(sprite->IsPrepared(0.5f)) << "each size step is made on its own";
    sprite->Prepare(0.5f);
    EXPECT_TRUE(sprite->IsPrepared(0.5f));
  }
  EXPECT_EQ(FromText("<html>no picture</html>"), nullptr);
}

class SpriteWarmupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Drawn at twice its size by one node and at its own size by another.
    assets.Write("sprites/panel/frame.svg", Svg("40", "20"));
    // Named by no template given: a later screen's picture.
    assets.Write("sprites/icons/coin.svg", Svg("40", "20"));
    assets.Write("templates/popups/Shop.json", R"({"name": "Shop", "children": [
      {"name": "Big", "rect": {"size": [80, 40]},
       "components": [{"type": "Image", "properties": {"sprite": {"sprite": "sprites/panel/frame"}}}]},
      {"name": "Small", "rect": {"size": [40, 10]}, "children": [
        {"name": "Inner", "rect": {"size": [40, 20], "scale": [2, 2, 1]},
         "components": [{"type": "Image", "properties": {"sprite": {"sprite": "sprites/panel/frame"}}}]}]},
      {"name": "Stretched", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
       "components": [{"type": "Image", "properties": {"sprite": {"sprite": "sprites/panel/backdrop"}}}]}]})");
    assets.Write("sprites/panel/backdrop.svg", Svg("40", "20"));
    assets.Write("templates/rows/Broken.json", R"({"name": )");
    assets.Write("templates/popups/Later.json", R"({"name": "Later", "rect": {"size": [40, 20]},
      "components": [{"type": "Image", "properties": {"sprite": {"sprite": "sprites/icons/coin"}}}]})");
  }
  tolve::test::Harness harness;
  tolve::test::TempAssets assets{"warmup"};
};

TEST_F(SpriteWarmupTest, TheGivenScreensSpritesBecomeTexturesAtTheSizesTheirNodesDrawThem) {
  std::vector<std::string> warnings;
  const int listener = engine::Log::AddListener([&warnings](const engine::LogLine& line) {
    if (line.level == engine::LogLevel::Warning) warnings.push_back(line.text);
  });
  engine::SpriteWarmup warmup(0.5f, {"templates/popups/Shop", "templates/rows/Broken", "templates/popups/Gone"});
  EXPECT_FALSE(warmup.Done());
  while (!warmup.Run(10s)) {
  }
  engine::Log::RemoveListener(listener);
  EXPECT_TRUE(warmup.Done());
  EXPECT_EQ(warmup.JobsDone(), warmup.JobsKnown());
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("Broken"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find("Gone"), std::string::npos) << warnings[1];

  // The named sprites are loaded: asking again reads no file.
  const auto reads = Assets::FileReads();
  auto frame = Assets::LoadSprite("sprites/panel/frame");
  auto backdrop = Assets::LoadSprite("sprites/panel/backdrop");
  EXPECT_EQ(Assets::FileReads(), reads);
  ASSERT_TRUE(frame && backdrop);
  // The renderer holds their textures; their pixels are gone.
  const engine::RenderSystem& renderer = *engine::RenderSystem::Current();
  // Twice the native size (both nodes, one by its scale) at half the canvas.
  EXPECT_TRUE(renderer.HasSpriteTexture(*frame, {40, 20}));
  EXPECT_FALSE(renderer.HasSpriteTexture(*frame, {20, 10}));
  EXPECT_FALSE(frame->IsPrepared(1.0f));
  // Its own size at half the canvas: the stretched node's size is unknown.
  EXPECT_TRUE(renderer.HasSpriteTexture(*backdrop, {20, 10}));

  // A sprite only a later screen names is not even read.
  Assets::LoadSprite("sprites/icons/coin");
  EXPECT_EQ(Assets::FileReads(), reads + 1);
}

TEST_F(SpriteWarmupTest, WithoutARendererThePixelsAreMadeAndKept) {
  engine::Runtime::Get().RemoveSystem(engine::RenderSystem::Current());
  ASSERT_EQ(engine::RenderSystem::Current(), nullptr);
  engine::SpriteWarmup warmup(1.0f, {"templates/popups/Later"});
  while (!warmup.Run(10s)) {
  }
  auto coin = Assets::LoadSprite("sprites/icons/coin");
  ASSERT_TRUE(coin);
  EXPECT_TRUE(coin->IsPrepared(1.0f));
}

TEST_F(SpriteWarmupTest, ANoTimeBudgetStillDoesOneJobPerCall) {
  engine::SpriteWarmup warmup(1.0f, {"templates/popups/Shop", "templates/popups/Later"});
  std::size_t calls = 0;
  while (!warmup.Run(0us)) {
    ++calls;
    EXPECT_EQ(warmup.JobsDone(), calls);
    ASSERT_LT(calls, 100u);
  }
  // Two templates and the four sprites they name.
  EXPECT_EQ(warmup.JobsDone(), 6u);
  EXPECT_TRUE(warmup.Run(0us)) << "nothing left to do";
  EXPECT_EQ(warmup.JobsDone(), 6u);
}

}  // namespace
