// One frame of the loop, and one fixed step, with 1,000 active objects that
// each have an update and a fixed step.

#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/platform/HeadlessRunner.h"

namespace {

struct Spinner : engine::Component {
  float angle = 0;
  int fixedSteps = 0;
  void OnUpdate(float dt) override { angle += dt; }
  void OnFixedStep() override { ++fixedSteps; }
};

void BuildObjects(int count) {
  engine::SceneObject* root = engine::SceneObject::Create("root");
  for (int i = 0; i < count; ++i) {
    engine::SceneObject::Create("o" + std::to_string(i), root)->AddComponent<Spinner>();
  }
}

void BM_FrameWithUpdates(benchmark::State& state) {
  engine::HeadlessRunner runner;
  BuildObjects(static_cast<int>(state.range(0)));
  runner.StepFrames(2);
  // A frame shorter than the fixed step: updates only, no fixed step.
  for (auto _ : state) runner.Frame(0.001);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithUpdates)->Arg(1000);

void BM_FixedStep(benchmark::State& state) {
  engine::HeadlessRunner runner;
  BuildObjects(static_cast<int>(state.range(0)));
  runner.StepFrames(2);
  // Frames of exactly one fixed step: updates plus one fixed step each.
  for (auto _ : state) runner.StepFixedSteps(1);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FixedStep)->Arg(1000);

}  // namespace
