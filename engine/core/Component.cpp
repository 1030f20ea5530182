/*
 * Turns changes of enabled and active state into life-cycle calls, each behind a flag that is set
 * before the hook runs, so a hook that re-enters does not run twice. RefreshVisibility is the
 * central step and creates the component late if needed.
 */
#include "engine/core/Component.h"

#include <string>
#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

// A failing life-cycle step of one component is logged and does not stop the
// others or the frame.
template <class F>
void Guarded(const Component& c, const char* step, F&& f) {
  // Only exceptions derived from std::exception are caught; the flag set beforehand stays set, so
  // a failed step is not retried.
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error(std::string(step) + " of " + typeid(c).name() + " on '" +
               (c.Owner() ? c.Owner()->Path() : std::string("?")) + "' failed: " + e.what());
  }
}

}  // namespace

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  RefreshVisibility();
}

void Component::RunCreate() {
  if (created_ || destroying_) return;
  created_ = true;
  Guarded(*this, "OnCreate", [this] { OnCreate(); });
}

void Component::RefreshVisibility() {
  if (destroying_) return;
  bool want = enabled_ && owner_ && owner_->ActiveInHierarchy();
  if (want && !created_) RunCreate();
  // Looks at destroying_ again because OnCreate may have run just above and the flag can have
  // changed meanwhile.
  if (want == visible_ || destroying_) return;
  visible_ = want;
  if (want) {
    Guarded(*this, "OnShow", [this] { OnShow(); });
  } else {
    Guarded(*this, "OnHide", [this] { OnHide(); });
  }
}

// Hides directly, since RefreshVisibility does nothing once destroying_ is set.
void Component::RunHideForDestroy() {
  if (!visible_) return;
  visible_ = false;
  Guarded(*this, "OnHide", [this] { OnHide(); });
}

void Component::RunDestroy() {
  if (destroyed_) return;
  destroyed_ = true;
  // A component whose OnCreate never ran, such as one on an object that was never active, gets no
  // OnDestroy.
  if (created_) Guarded(*this, "OnDestroy", [this] { OnDestroy(); });
}

TaskHandle Component::StartTask(Task task) {
  if (destroying_) return {};  // a component on its way out starts nothing
  return Runtime::Get().Tasks().Start(LifeWatch(*this), this, std::move(task));
}

// Finds the tasks by the owner pointer that StartTask passed along.
void Component::StopAllTasks() { Runtime::Get().Tasks().StopOwnedBy(this); }

DelayedCall Component::CallLater(float seconds, std::function<void()> fn, Clock clock) {
  if (destroying_) return {};
  return Runtime::Get().Tasks().CallLater(LifeWatch(*this), this, seconds, clock, std::move(fn));
}

}  // namespace engine
