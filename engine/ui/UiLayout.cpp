/*
 * Re-runs fitters and layout groups until the screen's signature stops changing. Parts join and
 * leave the shared list through LayoutRegistry; UiLayout::Run fits canvases and safe areas,
 * compares UiSignature with the one kept from last time, and rebuilds the whole list only when
 * they differ. RebuildSubtree makes a single pass over one branch and leaves the kept signature
 * alone.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/render/Graphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRegistry.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {

std::vector<Component*> gLayout;  // visible groups and fitters
std::uint64_t gLastSignature = 0;

int Depth(const SceneObject* o) {
  int d = 0;
  for (; o; o = o->Parent()) ++d;
  return d;
}

void Run(const std::vector<Component*>& parts) {
  std::vector<SceneObject*> owners;
  for (Component* c : parts) {
    if (c->IsVisible() && std::find(owners.begin(), owners.end(), c->Owner()) == owners.end()) owners.push_back(c->Owner());
  }
  // Deeper owners go first, so a parent is handled after its children: depths 1, 3, 2 run as 3, 2,
  // 1.
  std::stable_sort(owners.begin(), owners.end(), [](SceneObject* a, SceneObject* b) { return Depth(a) > Depth(b); });
  for (SceneObject* o : owners) {
    // Fitters run before groups on the same object, so a group arranges its children inside the
    // size just fitted.
    for (const auto& c : o->Components()) {
      if (auto* f = dynamic_cast<ContentSizeFitter*>(c.get()); f && f->IsVisible()) f->Fit();
    }
    for (const auto& c : o->Components()) {
      if (auto* g = dynamic_cast<LayoutGroup*>(c.get()); g && g->IsVisible()) g->Arrange();
    }
  }
}

void FitCanvases() {
  for (SceneObject* root : UiRootsInDrawOrder()) {
    if (Canvas* c = root->GetComponent<Canvas>()) c->Fit();
  }
  SafeArea::ApplyAll();
}

}  // namespace

void LayoutRegistry::Add(Component* c) {
  if (std::find(gLayout.begin(), gLayout.end(), c) == gLayout.end()) gLayout.push_back(c);
  Graphic::MarkVisualChange();
}

void LayoutRegistry::Remove(Component* c) {
  std::erase(gLayout, c);
  Graphic::MarkVisualChange();
}

void LayoutRegistry::RebuildAll() { Run(gLayout); }

void LayoutRegistry::RebuildSubtree(SceneObject* object) {
  FitCanvases();
  std::vector<Component*> parts;
  for (Component* c : gLayout) {
    if (c->Owner() == object || c->Owner()->IsDescendantOf(object)) parts.push_back(c);
  }
  Run(parts);
}

void UiLayout::Run() {
  // Fitting comes before the signature is taken, so what a new screen size does to the canvases is
  // already counted in it.
  FitCanvases();
  std::uint64_t signature = UiSignature();
  if (signature == gLastSignature) return;
  // Sizes found by one pass can move what an outer pass depends on; a few
  // passes settle nested fitters.
  for (int pass = 0; pass < 4; ++pass) {
    LayoutRegistry::RebuildAll();
    std::uint64_t after = UiSignature();
    if (after == signature) break;
    signature = after;
  }
  gLastSignature = signature;
}

std::uint64_t UiLayout::LastSignature() { return gLastSignature; }

void UiLayout::RunNow() {
  gLastSignature = 0;
  Run();
}

}  // namespace engine
