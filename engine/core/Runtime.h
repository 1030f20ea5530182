#pragma once
// The runtime: the loaded scenes, every live component, the task scheduler,
// the systems (input, motion, layout and rendering, audio) and the order in
// which a frame runs them.
//
// Frame order:
//   1. main-thread queue (completions of asynchronous services)
//   2. systems: BeforeUpdate (input routing)
//   3. fixed steps: OnFixedStep of every visible component, then the tasks
//      waiting for the fixed step; 0.02 s each, as many as the accumulated
//      time allows, at most kMaxFixedStepsPerFrame
//   4. OnStart of components that have not started, then OnUpdate
//   5. tasks and delayed calls that are due
//   6. systems: AfterUpdate (tweens, animators)
//   7. deferred destruction
//   8. systems: Render
//   9. frame-end hooks (the save store's commit)
//
// After a frame, NextFrameIn says how soon the next one has work (see
// FramePacing.h); the real-window loop sleeps on input until then.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scheduler.h"

namespace engine {

class Component;
class Scene;
class SceneObject;

// A part of the engine that joins the frame at fixed points.
class System {
 public:
  virtual ~System() = default;
  virtual void BeforeUpdate() {}
  virtual void AfterUpdate(float /*dt*/) {}
  virtual void Render() {}
  // Seconds of game time until the system needs a frame (0: the next one;
  // FramePacing::kNever: not until something else happens).
  virtual double NextFrameIn() const;
  // Runs when the runtime shuts down or the system is removed.
  virtual void Shutdown() {}
};

class Runtime {
 public:
  static constexpr int kMaxFixedStepsPerFrame = 8;

  // The process-wide runtime; created on first use.
  static Runtime& Get();

  // Runs one frame of gameDelta seconds of game time (and realDelta of real
  // time). Of that game time, `waited` seconds the loop slept by plan (until
  // the work it knew of was due): the fixed steps of that time all run, on
  // top of the cap that keeps a stall from becoming a burst of steps.
  void Frame(double gameDelta, double realDelta, double waited = 0);
  void Frame(double delta) { Frame(delta, delta); }

  // Seconds of game time until the next frame has work: 0 when it should
  // come at once, FramePacing::kNever when nothing is due until input.
  double NextFrameIn() const;

  // Drops every scene, object, task and system and resets the clocks, so a
  // test can start from nothing.
  void Reset();

  // ---- scenes --------------------------------------------------------------
  Scene& ActiveScene();
  // The scene of objects kept across scene loads.
  Scene& KeptScene();
  // Makes a new, empty active scene; the old one is destroyed (its objects get
  // OnHide and OnDestroy) while kept objects survive.
  Scene& ReplaceActiveScene(std::string name);
  // Moves a root object into the kept scene.
  void KeepAcrossLoads(SceneObject* object);

  // ---- components ----------------------------------------------------------
  // First live component of type T in any loaded scene (including hidden ones).
  template <class T>
  T* FindObjectOfType() const {
    for (Component* c : components_) {
      if (!c) continue;
      if (auto* t = dynamic_cast<T*>(c)) {
        if (!IsBeingDestroyed(c)) return t;
      }
    }
    return nullptr;
  }
  std::size_t ComponentCount() const;

  // ---- systems and hooks ---------------------------------------------------
  // Systems run in the order they were added. The runtime owns them.
  System* AddSystem(std::unique_ptr<System> system);
  template <class T>
  T* GetSystem() const {
    for (const auto& s : systems_) {
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    }
    return nullptr;
  }
  void RemoveSystem(System* system);
  // Called after every frame, after rendering. Returns an id for removal.
  int AddFrameEndHook(std::function<void()> hook);
  void RemoveFrameEndHook(int id);

  Scheduler& Tasks() { return scheduler_; }

  // Application events to every live component.
  void SendApplicationPause(bool paused);
  void SendApplicationQuit();

  // Destroys everything scheduled for destruction now (also runs at step 7).
  void FlushDestroyed();
  // What engine::Destroy calls.
  void ScheduleDestroy(SceneObject* object);
  void ScheduleDestroy(Component* component);

 private:
  friend class SceneObject;
  friend class Component;

  Runtime();
  void Register(Component* c);
  void Unregister(Component* c);
  bool IsBeingDestroyed(const Component* c) const;
  void DestroyNow(SceneObject* object);
  void DestroySceneObjects(Scene& scene);
  void Compact();

  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> kept_;
  std::vector<Component*> components_;  // registry, nulls compacted between frames
  std::size_t nullCount_ = 0;
  std::vector<Ref<SceneObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  std::vector<std::unique_ptr<System>> systems_;
  std::vector<std::pair<int, std::function<void()>>> frameEndHooks_;
  int nextHookId_ = 1;
  Scheduler scheduler_;
  double fixedAccumulator_ = 0;
  bool inFrame_ = false;
};

}  // namespace engine
