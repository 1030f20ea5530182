#pragma once
// A scene: the root objects of one screen set (the login scene, the game
// scene) plus the scene of objects kept across scene loads.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  std::size_t RootCount() const { return roots_.size(); }
  SceneObject* Root(std::size_t i) const { return roots_.at(i).get(); }
  SceneObject* FindRoot(std::string_view name) const;

 private:
  friend class SceneObject;
  friend class Runtime;
  void AddRoot(std::unique_ptr<SceneObject> object, std::size_t index = static_cast<std::size_t>(-1));
  std::unique_ptr<SceneObject> TakeRoot(SceneObject* object);
  std::size_t IndexOf(const SceneObject* object) const;

  std::string name_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
