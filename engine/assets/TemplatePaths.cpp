/*
 * Recognises references in template JSON by their exact shape and walks node paths over scene
 * objects.
 */
#include "engine/assets/TemplatePaths.h"

#include "engine/core/SceneObject.h"

namespace engine {

std::optional<ReferenceKind> ReferenceKindOf(const nlohmann::json& value) {
  if (!value.is_object()) return std::nullopt;
  auto is = [&](const char* key) {
    auto it = value.find(key);
    return it != value.end() && it->is_string();
  };
  // The size checks make the match exact: a "node" beside a string "component" passes, while
  // "node" beside another key fails here and again at the one-key test below.
  if (is("node") && (value.size() == 1 || (value.size() == 2 && is("component")))) return ReferenceKind::Node;
  if (value.size() != 1) return std::nullopt;
  if (is("sprite")) return ReferenceKind::Sprite;
  if (is("template")) return ReferenceKind::Template;
  return std::nullopt;
}

SceneObject* FollowNodePath(SceneObject* from, std::string_view path) {
  return FollowPath<SceneObject>(
      from, path, nullptr, [](SceneObject* n) { return n->Parent(); },
      [](SceneObject* n, std::string_view name) { return n->FindChild(name); });
}

}  // namespace engine
