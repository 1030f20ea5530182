/*
 * Walks the active object trees in draw order and hashes them in that same order. WalkUi starts
 * each root with a fresh UiNodeState, and Visit passes it down by value, so what a canvas group,
 * canvas or mask changes reaches its descendants but not its siblings. UiSignature takes the same
 * roots and skips the same inactive or dying objects, without building any state.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Graphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"

namespace engine {
namespace {

RectF Intersect(RectF a, RectF b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  // Rects that don't overlap give zero size, not a negative one: x spans 0 to 10 and 20 to 30 give
  // x0 = 20, x1 = 10 and width 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void Visit(SceneObject& o, UiNodeState state, const std::function<void(SceneObject&, const UiNodeState&)>& visit) {
  if (!o.ActiveInHierarchy() || o.IsBeingDestroyed()) return;
  bool masks = false;
  for (const auto& c : o.Components()) {
    Component* comp = c.get();
    if (!comp->IsVisible()) continue;
    if (auto* g = dynamic_cast<CanvasGroup*>(comp)) {
      state.alpha *= g->Alpha();
      state.interactable = state.interactable && g->Interactable();
      state.blocksRaycasts = state.blocksRaycasts && g->BlocksRaycasts();
    } else if (auto* canvas = dynamic_cast<Canvas*>(comp)) {
      state.canvas = canvas;
      state.canvasScale = canvas->ScaleFactor();
    } else if (dynamic_cast<RectMask*>(comp)) {
      masks = true;
    }
  }
  visit(o, state);
  if (o.ChildCount() == 0) return;
  if (masks) {
    // Narrowing after the visit keeps the mask off its own object. The first mask takes its bounds
    // unintersected, as clip holds nothing usable until clipped is set.
    RectF bounds = o.GetTransform().WorldBounds();
    state.clip = state.clipped ? Intersect(state.clip, bounds) : bounds;
    state.clipped = true;
  }
  for (std::size_t i = 0; i < o.ChildCount(); ++i) Visit(*o.Child(i), state, visit);
}

inline std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
  // Shifting h in makes the order of the values count, so two siblings that swap places normally
  // give another signature.
  h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h;
}

std::uint64_t Hash(const SceneObject& o, std::uint64_t h) {
  if (!o.ActiveInHierarchy() || o.IsBeingDestroyed()) return h;
  h = Mix(h, reinterpret_cast<std::uintptr_t>(&o));
  h = Mix(h, o.GetTransform().Version());
  for (std::size_t i = 0; i < o.ChildCount(); ++i) h = Hash(*o.Child(i), h);
  return Mix(h, 0x51);  // end of children: keeps nesting apart from order
}

}  // namespace

std::vector<SceneObject*> UiRootsInDrawOrder() {
  Runtime& rt = Runtime::Get();
  std::vector<std::pair<int, SceneObject*>> roots;
  for (Scene* scene : {&rt.ActiveScene(), &rt.KeptScene()}) {
    for (std::size_t i = 0; i < scene->RootCount(); ++i) {
      SceneObject* root = scene->Root(i);
      if (!root->ActiveInHierarchy() || root->IsBeingDestroyed()) continue;
      const Canvas* canvas = root->GetComponent<Canvas>();
      // A canvas that isn't visible sorts as 0, like a root without one.
      roots.emplace_back(canvas && canvas->IsVisible() ? canvas->SortOrder() : 0, root);
    }
  }
  std::stable_sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<SceneObject*> out;
  out.reserve(roots.size());
  for (auto& r : roots) out.push_back(r.second);
  return out;
}

void WalkUi(const std::function<void(SceneObject&, const UiNodeState&)>& visit) {
  for (SceneObject* root : UiRootsInDrawOrder()) {
    UiNodeState state;
    state.root = root;
    Visit(*root, state, visit);
  }
}

std::uint64_t UiSignature() {
  std::uint64_t h = Mix(0, Graphic::VisualEpoch());
  h = Mix(h, Screen::Version());
  for (SceneObject* root : UiRootsInDrawOrder()) h = Hash(*root, h);
  return h;
}

}  // namespace engine
