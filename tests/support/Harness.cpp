/*
 * Lets a test drive a headless engine: paths resolve to scene objects, pointer calls push events
 * onto the engine's input queue, and a stepped frame lets them take effect. Lookups that must
 * succeed go through Require, which records a test failure but does not stop the test, so callers
 * still handle null. Pictures and pixels come from the installed render system, and PNGs are
 * placed under OutputDir().
 */
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/core/InputEvents.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiSystems.h"

namespace tolve::test {

Harness::Harness(int screenWidth, int screenHeight)
    : runner_(std::make_unique<engine::HeadlessRunner>(screenWidth, screenHeight)) {
  engine::InstallUiSystems();
}

Harness::~Harness() = default;

void Harness::Boot(const std::function<void()>& build, std::string sceneName) {
  engine::Runtime::Get().ReplaceActiveScene(std::move(sceneName));
  build();
}

engine::SceneObject* Harness::Find(std::string_view path) const { return engine::SceneObject::FindByPath(path); }

engine::SceneObject* Harness::Require(std::string_view path) const {
  engine::SceneObject* o = Find(path);
  if (!o) ADD_FAILURE() << "no object at path '" << path << "'";
  return o;
}

// ---- pointer input ------------------------------------------------------------

engine::Vec2 Harness::ScreenCenterOf(std::string_view path) const {
  // Layout runs first so the bounds include changes made since the last frame. A missing object
  // gives a default Vec2 without failing the test, so callers that need the object check it
  // beforehand, as Tap does.
  engine::UiLayout::Run();
  engine::SceneObject* o = Find(path);
  return o ? o->GetTransform().WorldBounds().Center() : engine::Vec2{};
}

bool Harness::Tap(std::string_view path) {
  engine::SceneObject* o = Require(path);
  if (!o) return false;
  // Events carry only a screen point, so without this check the press would go to whatever else
  // lies at the inactive object's place.
  if (!o->ActiveInHierarchy()) {
    ADD_FAILURE() << "object '" << path << "' is not active";
    return false;
  }
  TapAt(ScreenCenterOf(path));
  return true;
}

void Harness::TapAt(engine::Vec2 screen, int pointerId) {
  // Press and release are both queued before the one frame runs. To hold the pointer over several
  // frames, call PointerDown, step, then PointerUp.
  PointerDown(screen, pointerId);
  PointerUp(screen, pointerId);
  StepFrames(1);
}

void Harness::PointerDown(engine::Vec2 screen, int pointerId) {
  engine::InputQueue::Push(engine::PointerEvent{engine::PointerEvent::Kind::Down, pointerId, screen});
}
void Harness::PointerMove(engine::Vec2 screen, int pointerId) {
  engine::InputQueue::Push(engine::PointerEvent{engine::PointerEvent::Kind::Move, pointerId, screen});
}
void Harness::PointerUp(engine::Vec2 screen, int pointerId) {
  engine::InputQueue::Push(engine::PointerEvent{engine::PointerEvent::Kind::Up, pointerId, screen});
}

// ---- reading the screen --------------------------------------------------------

std::string Harness::TextOf(std::string_view path) const {
  engine::SceneObject* o = Require(path);
  if (!o) return {};
  auto* text = o->GetComponent<engine::Text>();
  if (!text) text = o->GetComponentInChildren<engine::Text>(true);
  if (!text) {
    ADD_FAILURE() << "no text at or below '" << path << "'";
    return {};
  }
  return text->GetText();
}

std::string Harness::RenderPng(const std::string& file) {
  std::string path = (std::filesystem::path(OutputDir()) / file).string();
  engine::RenderSystem& renderer = engine::RenderSystem::Install();
  if (!renderer.RenderToPng(path)) {
    ADD_FAILURE() << "could not render the screen to " << path;
    return {};
  }
  return path;
}

engine::Color Harness::PixelAt(int x, int y) { return engine::RenderSystem::Install().ReadPixel(x, y); }

std::string OutputDir() {
  const char* env = std::getenv("TOLVE_TEST_OUTPUT");
  // An empty variable counts as unset. The folder is created here, so callers can write at once;
  // an existing one is left as it is, and a failure to create it throws.
  std::filesystem::path dir = env && *env ? std::filesystem::path(env) : std::filesystem::temp_directory_path() / "tolve-test-output";
  std::filesystem::create_directories(dir);
  return dir.string();
}

}  // namespace tolve::test
