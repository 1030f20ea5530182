/*
 * Implements the object tree: each parent owns its children and each object its components, while
 * links upward and to the scene are raw pointers. Moving an object passes its unique_ptr from one
 * owner's list to another, then brings its scene, transform and active state into line with the
 * new place. An object's effective active state combines its own flag with its parent's and is
 * pushed down the tree on change. Destroying only marks and queues here; the runtime runs the
 * callbacks and frees the memory.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() {
  // Children first, then our components, so nothing outlives what it points to.
  children_.clear();
  components_.clear();
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
  std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
  SceneObject* raw = object.get();
  if (parent) {
    raw->parent_ = parent;
    raw->scene_ = parent->scene_;
    // A child made under an inactive parent starts inactive, whatever its own flag says.
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(object));
    parent->transform_.MarkDirty();
  } else {
    Scene& scene = Runtime::Get().ActiveScene();
    raw->scene_ = &scene;
    scene.AddRoot(std::move(object));
  }
  return raw;
}

std::vector<SceneObject*> SceneObject::Children() const {
  std::vector<SceneObject*> out;
  out.reserve(children_.size());
  for (const auto& c : children_) out.push_back(c.get());
  return out;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->owner_ = this;
  components_.push_back(std::move(component));
  Runtime::Get().Register(c);
  // The object is on its way out, so the newcomer is flagged too and the frame loops skip it.
  if (destroying_) {
    c->destroying_ = true;
    return;
  }
  // While a construction scope is open, creation is handed to it instead of running here.
  if (ConstructionScope::Open()) {
    ConstructionScope::Defer(c);
    return;
  }
  // On an inactive object neither call is made; UpdateActiveInHierarchy refreshes the component
  // once the object becomes active.
  if (activeInHierarchy_) {
    c->RunCreate();
    c->RefreshVisibility();
  }
}

void SceneObject::RemoveComponent(Component* component) {
  auto it = std::find_if(components_.begin(), components_.end(),
                         [component](const auto& p) { return p.get() == component; });
  // Erasing frees the component, so the caller's pointer is dangling afterwards.
  if (it != components_.end()) components_.erase(it);
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // A root counts as having an active parent.
  UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void SceneObject::UpdateActiveInHierarchy(bool parentActive) {
  bool now = parentActive && activeSelf_;
  // Stops the walk where nothing changes. If a parent is switched back on but this object's own
  // flag is off, its state stays false and its subtree is left alone.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Components may add or remove components while they are told; index loop.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshVisibility();
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActiveInHierarchy(now);
}

void SceneObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& c : children_) c->SetSceneRecursive(scene);
}

std::unique_ptr<SceneObject> SceneObject::DetachFromParent() {
  if (parent_) {
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    // Relies on parent_ and the parent's list agreeing: an object with a parent is in that
    // parent's children.
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    parent_->transform_.MarkDirty();
    parent_ = nullptr;
    // The caller now holds the only owner, and letting it go destroys the object. scene_ still
    // names the old scene until the object is placed again.
    return self;
  }
  if (scene_) return scene_->TakeRoot(this);
  return nullptr;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPosition) {
  if (parent == parent_) return;
  if (parent && (parent == this || parent->IsDescendantOf(this))) return;  // would make a cycle

  // Read before detaching, while the old parent still determines them.
  Vec3 worldPos = transform_.WorldPosition();
  Vec2 worldScale = transform_.WorldScale();
  float worldRot = transform_.WorldRotationZ();

  // An object that loses its parent becomes a root of the scene it is already in.
  Scene* scene = parent ? parent->scene_ : scene_;
  std::unique_ptr<SceneObject> self = DetachFromParent();
  if (!self) return;
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(std::move(self));
    parent->transform_.MarkDirty();
  } else {
    scene->AddRoot(std::move(self));
  }
  SetSceneRecursive(scene);
  transform_.MarkDirty();

  if (keepWorldPosition) {
    Vec2 parentScale = parent ? parent->transform_.WorldScale() : Vec2{1, 1};
    float parentRot = parent ? parent->transform_.WorldRotationZ() : 0.0f;
    // Dividing by the parent's scale cancels it: a world scale of 2 under a parent scaled by 4
    // needs a local scale of 0.5. A parent scale of zero cannot be cancelled, so 1 is used.
    transform_.SetLocalScale({parentScale.x != 0 ? worldScale.x / parentScale.x : 1,
                              parentScale.y != 0 ? worldScale.y / parentScale.y : 1, transform_.LocalScale().z});
    // A world rotation of 90 degrees under a parent at 30 becomes a local 60.
    transform_.SetLocalRotationZ(worldRot - parentRot);
    transform_.SetWorldPosition(worldPos);
  }
  // The new parent may be active where the old one was not, or the reverse.
  UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

std::size_t SceneObject::SiblingIndex() const {
  if (parent_) {
    const auto& s = parent_->children_;
    for (std::size_t i = 0; i < s.size(); ++i)
      if (s[i].get() == this) return i;
  } else if (scene_) {
    return scene_->IndexOf(this);
  }
  return 0;
}

void SceneObject::SetSiblingIndex(std::size_t index) {
  auto move = [this, index](std::vector<std::unique_ptr<SceneObject>>& list) {
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    if (it == list.end()) return;
    std::unique_ptr<SceneObject> self = std::move(*it);
    list.erase(it);
    // The index refers to the list without this object. Moving A to 1 in [A, B, C] leaves [B, C]
    // and then gives [B, A, C]; larger values are clamped to the end.
    std::size_t at = std::min(index, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
  };
  if (parent_) {
    move(parent_->children_);
    parent_->transform_.MarkDirty();
  } else if (scene_) {
    move(scene_->roots_);
  }
}

// The cast gives the largest size_t, which the clamp turns into the last place.
void SceneObject::SetAsLastSibling() { SetSiblingIndex(static_cast<std::size_t>(-1)); }

SceneObject* SceneObject::FindChild(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* node = this;
  while (!path.empty() && node) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    // Empty parts are skipped, so "a//b" finds the same as "a/b" and an empty path returns this
    // object. A part without a match makes node null and ends the loop.
    if (!part.empty()) node = node->FindChild(part);
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<SceneObject*>(node);
}

// An object is not its own descendant, which is why SetParent tests that case separately.
bool SceneObject::IsDescendantOf(const SceneObject* ancestor) const {
  for (const SceneObject* p = parent_; p; p = p->parent_)
    if (p == ancestor) return true;
  return false;
}

std::string SceneObject::Path() const {
  std::string path = name_;
  for (const SceneObject* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
  return path;
}

SceneObject* SceneObject::FindByPath(std::string_view path) {
  std::size_t slash = path.find('/');
  std::string_view rootName = path.substr(0, slash);
  Runtime& rt = Runtime::Get();
  // The active scene is searched first, so it wins when both hold the same path.
  for (Scene* scene : {&rt.ActiveScene(), &rt.KeptScene()}) {
    for (std::size_t i = 0; i < scene->RootCount(); ++i) {
      SceneObject* root = scene->Root(i);
      // Skipping roots marked for destruction lets a replacement of the same name be found before
      // the old one is freed.
      if (root->Name() != rootName || root->IsBeingDestroyed()) continue;
      if (slash == std::string_view::npos) return root;
      if (SceneObject* found = root->Find(path.substr(slash + 1))) {
        // A path such as "Root/" leaves nothing after the slash, so Find returns the root itself;
        // that does not count as a match.
        if (found != root) return found;
      }
    }
  }
  return nullptr;
}

void SceneObject::MarkAllTransformsDirty() {
  Runtime& rt = Runtime::Get();
  for (Scene* scene : {&rt.ActiveScene(), &rt.KeptScene()}) {
    for (std::size_t i = 0; i < scene->RootCount(); ++i) scene->Root(i)->GetTransform().MarkDirty();
  }
}

// Flags the whole subtree and stops its components' tasks at once, although the objects stay in
// the tree until the runtime frees them.
void SceneObject::MarkDestroying() {
  // A marked object has already passed the mark down, so it is not walked again.
  if (destroying_) return;
  destroying_ = true;
  for (auto& c : components_) {
    c->destroying_ = true;
    Runtime::Get().Tasks().StopOwnedBy(c.get());
  }
  for (auto& child : children_) child->MarkDestroying();
}

void Destroy(SceneObject* object) {
  if (!object || object->IsBeingDestroyed()) return;
  Runtime::Get().ScheduleDestroy(object);
}

void Destroy(Component* component) {
  if (!component) return;
  Runtime::Get().ScheduleDestroy(component);
}

void DestroyChildren(SceneObject* object) {
  if (!object) return;
  // Walks a copied list of pointers. The children are only queued, so they remain in the object
  // until the next flush.
  for (SceneObject* child : object->Children()) Destroy(child);
}

}  // namespace engine
