/*
 * Keeps a table of named scene builders and replaces the active scene with a newly built one,
 * either at once or through a queue of loads. LoadAsync queues a load and makes sure a runtime
 * system is there to call Advance after each update. Advance works on the front load alone and
 * hands over to the same Build that Load uses. The table, the active name and the queue are
 * unlocked statics shared by the whole process, so calls belong on one thread.
 */
#include "engine/scene/SceneLoader.h"

#include <deque>
#include <map>

#include "engine/base/Log.h"
#include "engine/core/FramePacing.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

struct Definition {
  SceneLoader::Builder builder;
  std::vector<ScenePreload> preload;
};

// A function-local static exists by its first use, even if a scene is registered during static
// initialisation. std::less<> lets find take a string_view.
std::map<std::string, Definition, std::less<>>& Definitions() {
  static std::map<std::string, Definition, std::less<>> table;
  return table;
}

std::string& ActiveName() {
  static std::string name;
  return name;
}

void Preload(const ScenePreload& p) {
  try {
    bool found = false;
    switch (p.kind) {
      case AssetKind::Sprite: found = Assets::LoadSprite(p.path) != nullptr; break;
      case AssetKind::Template: found = Assets::LoadTemplate(p.path) != nullptr; break;
      case AssetKind::Audio: found = Assets::LoadAudio(p.path) != nullptr; break;
      case AssetKind::Text: found = Assets::LoadText(p.path) != nullptr; break;
    }
    // Only a warning: Advance counts the asset as read, so a missing one does not hold up the
    // load.
    if (!found) Log::Warning("scene load: no asset '" + p.path + "' to read ahead");
  } catch (const std::exception& e) {
    // A bad template is reported where it is used; reading ahead goes on.
    Log::Error(std::string("scene load: ") + e.what());
  }
}

// The name is set before the builder runs, so ActiveSceneName is already the new one inside it. If
// the builder throws, the new scene stays active with whatever it holds by then, and callers still
// count it as built.
void Build(const std::string& name, const Definition& def) {
  Runtime::Get().ReplaceActiveScene(name);
  ActiveName() = name;
  try {
    if (def.builder) def.builder();
  } catch (const std::exception& e) {
    Log::Error("scene '" + name + "' could not be built: " + e.what());
  }
}

}  // namespace

// Moves the loads on, once a frame, after the components' updates.
class SceneLoadSystem final : public System {
 public:
  static SceneLoadSystem& Get() {
    auto* s = Runtime::Get().GetSystem<SceneLoadSystem>();
    if (!s) s = static_cast<SceneLoadSystem*>(Runtime::Get().AddSystem(std::make_unique<SceneLoadSystem>()));
    return *s;
  }
  void AfterUpdate(float) override { SceneLoader::Advance(); }
  void Shutdown() override { SceneLoader::Queue().clear(); }
  // A load moves one step a frame; one held back at 0.9 waits to be let in.
  double NextFrameIn() const override {
    const auto& queue = SceneLoader::Queue();
    if (queue.empty()) return FramePacing::kNever;
    const SceneLoad& load = *queue.front();
    return load.Progress() < 0.9f || load.AllowActivation() ? 0 : FramePacing::kNever;
  }
};

std::deque<std::shared_ptr<SceneLoad>>& SceneLoader::Queue() {
  static std::deque<std::shared_ptr<SceneLoad>> queue;
  return queue;
}

void SceneLoader::Register(std::string name, Builder builder, std::vector<ScenePreload> preload) {
  Definitions()[std::move(name)] = Definition{std::move(builder), std::move(preload)};
}

bool SceneLoader::IsRegistered(std::string_view name) { return Definitions().count(name) > 0; }

bool SceneLoader::Load(std::string_view name) {
  auto it = Definitions().find(name);
  if (it == Definitions().end()) {
    Log::Error("no scene named '" + std::string(name) + "'");
    return false;
  }
  Definition def = it->second;  // the builder may register scenes
  // The key stays valid while the builder registers scenes, since a std::map does not move its
  // entries on insertion.
  Build(it->first, def);
  return true;
}

std::shared_ptr<SceneLoad> SceneLoader::LoadAsync(std::string_view name, bool allowActivation) {
  if (!IsRegistered(name)) {
    Log::Error("no scene named '" + std::string(name) + "'");
    return nullptr;
  }
  auto load = std::make_shared<SceneLoad>();
  load->name_ = std::string(name);
  load->allow_ = allowActivation;
  SceneLoadSystem::Get();
  // The queue shares ownership, so the load goes on even if the caller drops its pointer.
  Queue().push_back(load);
  return load;
}

void SceneLoader::Advance() {
  auto& queue = Queue();
  if (queue.empty()) return;
  std::shared_ptr<SceneLoad> load = queue.front();
  // Looked up afresh in each step, because the scene may have been registered again with another
  // asset list.
  auto it = Definitions().find(load->name_);
  if (it == Definitions().end()) {
    queue.pop_front();  // no longer registered
    return;
  }
  const std::size_t total = it->second.preload.size();
  if (load->loaded_ < total) {
    Preload(it->second.preload[load->loaded_]);
    ++load->loaded_;
  }
  // With four assets, progress after the second is 0.9 * 2 / 4 = 0.45; with none it is 0.9 at
  // once.
  load->progress_ = total == 0 ? 0.9f : 0.9f * static_cast<float>(load->loaded_) / static_cast<float>(total);
  // When activation is allowed, the scene is built in the same step that reads its last asset.
  if (load->loaded_ < total || !load->allow_) return;
  // Taken off before the builder runs, so loads the builder asks for queue up without this one
  // ahead of them.
  queue.pop_front();
  Definition def = it->second;
  Build(load->name_, def);
  load->progress_ = 1.0f;
  load->done_ = true;
}

const std::string& SceneLoader::ActiveSceneName() { return ActiveName(); }

}  // namespace engine
