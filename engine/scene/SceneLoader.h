#pragma once
// Scenes by name: the game registers how each is built, and the loader
// builds one in place of the active scene, at once or over several frames.
//
// An asynchronous load first reads the scene's listed assets, one a frame,
// reporting its progress from 0 up to 0.9; at 0.9 everything is loaded. The
// scene then waits there while its activation is held back; once allowed,
// the active scene is replaced (its objects get OnHide and OnDestroy; objects
// kept across loads survive), the builder runs in the new scene, the
// progress reads 1 and the load is done. Loads asked for while another is
// under way wait for it, in order.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"

namespace engine {

struct ScenePreload {
  AssetKind kind = AssetKind::Template;
  std::string path;
};

// A load under way (or done), as the caller follows it.
class SceneLoad {
 public:
  const std::string& SceneName() const { return name_; }
  // 0 .. 0.9 while loading, 0.9 while held back, 1 once active.
  float Progress() const { return progress_; }
  bool IsDone() const { return done_; }
  bool AllowActivation() const { return allow_; }
  void SetAllowActivation(bool allow) { allow_ = allow; }

 private:
  friend class SceneLoader;
  std::string name_;
  float progress_ = 0;
  bool done_ = false;
  bool allow_ = true;
  std::size_t loaded_ = 0;
};

class SceneLoader {
 public:
  // Builds the scene's objects; runs with the new scene active.
  using Builder = std::function<void()>;

  // Registers (or replaces) a scene: its builder and the assets to read
  // before it is built.
  static void Register(std::string name, Builder builder, std::vector<ScenePreload> preload = {});
  static bool IsRegistered(std::string_view name);

  // Replaces the active scene now. False for an unknown name (logged).
  static bool Load(std::string_view name);
  // Starts loading; null for an unknown name (logged). With allowActivation
  // false the scene waits at 0.9 until the caller allows it.
  static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, bool allowActivation = true);

  // The name of the scene built last, or empty.
  static const std::string& ActiveSceneName();

 private:
  friend class SceneLoadSystem;
  static std::deque<std::shared_ptr<SceneLoad>>& Queue();
  // One frame's step of the load at the front of the queue.
  static void Advance();
};

}  // namespace engine
