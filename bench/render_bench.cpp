// One frame of a screen of 300 UI nodes (150 images, 150 texts) drawn by the
// headless software renderer at 1080x1920: a frame in which one image moved
// (everything is drawn again from cached textures), and a frame in which
// nothing changed (nothing is drawn).

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystems.h"

namespace {

using engine::SceneObject;

// Rows of an image with a text on it, like list rows and counters.
engine::Image* BuildScreen() {
  SceneObject* canvas = SceneObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::Image* first = nullptr;
  for (int i = 0; i < 150; ++i) {
    SceneObject* row = SceneObject::Create("Row" + std::to_string(i), canvas);
    row->GetTransform().SetAnchors({0, 0}, {0, 0});
    row->GetTransform().SetPivot({0, 0});
    row->GetTransform().SetAnchoredPosition({static_cast<float>(20 + (i % 3) * 350), static_cast<float>(20 + (i / 3) * 37)});
    row->GetTransform().SetSizeDelta({330, 34});
    auto* image = row->AddComponent<engine::Image>();
    image->SetColor(engine::Color::Rgb8(40 + i % 100, 60, 90, 230));
    if (!first) first = image;
    SceneObject* label = SceneObject::Create("Text", row);
    label->GetTransform().StretchToParent();
    auto* text = label->AddComponent<engine::Text>();
    text->SetFontSize(26);
    text->SetText("Spirit vein " + std::to_string(i) + ": " + std::to_string(i * 1234) + " / s");
  }
  return first;
}

void BM_RenderFrameChanged(benchmark::State& state) {
  engine::HeadlessRunner runner(1080, 1920);
  engine::InstallUiSystems();
  engine::Image* moving = BuildScreen();
  runner.StepFrames(2);
  const auto before = engine::RenderSystem::Current()->GetStats();
  float x = 20;
  for (auto _ : state) {
    x = x == 20 ? 21 : 20;
    moving->GetTransform().SetAnchoredPosition({x, 20});
    runner.Frame(0.001);
  }
  const auto after = engine::RenderSystem::Current()->GetStats();
  state.counters["drawn"] = static_cast<double>(after.framesDrawn - before.framesDrawn) / static_cast<double>(state.iterations());
  state.counters["drawCalls"] = static_cast<double>(after.drawCalls);
}
BENCHMARK(BM_RenderFrameChanged)->Unit(benchmark::kMillisecond);

void BM_RenderFrameUnchanged(benchmark::State& state) {
  engine::HeadlessRunner runner(1080, 1920);
  engine::InstallUiSystems();
  BuildScreen();
  runner.StepFrames(2);
  const auto before = engine::RenderSystem::Current()->GetStats();
  for (auto _ : state) runner.Frame(0.001);
  const auto after = engine::RenderSystem::Current()->GetStats();
  state.counters["drawn"] = static_cast<double>(after.framesDrawn - before.framesDrawn) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RenderFrameUnchanged)->Unit(benchmark::kMillisecond);

// One label's text changes each frame: one rasterisation plus a full draw.
void BM_RenderFrameOneTextChanged(benchmark::State& state) {
  engine::HeadlessRunner runner(1080, 1920);
  engine::InstallUiSystems();
  BuildScreen();
  auto* text = SceneObject::FindByPath("Canvas/Row7/Text")->GetComponent<engine::Text>();
  runner.StepFrames(2);
  int n = 0;
  for (auto _ : state) {
    text->SetText("Spirit vein 7: " + std::to_string(++n) + " / s");
    runner.Frame(0.001);
  }
}
BENCHMARK(BM_RenderFrameOneTextChanged)->Unit(benchmark::kMillisecond);

}  // namespace
