// Scenes by name: the asynchronous load reports rising progress, holds its
// activation, replaces the old scene and keeps the kept objects.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneLoader.h"
#include "tests/support/Harness.h"
#include "tests/support/TempAssets.h"

namespace {

using engine::SceneLoader;
using engine::SceneObject;

// The tests load the scenes "login" and "game" through SceneLoader and check by object name what
// an activation creates and tears down. A Marker adds its owner's name to gDestroyed on
// destruction, so that list records what was unloaded; it outlives a single test, and SetUp
// empties it. The fixture registers both scenes with their build functions, and the bar test
// registers its own versions over them before it loads anything. Time moves only when the harness
// steps it.
std::vector<std::string> gDestroyed;

class Marker : public engine::Component {
 protected:
  void OnDestroy() override { gDestroyed.push_back(Owner()->Name()); }
};

// The login screen's loading bar: it eases towards the load's progress
// (towards 1 from 0.9 on) and allows the activation once past 0.99.
class LoadingBar : public engine::Component {
 public:
  float shown = 0;

 protected:
  // StartTask runs the task up to its first wait, so the load of "game" is already requested when
  // this returns.
  void OnCreate() override { StartTask(Run()); }

 private:
  engine::Task Run() {
    auto load = SceneLoader::LoadAsync("game", false);
    while (!load->IsDone()) {
      if (shown < 1.0f) {
        // Progress stays at 0.9 while the activation is held. Easing towards 0.9 itself would
        // never reach 0.99, and the activation would never be allowed.
        float target = load->Progress() >= 0.9f ? 1.0f : load->Progress();
        // The clamp keeps a frame longer than a second from carrying the bar past its target.
        float step = std::clamp(engine::Time::DeltaTime() * 1.0f, 0.0f, 1.0f);
        shown += (target - shown) * step;
        if (shown >= 0.99f) load->SetAllowActivation(true);
      }
      co_await engine::NextFrame();
    }
  }
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gDestroyed.clear();
    // Five files for "game" split the 0.9 of loading progress into steps of 0.18.
    std::vector<engine::ScenePreload> preload;
    for (int i = 0; i < 5; ++i) {
      std::string path = "tables/t" + std::to_string(i);
      assets.Write(path + ".txt", "row");
      preload.push_back({engine::AssetKind::Text, path});
    }
    SceneLoader::Register("login", [] { SceneObject::Create("LoginRoot")->AddComponent<Marker>(); });
    SceneLoader::Register("game", [] { SceneObject::Create("GameRoot")->AddComponent<Marker>(); }, preload);
  }
  tolve::test::Harness harness;
  tolve::test::TempAssets assets{"scene"};
};

TEST_F(SceneTest, ProgressRisesOverFramesActivationWaitsAndTheOldSceneGoes) {
  ASSERT_TRUE(SceneLoader::Load("login"));
  EXPECT_EQ(engine::Runtime::Get().ActiveScene().Name(), "login");
  SceneObject* kept = SceneObject::Create("Services");
  // The kept object has a Marker too, so its destruction would also show in gDestroyed.
  kept->AddComponent<Marker>();
  engine::Runtime::Get().KeepAcrossLoads(kept);

  auto load = SceneLoader::LoadAsync("game", false);
  ASSERT_TRUE(load);
  EXPECT_FLOAT_EQ(load->Progress(), 0.0f);
  std::vector<float> seen;
  // Ten frames are twice what the five files need, so the second half shows the hold.
  for (int i = 0; i < 10; ++i) {
    harness.StepFrames(1);
    seen.push_back(load->Progress());
  }
  // One asset a frame: 0.18, 0.36, ... up to 0.9, then held there.
  for (std::size_t i = 1; i < 5; ++i) EXPECT_GT(seen[i], seen[i - 1]) << "frame " << i;
  EXPECT_FLOAT_EQ(seen[4], 0.9f);
  for (std::size_t i = 5; i < seen.size(); ++i) EXPECT_FLOAT_EQ(seen[i], 0.9f);
  EXPECT_FALSE(load->IsDone());
  EXPECT_NE(harness.Find("LoginRoot"), nullptr) << "held: the old scene is still there";
  EXPECT_EQ(harness.Find("GameRoot"), nullptr);

  load->SetAllowActivation(true);
  harness.StepFrames(1);
  EXPECT_TRUE(load->IsDone());
  EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
  EXPECT_EQ(SceneLoader::ActiveSceneName(), "game");
  EXPECT_EQ(engine::Runtime::Get().ActiveScene().Name(), "game");
  EXPECT_EQ(harness.Find("LoginRoot"), nullptr);
  EXPECT_NE(harness.Find("GameRoot"), nullptr);
  // The exact list also shows that LoginRoot was destroyed just once.
  EXPECT_EQ(gDestroyed, std::vector<std::string>{"LoginRoot"}) << "the old scene is unloaded, the kept object is not";
  EXPECT_EQ(harness.Find("Services"), kept);
}

TEST_F(SceneTest, TheLoginBarActivatesTheGameOnlyOnceItPassesNinetyNinePercent) {
  // Nothing to read: the game scene is loaded at once, yet the bar takes
  // about ln(100) = 4.6 s to pass 0.99.
  SceneLoader::Register("game", [] { SceneObject::Create("GameRoot"); });
  // Both registrations must come before the load below, because the bar asks for "game" as soon as
  // it is created.
  SceneLoader::Register("login", [] { SceneObject::Create("Login")->AddComponent<LoadingBar>(); });
  SceneLoader::Load("login");
  auto* bar = harness.Find("Login")->GetComponent<LoadingBar>();
  // At 60 frames a second the gap to 1 shrinks by a sixtieth each frame. After 264 frames it is
  // about 0.012, so the bar stands near 0.988, just short.
  harness.AdvanceSeconds(4.4);
  EXPECT_EQ(harness.Find("GameRoot"), nullptr);
  EXPECT_GT(bar->shown, 0.95f);
  // The activation in this stretch destroys the bar with its scene, so bar must not be read after
  // it.
  harness.AdvanceSeconds(0.5);
  EXPECT_NE(harness.Find("GameRoot"), nullptr);
  EXPECT_EQ(harness.Find("Login"), nullptr) << "the login scene and its screen are gone";
}

TEST_F(SceneTest, UnknownScenesAreRefused) {
  EXPECT_FALSE(SceneLoader::Load("nowhere"));
  EXPECT_EQ(SceneLoader::LoadAsync("nowhere"), nullptr);
  EXPECT_TRUE(SceneLoader::IsRegistered("game"));
}

}  // namespace
