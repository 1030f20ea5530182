#include "engine/core/ConstructionScope.h"

#include "engine/core/Component.h"

namespace engine {
namespace {
int gDepth = 0;
std::vector<Ref<Component>> gWaiting;
}  // namespace

ConstructionScope::ConstructionScope() { ++gDepth; }

ConstructionScope::~ConstructionScope() {
  if (--gDepth > 0) return;
  // Components created by these steps (a screen building its rows) run at
  // once, since no scope is open any more.
  std::vector<Ref<Component>> waiting;
  waiting.swap(gWaiting);
  for (auto& ref : waiting) {
    Component* c = ref.Get();
    if (c && c->Owner() && c->Owner()->ActiveInHierarchy()) c->RunCreate();
  }
  for (auto& ref : waiting) {
    if (Component* c = ref.Get()) c->RefreshVisibility();
  }
}

bool ConstructionScope::Open() { return gDepth > 0; }

void ConstructionScope::Defer(Component* component) { gWaiting.emplace_back(component); }

}  // namespace engine
