#pragma once
// Scene objects: named nodes of the scene tree, each with a rect transform and
// an ordered list of components. Children are drawn in order, so later
// siblings draw on top.
//
// Life cycle of a component (see Component.h): created, then "becomes
// visible" synchronously when it is added to an active object (or when its
// object becomes active), start before its first update on a later frame,
// update and fixed step while visible, "becomes hidden", destroyed.
//
// Destroy() is deferred to the end of the frame and idempotent; the object and
// its children stop taking part at once (no update, no task, no input) and
// their handles read as empty once the frame ends.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Scene;

class SceneObject final : public Object {
 public:
  // A new active object, the last child of parent (or a root of the active
  // scene when parent is null).
  static SceneObject* Create(std::string name, SceneObject* parent = nullptr);

  ~SceneObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  // ---- activity ------------------------------------------------------------
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool IsBeingDestroyed() const { return destroying_; }

  // ---- hierarchy -----------------------------------------------------------
  SceneObject* Parent() const { return parent_; }
  Scene* GetScene() const { return scene_; }
  // Moves the object under a new parent (null: a root of its scene). With
  // keepWorldPosition the world position, scale and rotation stay the same.
  void SetParent(SceneObject* parent, bool keepWorldPosition = true);
  std::size_t ChildCount() const { return children_.size(); }
  SceneObject* Child(std::size_t index) const { return children_.at(index).get(); }
  std::vector<SceneObject*> Children() const;
  std::size_t SiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  // Direct child by name (first match), or null.
  SceneObject* FindChild(std::string_view name) const;
  // Descendant by a path of names separated by '/', e.g. "Panel/Title".
  SceneObject* Find(std::string_view path) const;
  bool IsDescendantOf(const SceneObject* ancestor) const;
  // "Root/Child/Grandchild".
  std::string Path() const;

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }

  // ---- components ----------------------------------------------------------
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  // First component of type T in this object or its descendants (depth first,
  // in child order).
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_) {
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectComponents<T>(out, includeInactive);
    return out;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // ---- scene-wide ----------------------------------------------------------
  // Root objects of every loaded scene by path: "Canvas/SafeArea".
  static SceneObject* FindByPath(std::string_view path);
  static void MarkAllTransformsDirty();

 private:
  friend class Runtime;
  friend class Component;
  friend class Scene;

  explicit SceneObject(std::string name);
  void Attach(std::unique_ptr<Component> component);
  void UpdateActiveInHierarchy(bool parentActive);
  void MarkDestroying();
  std::unique_ptr<SceneObject> DetachFromParent();
  void RemoveComponent(Component* component);
  void SetSceneRecursive(Scene* scene);

  template <class T>
  void CollectComponents(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (const auto& child : children_) child->CollectComponents<T>(out, includeInactive);
  }

  std::string name_;
  std::string tag_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  SceneObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform transform_{this};
};

// Schedules the object (with its children) or the component for destruction
// at the end of the frame. Null and repeated calls are harmless.
void Destroy(SceneObject* object);
void Destroy(Component* component);
// Destroys every child of the object (deferred as above).
void DestroyChildren(SceneObject* object);

}  // namespace engine
