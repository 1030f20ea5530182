/*
 * Keeps a scene's root objects in sibling order and owns them: adding takes ownership and points
 * the subtree at this scene, taking gives ownership back to the caller.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace engine {

// Defined here because destroying the roots needs the complete SceneObject type.
Scene::~Scene() = default;

SceneObject* Scene::FindRoot(std::string_view name) const {
  for (const auto& r : roots_)
    if (r->Name() == name) return r.get();
  return nullptr;
}

void Scene::AddRoot(std::unique_ptr<SceneObject> object, std::size_t index) {
  object->parent_ = nullptr;
  object->SetSceneRecursive(this);
  // The default index is the largest size_t, so leaving it out appends.
  if (index >= roots_.size()) {
    roots_.push_back(std::move(object));
  } else {
    roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(index), std::move(object));
  }
}

std::unique_ptr<SceneObject> Scene::TakeRoot(SceneObject* object) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [object](const auto& p) { return p.get() == object; });
  // Null tells the caller that the object is not a root here.
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<SceneObject> taken = std::move(*it);
  roots_.erase(it);
  return taken;
}

std::size_t Scene::IndexOf(const SceneObject* object) const {
  for (std::size_t i = 0; i < roots_.size(); ++i)
    if (roots_[i].get() == object) return i;
  return 0;
}

}  // namespace engine
