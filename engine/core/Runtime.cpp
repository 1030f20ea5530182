/*
 * Drives the engine frame by frame and owns the scenes, systems, scheduler and hooks it runs. A
 * frame drains posted completions, lets systems take input, starts waiting components, runs fixed
 * steps and updates, then tasks, motion, destruction, rendering and hooks. Components sit in a
 * flat registry of raw pointers whose slots are nulled on removal and compacted at the start of a
 * frame, so callbacks can add or destroy components while it is being walked. Destruction is
 * normally queued and flushed late in the frame, after the callbacks that asked for it.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/FramePacing.h"
#include "engine/core/InputEvents.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Logs a std::exception and carries on, so one failing component, system or hook does not cost the
// others their turn. Exceptions of other types pass through.
template <class F>
void GuardedCall(const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error(std::string(what) + " failed: " + e.what());
  }
}

}  // namespace

double System::NextFrameIn() const { return FramePacing::kNever; }

Runtime& Runtime::Get() {
  static Runtime runtime;
  return runtime;
}

Runtime::Runtime() : active_(std::make_unique<Scene>("main")), kept_(std::make_unique<Scene>("kept")) {}

Scene& Runtime::ActiveScene() { return *active_; }
Scene& Runtime::KeptScene() { return *kept_; }

void Runtime::Register(Component* c) {
  c->registryIndex_ = components_.size();
  c->createdFrame_ = Time::FrameCount();
  components_.push_back(c);
}

void Runtime::Unregister(Component* c) {
  // The slot is nulled rather than erased because a loop in Frame may be walking the registry by
  // index. The index is then set to an impossible value, so a second call finds nothing to do.
  if (c->registryIndex_ < components_.size() && components_[c->registryIndex_] == c) {
    components_[c->registryIndex_] = nullptr;
    ++nullCount_;
  }
  c->registryIndex_ = static_cast<std::size_t>(-1);
}

void Runtime::Compact() {
  if (nullCount_ == 0) return;
  std::erase(components_, nullptr);
  // Erasing shifts the survivors down, so their stored indices must be rewritten before the next
  // Unregister relies on them.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = i;
  nullCount_ = 0;
}

std::size_t Runtime::ComponentCount() const { return components_.size() - nullCount_; }

bool Runtime::IsBeingDestroyed(const Component* c) const { return c->destroying_; }

void Runtime::Frame(double gameDelta, double realDelta, double waited) {
  inFrame_ = true;
  Compact();
  Time::BeginFrame(gameDelta, realDelta);
  FramePacing::BeginFrame();
  const std::uint64_t frame = Time::FrameCount();

  MainThreadQueue::Drain();

  for (std::size_t i = 0; i < systems_.size(); ++i) {
    System* s = systems_[i].get();
    GuardedCall("input", [s] { s->BeforeUpdate(); });
  }

  // Components from earlier frames start before their first step.
  std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    // Components stamped with this frame's number, such as those made by a drained completion,
    // wait for the next frame.
    if (!c || c->started_ || !c->visible_ || c->destroying_ || c->createdFrame_ >= frame) continue;
    // Set before the call, so an OnStart that throws is not run again every frame.
    c->started_ = true;
    GuardedCall("OnStart", [c] { c->OnStart(); });
  }

  // Fixed steps of 0.02 s from the accumulated game time; a long frame runs
  // at most kMaxFixedStepsPerFrame of them (plus those of a planned wait)
  // and the rest is dropped.
  fixedAccumulator_ += gameDelta;
  const double fixed = Time::FixedDeltaTime();
  // A planned wait of 0.1 s adds five steps of 0.02 s to the cap of 8, giving 13. The 1e-6 keeps a
  // quotient such as 4.9999999 from truncating to 4.
  const int maxSteps = kMaxFixedStepsPerFrame + (waited > 0 ? static_cast<int>(waited / fixed + 1e-6) : 0);
  int steps = 0;
  // The 1e-9 lets a step run when rounding has left the accumulator a hair short of a full step.
  while (fixedAccumulator_ + 1e-9 >= fixed && steps < maxSteps) {
    fixedAccumulator_ -= fixed;
    ++steps;
    Time::CountFixedStep();
    // Counted again for each step, since the previous step may have added components; those added
    // during the loop lie beyond the count.
    count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
      Component* c = components_[i];
      if (!c || !c->started_ || !c->visible_ || c->destroying_) continue;
      GuardedCall("OnFixedStep", [c] { c->OnFixedStep(); });
    }
    scheduler_.RunFixedStep();
  }
  // Starting from an empty accumulator, an unplanned 0.5 s frame owes 25 steps, runs 8 and drops
  // the other 0.34 s instead of carrying it into later frames.
  if (steps == maxSteps && fixedAccumulator_ >= fixed) fixedAccumulator_ = 0;
  // The tolerance above can leave a tiny negative remainder.
  if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;

  const float dt = static_cast<float>(gameDelta);
  count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (!c || !c->started_ || !c->visible_ || c->destroying_) continue;
    GuardedCall("OnUpdate", [c, dt] { c->OnUpdate(dt); });
  }

  scheduler_.RunFrame();

  for (std::size_t i = 0; i < systems_.size(); ++i) {
    System* s = systems_[i].get();
    GuardedCall("motion", [s, dt] { s->AfterUpdate(dt); });
  }

  // Comes before rendering, so that objects destroyed earlier in the frame are gone when the
  // systems draw.
  FlushDestroyed();

  for (std::size_t i = 0; i < systems_.size(); ++i) {
    System* s = systems_[i].get();
    GuardedCall("rendering", [s] { s->Render(); });
  }

  // A copy, so hooks may add or remove hooks while running; such changes count from the next
  // frame.
  auto hooks = frameEndHooks_;
  for (auto& [id, hook] : hooks) GuardedCall("frame-end hook", hook);
  inFrame_ = false;
}

double Runtime::NextFrameIn() const {
  if (MainThreadQueue::Pending() > 0 || !destroyObjects_.empty() || !destroyComponents_.empty()) return 0;
  // A component made in this frame starts in the next.
  for (const Component* c : components_) {
    if (c && !c->started_ && c->visible_ && !c->destroying_) return 0;
  }
  double next = std::min(FramePacing::RequestedIn(), scheduler_.NextDueIn());
  if (scheduler_.WaitsForFixedStep()) next = std::min(next, FramePacing::kQuietInterval);
  for (const auto& s : systems_) next = std::min(next, s->NextFrameIn());
  // Overdue work can give a negative time, which means the same as 0.
  return std::max(0.0, next);
}

// ---- destruction -------------------------------------------------------------

void Runtime::ScheduleDestroy(SceneObject* object) {
  object->MarkDestroying();
  // Held as a Ref because the object may be freed before the flush, for example along with its
  // parent; the entry then reads as empty.
  destroyObjects_.emplace_back(object);
}

void Runtime::ScheduleDestroy(Component* component) {
  // Also catches components whose whole object is already marked, since MarkDestroying sets the
  // same flag; they go with their object.
  if (component->destroying_) return;
  component->destroying_ = true;
  scheduler_.StopOwnedBy(component);
  destroyComponents_.emplace_back(component);
}


void Runtime::DestroyNow(SceneObject* object) {
  // Hidden top-down, destroyed bottom-up, then freed with the hierarchy still
  // in place during the callbacks.
  struct Walk {
    Runtime& rt;
    void Hide(SceneObject* o) {
      for (std::size_t i = 0; i < o->components_.size(); ++i) o->components_[i]->RunHideForDestroy();
      for (std::size_t i = 0; i < o->children_.size(); ++i) Hide(o->children_[i].get());
    }
    void Destroy(SceneObject* o) {
      for (std::size_t i = 0; i < o->children_.size(); ++i) Destroy(o->children_[i].get());
      for (std::size_t i = 0; i < o->components_.size(); ++i) {
        Component* c = o->components_[i].get();
        c->RunDestroy();
        // Must happen before the memory is freed, as the registry holds a raw pointer.
        rt.Unregister(c);
      }
    }
  } walk{*this};
  walk.Hide(object);
  walk.Destroy(object);
  // Detaching hands over the sole ownership, so the reset below frees the whole subtree.
  std::unique_ptr<SceneObject> owned = object->DetachFromParent();
  owned.reset();
}

void Runtime::FlushDestroyed() {
  // OnDestroy may destroy more; keep going until nothing is left.
  for (int round = 0; round < 64 && (!destroyObjects_.empty() || !destroyComponents_.empty()); ++round) {
    std::vector<Ref<Component>> components;
    // Swapped out so that callbacks can queue more without disturbing this loop.
    components.swap(destroyComponents_);
    for (auto& ref : components) {
      Component* c = ref.Get();
      if (!c) continue;
      c->RunHideForDestroy();
      c->RunDestroy();
      Unregister(c);
      // Frees the component, so it has to be the last use of c.
      c->Owner()->RemoveComponent(c);
    }
    std::vector<Ref<SceneObject>> objects;
    objects.swap(destroyObjects_);
    for (auto& ref : objects) {
      if (SceneObject* o = ref.Get()) DestroyNow(o);
    }
  }
}

void Runtime::DestroySceneObjects(Scene& scene) {
  while (scene.RootCount() > 0) {
    SceneObject* root = scene.Root(scene.RootCount() - 1);
    // These roots may not have been scheduled, so they are marked here, which also stops their
    // tasks.
    root->MarkDestroying();
    DestroyNow(root);
  }
}

// ---- scenes ----------------------------------------------------------------

Scene& Runtime::ReplaceActiveScene(std::string name) {
  FlushDestroyed();
  // The old scene is still the active one during the callbacks, so a root created by an OnDestroy
  // lands in it and is destroyed by the same loop.
  DestroySceneObjects(*active_);
  active_ = std::make_unique<Scene>(std::move(name));
  return *active_;
}

void Runtime::KeepAcrossLoads(SceneObject* object) {
  if (!object) return;
  while (object->Parent()) object = object->Parent();  // only whole roots move
  if (object->GetScene() == kept_.get()) return;
  std::unique_ptr<SceneObject> owned = object->DetachFromParent();
  if (owned) kept_->AddRoot(std::move(owned));
}

// ---- systems and hooks -------------------------------------------------------

System* Runtime::AddSystem(std::unique_ptr<System> system) {
  systems_.push_back(std::move(system));
  return systems_.back().get();
}

void Runtime::RemoveSystem(System* system) {
  auto it = std::find_if(systems_.begin(), systems_.end(), [system](const auto& p) { return p.get() == system; });
  if (it == systems_.end()) return;
  (*it)->Shutdown();
  systems_.erase(it);
}

int Runtime::AddFrameEndHook(std::function<void()> hook) {
  int id = nextHookId_++;
  frameEndHooks_.emplace_back(id, std::move(hook));
  return id;
}

void Runtime::RemoveFrameEndHook(int id) {
  std::erase_if(frameEndHooks_, [id](const auto& p) { return p.first == id; });
}

void Runtime::SendApplicationPause(bool paused) {
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    // Hidden components are told as well, unlike in the update loops; having been created is
    // enough.
    if (!c || c->destroying_ || !c->created_) continue;
    GuardedCall("OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
  }
}

void Runtime::SendApplicationQuit() {
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (!c || c->destroying_ || !c->created_) continue;
    GuardedCall("OnApplicationQuit", [c] { c->OnApplicationQuit(); });
  }
}

void Runtime::Reset() {
  FlushDestroyed();
  scheduler_.Clear();
  // Objects go before the systems, so their callbacks can still reach them.
  DestroySceneObjects(*active_);
  DestroySceneObjects(*kept_);
  active_ = std::make_unique<Scene>("main");
  kept_ = std::make_unique<Scene>("kept");
  for (auto& s : systems_) GuardedCall("system shutdown", [&s] { s->Shutdown(); });
  systems_.clear();
  // nextHookId_ keeps counting, so an id from before the reset cannot remove a later hook.
  frameEndHooks_.clear();
  Compact();
  // Cleared after the callbacks above, which may have posted more.
  MainThreadQueue::Clear();
  InputQueue::Clear();
  Application::ResetState();
  fixedAccumulator_ = 0;
  Time::Reset();
  FramePacing::Reset();
}

}  // namespace engine
