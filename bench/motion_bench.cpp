// Building a 60-node panel from a template read once, and one frame of 500
// live tweens.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/assets/Template.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/HeadlessRunner.h"

namespace {

// A list panel: frame, title, close button, scroll view with its content and
// 27 rows of an image and a label each; 60 nodes in all.
std::string PanelJson() {
  std::string rows;
  for (int i = 0; i < 27; ++i) {
    // JSON allows no comma after the last element, so the comma goes in front of every row but the
    // first.
    if (i) rows += ",";
    // The raw string is closed and reopened around each number: for i = 3 the node is named Row3
    // and its label reads "Row 3". The last piece closes the label and then the row, so a bracket
    // changed in one piece must be matched in the other.
    rows += R"({"name": "Row)" + std::to_string(i) + R"(", "rect": {"size": [960, 120]},
      "components": [{"type": "Image", "properties": {"color": "#2A2450E0"}}],
      "children": [{"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-40, 0]},
        "components": [{"type": "Text", "properties": {"text": "Row )" + std::to_string(i) +
            R"(", "fontSize": 36, "alignment": "MiddleLeft"}}]}]})";
  }
  // The rows are spliced into the children of Content. Panel, Title, Close, X, Scroll and Content
  // make 6 nodes, and 27 rows with a label each make 54, which gives the 60 that
  // BM_TemplateBuildPanel checks.
  return R"({"name": "Panel", "rect": {"size": [1000, 1600]},
    "components": [{"type": "Image", "properties": {"color": "#181430F0"}},
                   {"type": "Animator", "properties": {"entry": "open", "states": [
                      {"name": "open", "duration": 0.25, "scaleFrom": [0.8, 0.8, 1], "alphaFrom": 0},
                      {"name": "close", "duration": 0.2, "scaleTo": [0.8, 0.8, 1], "alphaTo": 0}]}}],
    "children": [
      {"name": "Title", "rect": {"pos": [0, 720], "size": [800, 100]},
       "components": [{"type": "Text", "properties": {"text": "Companions", "fontSize": 56, "bold": true}}]},
      {"name": "Close", "rect": {"pos": [440, 720], "size": [100, 100]},
       "components": [{"type": "Image"}, {"type": "Button", "properties": {"target": {"node": "", "component": "Image"}}}],
       "children": [{"name": "X", "components": [{"type": "Text", "properties": {"text": "X"}}]}]},
      {"name": "Scroll", "rect": {"size": [960, 1400]},
       "components": [{"type": "ScrollView", "properties": {"content": {"node": "Content"}}}],
       "children": [{"name": "Content", "components": [
          {"type": "VerticalLayout", "properties": {"spacing": 12}},
          {"type": "ContentSizeFitter", "properties": {"fitHeight": true}}],
          "children": [)" + rows + "]}]}]}";
}

void BM_TemplateParse(benchmark::State& state) {
  // The text is put together once, outside the loop, so joining the strings does not count as
  // parsing.
  const std::string json = PanelJson();
  for (auto _ : state) benchmark::DoNotOptimize(engine::Template::Parse(json, "bench/Panel.json"));
}
BENCHMARK(BM_TemplateParse)->Unit(benchmark::kMicrosecond);

void BM_TemplateBuildPanel(benchmark::State& state) {
  engine::HeadlessRunner runner;
  auto panel = engine::Template::Parse(PanelJson(), "bench/Panel.json");
  // Guards the figure against an edit of PanelJson: with another node count the benchmark reports
  // an error and its loop does not run, instead of giving a time for a different panel.
  if (panel->NodeCount() != 60) state.SkipWithError("the panel should have 60 nodes");
  for (auto _ : state) {
    engine::SceneObject* root = panel->Instantiate();
    // Only Instantiate is timed. The clock stops while the panel is taken down, and the flush is
    // called by hand because no frame runs inside this loop; without the teardown each pass would
    // add 60 more nodes to the scene.
    state.PauseTiming();
    engine::Destroy(root);
    engine::Runtime::Get().FlushDestroyed();
    state.ResumeTiming();
  }
  // Counts nodes rather than panels, so the reported rate is nodes built per second.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(panel->NodeCount()));
}
BENCHMARK(BM_TemplateBuildPanel)->Unit(benchmark::kMicrosecond);

void BM_TweensFrame(benchmark::State& state) {
  engine::HeadlessRunner runner;
  const int count = static_cast<int>(state.range(0));
  engine::SceneObject* root = engine::SceneObject::Create("root");
  // Shared by all the Float tweens below, which read and write it through references, so it has to
  // outlive the frames that run them.
  float value = 0;
  for (int i = 0; i < count; ++i) {
    engine::Transform& t = engine::SceneObject::Create("o" + std::to_string(i), root)->GetTransform();
    // Deals the five kinds out in turn: 500 objects get 100 tweens of each. Every kind loops
    // without end (-1), so none finishes during the run and the load stays the same from the first
    // frame to the last.
    switch (i % 5) {
      case 0: engine::Tweens::MoveY(t, 500, 2.0f).SetLoops(-1, engine::LoopType::Yoyo); break;
      case 1: engine::Tweens::Scale(t, 1.1f, 0.6f).SetLoops(-1, engine::LoopType::Yoyo); break;
      case 2: engine::Tweens::RotateZ(t, 360, 3.0f).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Incremental); break;
      case 3: engine::Tweens::ShakeRotation(t, 1.0f, 20, 10, 90, true).SetLoops(-1, engine::LoopType::Yoyo); break;
      case 4:
        // This kind works through a getter and a setter and names no object by itself, so
        // SetTarget ties it to the transform.
        engine::Tweens::Float([&value] { return value; }, [&value](float v) { value = v; }, 1, 1.0f)
            .SetTarget(t)
            .SetLoops(-1, engine::LoopType::Yoyo);
        break;
    }
  }
  // Two frames run before the clock starts, so the tweens' first steps are not part of the
  // measurement.
  runner.StepFrames(2);
  // One live tween per object is expected, 500 for the registered argument. A tween that was
  // dropped or ended early would make the frame look cheaper than it is, so the run is reported as
  // an error.
  if (engine::Tweens::ActiveCount() != static_cast<std::size_t>(count)) state.SkipWithError("tweens missing");
  // Frames shorter than the fixed step: the frame is the tweens' pass and
  // the runtime's own bookkeeping.
  for (auto _ : state) runner.Frame(0.001);
  // Counts each tween in each frame as one item, so the rate is tween updates per second.
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweensFrame)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
