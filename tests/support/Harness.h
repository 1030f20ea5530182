#pragma once
// The headless test harness: an empty runtime on virtual time, a scene built
// by the test, and helpers to step frames and find objects by path.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/HeadlessRunner.h"

namespace tolve::test {

class Harness {
 public:
  explicit Harness(int screenWidth = 1080, int screenHeight = 1920);
  virtual ~Harness();

  engine::HeadlessRunner& Runner() { return *runner_; }

  // Replaces the active scene with a new one and runs build inside it.
  void Boot(const std::function<void()>& build, std::string sceneName = "test");

  void StepFrames(int frames) { runner_->StepFrames(frames); }
  void StepFixedSteps(int steps) { runner_->StepFixedSteps(steps); }
  void AdvanceSeconds(double seconds) { runner_->AdvanceSeconds(seconds); }

  // An object by its path from a root of any loaded scene ("Canvas/SafeArea"),
  // or null.
  engine::SceneObject* Find(std::string_view path) const;
  // Like Find, but fails the running test when the object is missing.
  engine::SceneObject* Require(std::string_view path) const;
  template <class T>
  T* Component(std::string_view path) const {
    engine::SceneObject* o = Find(path);
    return o ? o->GetComponent<T>() : nullptr;
  }

 private:
  std::unique_ptr<engine::HeadlessRunner> runner_;
};

// Folder for files a test writes (PNGs, scratch saves): TOLVE_TEST_OUTPUT or
// the system's temporary folder.
std::string OutputDir();

}  // namespace tolve::test
