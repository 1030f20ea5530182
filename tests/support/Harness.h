#pragma once
// The headless test harness: an empty runtime on virtual time with the UI's
// input and rendering systems, a scene built by the test, and helpers to step
// frames, find objects by path, tap them, read their texts and render the
// screen to a PNG.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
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

  // ---- pointer input (screen pixels, y up) -----------------------------------
  // Presses and releases the pointer at the centre of the object's rect on
  // screen and runs one frame. Fails the test (and returns false) when the
  // object is missing or not active.
  bool Tap(std::string_view path);
  // The same at a screen point.
  void TapAt(engine::Vec2 screen, int pointerId = 0);
  // Single pointer events; each is routed at the start of the next frame
  // (these do not step a frame).
  void PointerDown(engine::Vec2 screen, int pointerId = 0);
  void PointerMove(engine::Vec2 screen, int pointerId = 0);
  void PointerUp(engine::Vec2 screen, int pointerId = 0);
  // Centre of the object's rect on screen (after the layout pass).
  engine::Vec2 ScreenCenterOf(std::string_view path) const;

  // ---- reading the screen -----------------------------------------------------
  // The text of the label on the object or, failing that, of the first label
  // below it; empty (and a test failure) when there is none.
  std::string TextOf(std::string_view path) const;
  // Renders the current screen to OutputDir()/file and returns the full
  // path; empty (and a test failure) when it cannot be written.
  std::string RenderPng(const std::string& file);
  // A pixel of the current screen (x from the left, y from the bottom).
  engine::Color PixelAt(int x, int y);

 private:
  std::unique_ptr<engine::HeadlessRunner> runner_;
};

// Folder for files a test writes (PNGs, scratch saves): TOLVE_TEST_OUTPUT or
// the system's temporary folder.
std::string OutputDir();

}  // namespace tolve::test
