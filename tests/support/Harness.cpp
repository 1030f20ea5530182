#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/core/Runtime.h"

namespace tolve::test {

Harness::Harness(int screenWidth, int screenHeight)
    : runner_(std::make_unique<engine::HeadlessRunner>(screenWidth, screenHeight)) {}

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

std::string OutputDir() {
  const char* env = std::getenv("TOLVE_TEST_OUTPUT");
  std::filesystem::path dir = env && *env ? std::filesystem::path(env) : std::filesystem::temp_directory_path() / "tolve-test-output";
  std::filesystem::create_directories(dir);
  return dir.string();
}

}  // namespace tolve::test
