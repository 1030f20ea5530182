#pragma once
// Components: behaviour attached to a scene object.
//
// Life-cycle steps, in order:
//   OnCreate      right after the component is added (inside AddComponent, or
//                 when a template has bound every field of the new tree), or
//                 when its inactive object first becomes active;
//   OnShow        each time it becomes visible (object active in the
//                 hierarchy and component enabled); synchronous, before the
//                 caller's next statement;
//   OnStart       once, before its first update, on a later frame;
//   OnUpdate      every frame while visible (frames come only while
//                 something needs them: a component that changes what is
//                 shown here on its own, not in answer to input, asks
//                 FramePacing for its next frame);
//   OnFixedStep   every fixed step (0.02 s) while visible;
//   OnHide        each time it stops being visible (also before destruction);
//   OnDestroy     once, when it is destroyed at the end of the frame.
// Tasks and delayed calls started by a component end with it.

#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"

namespace engine {

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  SceneObject* Owner() const { return owner_; }
  Transform& GetTransform() const { return owner_->GetTransform(); }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Visible: enabled on an object that is active in the hierarchy.
  bool IsVisible() const { return visible_; }

  template <class T>
  T* GetComponent() const {
    return owner_->GetComponent<T>();
  }

  // Starts a task owned by this component; its first step runs now.
  TaskHandle StartTask(Task task);
  // Ends every task this component started.
  void StopAllTasks();
  // Runs fn once after the given seconds (of game time unless told otherwise),
  // unless cancelled or this component is destroyed first.
  DelayedCall CallLater(float seconds, std::function<void()> fn, Clock clock = Clock::Game);

  // Application events, sent to every live component.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 protected:
  virtual void OnCreate() {}
  virtual void OnShow() {}
  virtual void OnStart() {}
  virtual void OnUpdate(float /*dt*/) {}
  virtual void OnFixedStep() {}
  virtual void OnHide() {}
  virtual void OnDestroy() {}

 private:
  friend class SceneObject;
  friend class Runtime;
  friend class ConstructionScope;

  // Life-cycle plumbing, driven by SceneObject and Runtime.
  void RunCreate();
  void RefreshVisibility();
  void RunHideForDestroy();
  void RunDestroy();

  SceneObject* owner_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool visible_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool destroying_ = false;
  std::size_t registryIndex_ = static_cast<std::size_t>(-1);
  std::uint64_t createdFrame_ = 0;  // starts and updates from the next frame on
};

}  // namespace engine
