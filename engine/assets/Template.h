#pragma once
// Templates: screens, rows and effects described as data, built into scene
// objects on demand.
//
// A template is a JSON file under templates/ holding one node:
//   {
//     "name": "GameUI",                      required, no '/'
//     "active": true,                        optional, default true
//     "tag": "",                             optional
//     "rect": {                              optional, each key optional
//       "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
//       "pos": [0, 0],                       anchored position
//       "size": [0, 0],                      size delta (the size itself for
//                                            anchors that do not stretch)
//       "scale": [1, 1, 1], "rotation": 0    local scale, z rotation (degrees)
//     },
//     "components": [                        optional, in order
//       { "type": "Image", "enabled": true, "properties": { ... } }
//     ],
//     "children": [ { ...node... } ]         optional, in drawing order
//   }
// A property is a plain JSON value (number, text, true/false, [x, y],
// "#RRGGBBAA", a list, an object) or a reference:
//   { "node": "Scroll/Content" }             a node, by path from the node
//                                            holding the component ("" is
//                                            that node, ".." steps up)
//   { "node": "Title", "component": "Text" } a component on a node (the
//                                            field's type says which; the
//                                            name is checked when given)
//   { "sprite": "sprites/ui/close" }         a sprite, by asset path
//   { "template": "templates/rows/Item" }    another template, by asset path
// Components are made by type name through the ComponentRegistry, which
// also binds their properties.
//
// Instantiate builds the whole tree with every component created, then binds
// every property (so references reach any node of the new tree), and only
// then lets the components run: their OnCreate and OnShow ("becomes
// visible") happen inside the Instantiate call, before it returns. The
// new root carries a TemplateInstance naming the template.
//
// Every fault raises a TemplateError naming the file and the JSON path: bad
// JSON or shape and node references that lead nowhere when the file is
// read; unknown component types, unknown or ill-typed properties and missing
// sprites or templates when it is instantiated (the half-built tree is then
// destroyed).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/TemplateError.h"
#include "engine/core/Math.h"

namespace engine {

class SceneObject;

struct TemplateReference {
  enum class Kind { Node, Sprite, Template };
  Kind kind = Kind::Node;
  std::string value;     // the path as written
  std::string jsonPath;  // where it is written
};

// A sprite a template draws, with the size its node has in reference units
// when the node's rect fixes one (times the scales of the node and of its
// parents in the template); zero when the rect stretches with its parent.
struct TemplateSpriteUse {
  std::string path;
  Vec2 size;
};

class Template {
 public:
  // Reads a template from its JSON text; source names the file in errors,
  // assetPath is the path it is loaded by.
  static std::shared_ptr<const Template> Parse(std::string_view json, std::string source, std::string assetPath = {});

  ~Template();
  Template(const Template&) = delete;
  Template& operator=(const Template&) = delete;

  const std::string& Source() const { return source_; }
  const std::string& AssetPath() const { return assetPath_; }
  const std::string& RootName() const;
  std::size_t NodeCount() const { return nodeCount_; }
  // Every component type it names, once each, in order of first use.
  std::vector<std::string> ComponentTypes() const;
  // Every reference its properties hold, in file order.
  const std::vector<TemplateReference>& References() const { return references_; }
  // Every sprite its properties name, in file order, with the size drawn.
  std::vector<TemplateSpriteUse> SpriteUses() const;

  // Builds a new instance as the last child of parent (a root of the active
  // scene when parent is null). With keepWorldPosition the rect's values are
  // taken as if the instance stood at the root, and its world position,
  // scale and rotation are kept when it moves under parent.
  SceneObject* Instantiate(SceneObject* parent = nullptr, bool keepWorldPosition = false) const;

  // Instantiate, then the first component of type T on the new root (null
  // when it has none).
  template <class T>
  T* InstantiateAs(SceneObject* parent = nullptr, bool keepWorldPosition = false) const;

  struct Node;

 private:
  Template();

  std::string source_;
  std::string assetPath_;
  std::unique_ptr<Node> root_;
  std::size_t nodeCount_ = 0;
  std::vector<TemplateReference> references_;
};

}  // namespace engine

#include "engine/core/SceneObject.h"

template <class T>
T* engine::Template::InstantiateAs(SceneObject* parent, bool keepWorldPosition) const {
  SceneObject* root = Instantiate(parent, keepWorldPosition);
  return root ? root->GetComponent<T>() : nullptr;
}
