#pragma once
// The properties of one component in a template, as its binder reads them.
//
// Every getter names the property by key and raises a TemplateError (file
// and JSON path of the property) when the key is missing or its value has
// the wrong form; Has() tests first for optional ones. Properties that no
// binder reads are reported as unknown once binding is done, so a typing
// error in a template never goes unnoticed.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/motion/Ease.h"
#include "engine/render/Sprite.h"

namespace engine {

class Component;
class Template;
struct TextStyle;

namespace detail {
template <class F>
struct IsComponentRef : std::false_type {};
template <class U>
struct IsComponentRef<Ref<U>> : std::bool_constant<std::is_base_of_v<Component, U>> {
  using Target = U;
};
template <class F>
struct IsComponentRefList : std::false_type {};
template <class U>
struct IsComponentRefList<std::vector<Ref<U>>> : std::bool_constant<std::is_base_of_v<Component, U>> {
  using Target = U;
};
}  // namespace detail

class Properties {
 public:
  // object: the "properties" object (or a list entry); owner: the node the
  // component sits on; jsonPath: where object is in the file.
  Properties(const nlohmann::json& object, SceneObject& owner, std::string file, std::string jsonPath,
             std::string typeName);

  bool Has(std::string_view key) const;

  bool GetBool(std::string_view key) const;
  int GetInt(std::string_view key) const;
  float GetFloat(std::string_view key) const;
  std::string GetString(std::string_view key) const;
  Vec2 GetVec2(std::string_view key) const;
  Vec3 GetVec3(std::string_view key) const;  // [x, y] gives z = 0
  // A colour named in the style file ("ivory"), "#RRGGBB", "#RRGGBBAA" or
  // [r, g, b] / [r, g, b, a] in 0..1. An unknown name fails, naming the node.
  Color GetColor(std::string_view key) const;
  // A text style named in the style file; an unknown name fails.
  const TextStyle& GetTextStyle(std::string_view key) const;
  Ease GetEase(std::string_view key) const;
  std::vector<float> GetFloats(std::string_view key) const;
  std::vector<std::string> GetStrings(std::string_view key) const;

  // References (see Template.h).
  SceneObject* GetNode(std::string_view key) const;
  Transform* GetTransformRef(std::string_view key) const { return &GetNode(key)->GetTransform(); }
  template <class T>
  T* GetComponent(std::string_view key) const;
  SpritePtr GetSprite(std::string_view key) const;
  std::shared_ptr<const Template> GetTemplate(std::string_view key) const;
  // A list of node references.
  std::vector<SceneObject*> GetNodes(std::string_view key) const;
  // A list of component references: every listed node must carry a T (or
  // the component the entry names, which must be a T).
  template <class T>
  std::vector<T*> GetComponents(std::string_view key) const;

  // A list of objects, each read as properties of its own (states of an
  // animator, options of a list).
  std::size_t Count(std::string_view key) const;
  Properties Item(std::string_view key, std::size_t index) const;

  // Reads a value into a field of any supported type: bool, int, float,
  // std::string, Vec2, Vec3, Color, Ease, SceneObject*, Transform*, a
  // component pointer or Ref, SpritePtr, a template, or a vector of floats,
  // texts, nodes or component Refs.
  template <class F>
  void Read(std::string_view key, F& out) const;

  // Raises a TemplateError at the property.
  [[noreturn]] void Fail(std::string_view key, const std::string& message) const;

  // Keys present that nothing has read yet.
  std::vector<std::string> Unread() const;
  // Raises a TemplateError at the first key nothing has read (binders call
  // it for the entries they read through Item).
  void RequireAllRead() const;
  const std::string& JsonPath() const { return jsonPath_; }
  const std::string& File() const { return file_; }
  SceneObject& Owner() const { return *owner_; }

 private:
  const nlohmann::json& Value(std::string_view key) const;  // marks it read; fails when missing
  std::string PathOf(std::string_view key) const;
  std::string PathOf(std::string_view key, std::size_t index) const;
  // The node a reference value leads to, from the owner.
  SceneObject* ResolveNode(const nlohmann::json& ref, const std::string& where) const;
  Component* FindNamedComponent(SceneObject& node, const nlohmann::json& ref, const std::string& where) const;
  const nlohmann::json& NodeRef(std::string_view key) const;
  // The entries of a list of node references, each with the component the
  // entry names (null when it names none).
  struct ListedNode {
    SceneObject* node;
    Component* named;
  };
  std::vector<ListedNode> ListedNodes(std::string_view key) const;
  [[noreturn]] void FailAt(const std::string& where, const std::string& message) const;
  static std::string TypeLabel(const std::type_info& type);

  const nlohmann::json* object_;
  SceneObject* owner_;
  std::string file_;
  std::string jsonPath_;
  std::string typeName_;
  mutable std::set<std::string, std::less<>> read_;
};

// ---- templates of the class ------------------------------------------------------

template <class T>
T* Properties::GetComponent(std::string_view key) const {
  const nlohmann::json& ref = NodeRef(key);
  SceneObject* node = ResolveNode(ref, PathOf(key));
  Component* named = FindNamedComponent(*node, ref, PathOf(key));
  T* found = named ? dynamic_cast<T*>(named) : node->GetComponent<T>();
  if (!found) FailAt(PathOf(key), "no " + TypeLabel(typeid(T)) + " on node '" + node->Name() + "'");
  return found;
}

template <class T>
std::vector<T*> Properties::GetComponents(std::string_view key) const {
  std::vector<T*> out;
  const std::vector<ListedNode> listed = ListedNodes(key);
  for (std::size_t i = 0; i < listed.size(); ++i) {
    const ListedNode& entry = listed[i];
    T* found = entry.named ? dynamic_cast<T*>(entry.named) : entry.node->template GetComponent<T>();
    if (!found) FailAt(PathOf(key, i), "no " + TypeLabel(typeid(T)) + " on node '" + entry.node->Name() + "'");
    out.push_back(found);
  }
  return out;
}

template <class F>
void Properties::Read(std::string_view key, F& out) const {
  if constexpr (std::is_same_v<F, bool>) {
    out = GetBool(key);
  } else if constexpr (std::is_same_v<F, int>) {
    out = GetInt(key);
  } else if constexpr (std::is_same_v<F, float>) {
    out = GetFloat(key);
  } else if constexpr (std::is_same_v<F, std::string>) {
    out = GetString(key);
  } else if constexpr (std::is_same_v<F, Vec2>) {
    out = GetVec2(key);
  } else if constexpr (std::is_same_v<F, Vec3>) {
    out = GetVec3(key);
  } else if constexpr (std::is_same_v<F, Color>) {
    out = GetColor(key);
  } else if constexpr (std::is_same_v<F, Ease>) {
    out = GetEase(key);
  } else if constexpr (std::is_same_v<F, SceneObject*>) {
    out = GetNode(key);
  } else if constexpr (std::is_same_v<F, Ref<SceneObject>>) {
    out = Ref<SceneObject>(GetNode(key));
  } else if constexpr (std::is_same_v<F, Transform*>) {
    out = GetTransformRef(key);
  } else if constexpr (std::is_same_v<F, SpritePtr>) {
    out = GetSprite(key);
  } else if constexpr (std::is_same_v<F, std::shared_ptr<const Template>>) {
    out = GetTemplate(key);
  } else if constexpr (std::is_same_v<F, std::vector<float>>) {
    out = GetFloats(key);
  } else if constexpr (std::is_same_v<F, std::vector<std::string>>) {
    out = GetStrings(key);
  } else if constexpr (std::is_same_v<F, std::vector<SceneObject*>>) {
    out = GetNodes(key);
  } else if constexpr (std::is_same_v<F, std::vector<Ref<SceneObject>>>) {
    out.clear();
    for (SceneObject* node : GetNodes(key)) out.emplace_back(node);
  } else if constexpr (detail::IsComponentRefList<F>::value) {
    out.clear();
    for (auto* component : GetComponents<typename detail::IsComponentRefList<F>::Target>(key)) out.emplace_back(component);
  } else if constexpr (std::is_pointer_v<F> && std::is_base_of_v<Component, std::remove_pointer_t<F>>) {
    out = GetComponent<std::remove_pointer_t<F>>(key);
  } else if constexpr (detail::IsComponentRef<F>::value) {
    out = F(GetComponent<typename detail::IsComponentRef<F>::Target>(key));
  } else {
    static_assert(sizeof(F) == 0, "a field type that templates cannot bind");
  }
}

}  // namespace engine
