// The small effects: short-lived splashes and flashes, the breathing of a
// figure, the pulse of a video button, and the tutorial panel's overlay.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TutorialOverlay.h"
#include "screens/effects/EffectComponents.h"
#include "screens/effects/HumanEffect.h"
#include "screens/effects/ShortLivedEffect.h"
#include "screens/effects/TutorialUI.h"
#include "screens/effects/VideoButtonDoScale.h"
#include "tests/support/Harness.h"

namespace tolve::test {
namespace {

using engine::SceneObject;
using namespace TOLVE;

// Runs the effect components against a bare canvas, without the game's screens, and checks how
// long they live, how they scale and what tweens they leave behind. SetUp registers the
// components, seeds the tweens and makes the canvas that the tests hang their objects on. Tests
// then move time on a frame at a time, at 60 frames a game second, and look at the objects between
// frames. Step keeps frames_ in line with the harness; the lifetime helper steps the harness
// itself and keeps its own count, so frames_ does not move there.
class EffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterEffectComponents();
    // The fixed seed makes the tweens' random numbers repeat from run to run, so a random wait
    // cannot change a result.
    engine::Tweens::SeedRandom(7);
    canvas_ = SceneObject::Create("Canvas");
    canvas_->AddComponent<engine::Canvas>();
  }
  // Game seconds since the harness started.
  double Now() const { return static_cast<double>(frames_) / 60.0; }
  void Step(int frames = 1) {
    h_.StepFrames(frames);
    frames_ += frames;
  }
  Harness h_;
  SceneObject* canvas_ = nullptr;
  int frames_ = 0;
};

// Effects are made one frame apart so that each needs its own clock: one timer shared by all would
// remove them together. The Refs turn false once their object is destroyed, which is how the end
// of a life is seen.
template <class Effect>
void ExpectEachLivesAFifthOfASecondFromItsFirstFrame(Harness& h, SceneObject* canvas) {
  // Five effects, one a frame, each with a child of its own.
  std::vector<engine::Ref<SceneObject>> effects, children;
  std::vector<int> made;
  int frame = 0;
  for (int i = 0; i < 5; ++i) {
    SceneObject* o = SceneObject::Create("Effect" + std::to_string(i), canvas);
    o->AddComponent<Effect>();
    children.emplace_back(SceneObject::Create("Glow", o));
    effects.emplace_back(o);
    made.push_back(frame);
    h.StepFrames(1);
    ++frame;
  }
  // Its first frame is the one after it was made; 0.2 s is 12 frames.
  std::vector<int> gone(5, -1);
  // Carries on from frame 5, so gone[i] is the index of the frame after which the effect was first
  // missed. An effect that died during the first five steps is noted at 5 and still fails the
  // lower bound below.
  for (; frame < 40; ++frame) {
    h.StepFrames(1);
    for (int i = 0; i < 5; ++i)
      if (gone[i] < 0 && !effects[i]) gone[i] = frame;
  }
  for (int i = 0; i < 5; ++i) {
    // The effect made at frame 2 has to go between frames 14 and 16. One that never goes keeps -1,
    // and the difference is then negative and fails here.
    EXPECT_GE(gone[i] - made[i], 12) << "effect " << i;
    EXPECT_LE(gone[i] - made[i], 14) << "effect " << i;
    EXPECT_FALSE(children[i]) << "with everything under it";
  }
  EXPECT_TRUE(std::is_sorted(gone.begin(), gone.end())) << "they go in the order they came";
  // A sorted list may hold equal values, so this strict check rules out all five going in the same
  // frame.
  EXPECT_LT(gone.front(), gone.back());
}

TEST_F(EffectsTest, AClickSplashAndALightFlashEachLiveAFifthOfASecond) {
  ExpectEachLivesAFifthOfASecondFromItsFirstFrame<ClickImage>(h_, canvas_);
  ExpectEachLivesAFifthOfASecondFromItsFirstFrame<LightImage>(h_, canvas_);
}

TEST_F(EffectsTest, TheShippedEffectTemplatesCarryTheirEffect) {
  for (const char* path : {"templates/effects/ClickEffect", "templates/effects/LightEffect"}) {
    auto effect = engine::Assets::LoadTemplate(path);
    ASSERT_NE(effect, nullptr) << path;
    engine::Ref<SceneObject> o(effect->Instantiate(canvas_));
    EXPECT_NE(o->GetComponent<ShortLivedEffect>(), nullptr) << path;
    // Twenty frames are a third of a second, well past the 0.2 s life.
    Step(20);
    EXPECT_FALSE(o) << path;
  }
}

TEST_F(EffectsTest, AFigureOfScaleTwoBreathesBetweenTwoAndTwoPointZeroTwo) {
  SceneObject* figure = SceneObject::Create("Figure", canvas_);
  figure->GetTransform().SetLocalScale({2, 2, 2});
  figure->AddComponent<HumanEffect>();
  // It waits at most 1.2 s before the first breath.
  int start = -1;
  // 90 frames are 1.5 s, which leaves room after the longest wait of 72 frames. The exact
  // comparison works because 2.0f is stored exactly and the scale is untouched until the breath
  // begins.
  for (int f = 0; f < 90 && start < 0; ++f) {
    Step();
    if (figure->GetTransform().LocalScale().x != 2.0f) start = frames_;
  }
  ASSERT_GE(start, 0) << "it started to breathe within 1.2 s";
  float low = 10, high = 0;
  std::vector<float> samples;
  // 150 frames hold two whole breaths of 72 frames, so both ends are seen wherever the sampling
  // starts.
  for (int f = 0; f < 150; ++f) {
    Step();
    const engine::Vec3 s = figure->GetTransform().LocalScale();
    EXPECT_FLOAT_EQ(s.x, s.y);
    low = std::min(low, s.x);
    high = std::max(high, s.x);
    samples.push_back(s.x);
  }
  EXPECT_GE(low, 2.0f - 1e-5f);
  EXPECT_LE(high, 2.02f + 1e-5f);
  // The wider tolerance allows for a frame that does not land exactly on the turning point.
  EXPECT_NEAR(high, 2.02f, 1e-3f);
  EXPECT_NEAR(low, 2.0f, 1e-3f);
  // 0.6 s up, 0.6 s down: 36 frames after the top it is back at the bottom.
  const auto top = std::max_element(samples.begin(), samples.begin() + 72) - samples.begin();
  // The top is searched in the first 72 samples, so top + 36 is at most 107 and stays inside the
  // 150 taken.
  EXPECT_NEAR(samples[static_cast<std::size_t>(top) + 36], 2.0f, 1e-3f);

  engine::Ref<SceneObject> handle(figure);
  engine::Destroy(figure);
  Step();
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0u) << "its tween died with it";
}

TEST_F(EffectsTest, AVideoButtonShownAgainPulsesFromTheScaleItHasThen) {
  SceneObject* button = SceneObject::Create("Video", canvas_);
  button->AddComponent<VideoButtonDoScale>();
  Step(15);  // a part of the way up
  button->SetActive(false);
  Step(3);  // hidden, its pulse is left to run
  // Read after the hidden frames and just before the button is shown again, as this is the scale
  // the new pulse must start from.
  const float mid = button->GetTransform().LocalScale().x;
  ASSERT_GT(mid, 1.0f);
  ASSERT_LT(mid, 1.1f);
  button->SetActive(true);
  // Two live tweens would both write the scale of the same button.
  EXPECT_EQ(engine::Tweens::ActiveCount(), 1u) << "the earlier pulse was killed";
  float low = 10, high = 0;
  for (int f = 0; f < 120; ++f) {
    Step();
    low = std::min(low, button->GetTransform().LocalScale().x);
    high = std::max(high, button->GetTransform().LocalScale().x);
  }
  EXPECT_NEAR(low, mid, 1e-3f) << "it goes back to where it was shown, not to 1";
  EXPECT_NEAR(high, 1.1f, 1e-3f);
}

TEST_F(EffectsTest, TheTutorialPanelTakesTheOverlayOfItsObject) {
  auto tutorial = engine::Template::Parse(R"({"name": "Tutorial", "components": [
      {"type": "TutorialOverlay"}, {"type": "TutorialUI", "properties": {"tutorialFinger": {"node": "Finger"}}}],
      "children": [{"name": "Finger"}]})", "test");
  SceneObject* o = tutorial->Instantiate(canvas_);
  auto* panel = o->GetComponent<TutorialUI>();
  ASSERT_NE(panel, nullptr);
  // The template text never names fadeImage, so the panel has to find the overlay on its own
  // object.
  EXPECT_EQ(panel->fadeImage.Get(), o->GetComponent<engine::TutorialOverlay>());
  EXPECT_EQ(panel->tutorialFinger.Get(), o->FindChild("Finger"));
  EXPECT_EQ(panel->highlight.Get(), nullptr);
  EXPECT_FLOAT_EQ(panel->destroyTime, 0.5f);
  EXPECT_FLOAT_EQ(panel->backgroundColor.a, 0.6f);
}

}  // namespace
}  // namespace tolve::test
