#pragma once
// Internal to templates: how references are written and how node paths are
// followed, shared by reading a template and binding an instance.

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace engine {

class SceneObject;

enum class ReferenceKind { Node, Sprite, Template };

// The kind of reference a JSON value is written as, if it is one: an object
// holding "node" (and perhaps "component"), "sprite" or "template".
std::optional<ReferenceKind> ReferenceKindOf(const nlohmann::json& value);
inline bool IsReference(const nlohmann::json& value, ReferenceKind kind) { return ReferenceKindOf(value) == kind; }

// Follows a node path from a node: parts separated by '/', ".." for the
// parent, "" or "." for the node itself. parentOf(n) and childNamed(n, name)
// give the neighbours (null when there is none); stop is where ".." may not
// climb past (the root of the instance), or null for no limit.
template <class N, class ParentOf, class ChildNamed>
N* FollowPath(N* from, std::string_view path, const N* stop, ParentOf&& parentOf, ChildNamed&& childNamed) {
  N* node = from;
  while (node) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    if (part == "..") {
      if (node == stop) return nullptr;
      node = parentOf(node);
    } else if (!part.empty() && part != ".") {
      node = childNamed(node, part);
    }
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return node;
}

// The same over scene objects, with no limit above.
SceneObject* FollowNodePath(SceneObject* from, std::string_view path);

}  // namespace engine
