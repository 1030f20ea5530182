/*
 * Reads template JSON into a tree of nodes and builds scene objects from that tree. Parse runs a
 * Reader over the text, which checks the shape, records every reference and then tests the node
 * references against the finished tree. Instantiate walks the same tree twice over: first it
 * creates objects and components, then it binds properties from a list of pending components.
 * SpriteUses and ComponentTypes only query the tree. Nodes keep their JSON path, so errors raised
 * long after reading can still name the place.
 */
#include "engine/assets/Template.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetRoot.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Properties.h"
#include "engine/assets/TemplateInstance.h"
#include "engine/assets/TemplateNode.h"
#include "engine/assets/TemplatePaths.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

using json = nlohmann::json;

// Reads one file into nodes, checking the shape as it goes.
class Reader {
 public:
  // Keeps references to both arguments, so they must outlive the reader; Parse passes members of
  // the template being filled.
  Reader(const std::string& source, std::vector<TemplateReference>& refs) : source_(source), refs_(refs) {}

  [[noreturn]] void Fail(const std::string& where, const std::string& message) const {
    throw TemplateError(source_, where, message);
  }

  // Reads j and everything below it into node, adding one to count per node. The path at is "" for
  // the root and, for example, "/children/0" for its first child.
  void ReadNode(const json& j, const std::string& at, Template::Node& node, std::size_t& count) {
    if (!j.is_object()) Fail(at, "expected a node object");
    ++count;
    node.jsonPath = at;
    for (const auto& [key, value] : j.items()) {
      const std::string where = at + "/" + key;
      if (key == "name") {
        if (!value.is_string() || value.get<std::string>().empty()) Fail(where, "expected a non-empty text");
        node.name = value.get<std::string>();
        // '/' separates the steps of a node path, so a name holding one could not be reached by a
        // reference.
        if (node.name.find('/') != std::string::npos) Fail(where, "a node name may not hold '/'");
      } else if (key == "active") {
        if (!value.is_boolean()) Fail(where, "expected true or false");
        node.active = value.get<bool>();
      } else if (key == "tag") {
        if (!value.is_string()) Fail(where, "expected a text");
        node.tag = value.get<std::string>();
      } else if (key == "rect") {
        ReadRect(value, where, node);
      } else if (key == "components") {
        if (!value.is_array()) Fail(where, "expected a list of components");
        for (std::size_t i = 0; i < value.size(); ++i) ReadComponent(value[i], where + "/" + std::to_string(i), node);
      } else if (key == "children") {
        if (!value.is_array()) Fail(where, "expected a list of nodes");
        // Sized once before any child is read: the children's own children store pointers to them,
        // and growing the list later would move nodes and leave those pointers dangling.
        node.children.resize(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
          node.children[i].parent = &node;
          ReadNode(value[i], where + "/" + std::to_string(i), node.children[i], count);
        }
      } else {
        Fail(where, "unknown key '" + key + "' (a node has name, active, tag, rect, components, children)");
      }
    }
    // Checked after the loop because the name may be missing altogether, which no branch above
    // would notice.
    if (node.name.empty()) Fail(at, "a node needs a name");
  }

 private:
  // The finite check is made on the converted floats, so it covers what is really stored in the
  // node.
  Vec2 ReadVec2(const json& v, const std::string& where) const {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) Fail(where, "expected [x, y]");
    Vec2 out{v[0].get<float>(), v[1].get<float>()};
    if (!std::isfinite(out.x) || !std::isfinite(out.y)) Fail(where, "expected finite numbers");
    return out;
  }

  // Keys left out keep the values the node was created with.
  void ReadRect(const json& r, const std::string& at, Template::Node& node) const {
    if (!r.is_object()) Fail(at, "expected a rect object");
    for (const auto& [key, value] : r.items()) {
      const std::string where = at + "/" + key;
      if (key == "anchorMin") {
        node.anchorMin = ReadVec2(value, where);
      } else if (key == "anchorMax") {
        node.anchorMax = ReadVec2(value, where);
      } else if (key == "pivot") {
        node.pivot = ReadVec2(value, where);
      } else if (key == "pos") {
        node.pos = ReadVec2(value, where);
      } else if (key == "size") {
        node.size = ReadVec2(value, where);
      } else if (key == "scale") {
        if (!value.is_array() || (value.size() != 2 && value.size() != 3)) Fail(where, "expected [x, y, z]");
        for (const auto& x : value)
          if (!x.is_number()) Fail(where, "expected [x, y, z]");
        // Two numbers are accepted as well: [2, 3] becomes (2, 3, 1).
        node.scale = {value[0].get<float>(), value[1].get<float>(), value.size() == 3 ? value[2].get<float>() : 1.0f};
      } else if (key == "rotation") {
        if (!value.is_number()) Fail(where, "expected a number of degrees");
        node.rotation = value.get<float>();
      } else {
        Fail(where, "unknown key '" + key + "' (a rect has anchorMin, anchorMax, pivot, pos, size, scale, rotation)");
      }
    }
  }

  // The description is filled locally and joins the node only when complete. Its position in the
  // list sets the order in which Instantiate creates and binds components.
  void ReadComponent(const json& c, const std::string& at, Template::Node& node) {
    if (!c.is_object()) Fail(at, "expected a component object");
    Template::Node::ComponentDesc desc;
    desc.jsonPath = at;
    for (const auto& [key, value] : c.items()) {
      const std::string where = at + "/" + key;
      if (key == "type") {
        if (!value.is_string() || value.get<std::string>().empty()) Fail(where, "expected a component type name");
        desc.type = value.get<std::string>();
      } else if (key == "enabled") {
        if (!value.is_boolean()) Fail(where, "expected true or false");
        desc.enabled = value.get<bool>();
      } else if (key == "properties") {
        if (!value.is_object()) Fail(where, "expected a properties object");
        // Kept as raw JSON: what a property means is known only to the component's binders, which
        // read it in Instantiate.
        desc.properties = value;
        // The object itself holds property names; references are inside.
        for (const auto& [name, property] : value.items()) ScanReferences(property, where + "/" + name);
      } else {
        Fail(where, "unknown key '" + key + "' (a component has type, enabled, properties)");
      }
    }
    if (desc.type.empty()) Fail(at, "a component needs a type");
    node.components.push_back(std::move(desc));
  }

  // Notes every reference in a property value, checking its form.
  void ScanReferences(const json& v, const std::string& at) {
    // Tried before the plain object case, since a reference is itself a JSON object.
    if (auto kind = ReferenceKindOf(v)) {
      switch (*kind) {
        case ReferenceKind::Node: refs_.push_back({TemplateReference::Kind::Node, v["node"].get<std::string>(), at}); break;
        case ReferenceKind::Sprite:
        case ReferenceKind::Template: {
          const bool sprite = *kind == ReferenceKind::Sprite;
          std::string path = v[sprite ? "sprite" : "template"].get<std::string>();
          // Only the form of the path is tested here; nothing is loaded while reading.
          if (!IsSafeAssetPath(path)) Fail(at, "'" + path + "' is not an asset path inside the asset folder");
          refs_.push_back({sprite ? TemplateReference::Kind::Sprite : TemplateReference::Kind::Template, path, at});
          break;
        }
      }
      // A reference is a leaf, so there is nothing inside it to scan.
      return;
    }
    if (v.is_object()) {
      // An object that names a path under a reference key but holds more
      // is a reference written wrong.
      for (const char* key : {"node", "sprite", "template"}) {
        auto it = v.find(key);
        // For example {"sprite": "a", "size": 2} fails here, while {"node": 5} passes as plain
        // data because its value is not a text.
        if (it != v.end() && it->is_string())
          Fail(at, std::string("a reference holds \"") + key + "\" (a text) and nothing else" +
                       (std::string(key) == "node" ? " but \"component\"" : ""));
      }
      for (const auto& [key, value] : v.items()) ScanReferences(value, at + "/" + key);
    } else if (v.is_array()) {
      for (std::size_t i = 0; i < v.size(); ++i) ScanReferences(v[i], at + "/" + std::to_string(i));
    }
  }

 public:
  // Node references must lead to a node of this template.
  void CheckNodeReferences(const Template::Node& root) const {
    // Runs once the whole tree is read, because a path may lead to a node that comes later in the
    // file.
    for (const TemplateReference& ref : refs_) {
      if (ref.kind != TemplateReference::Kind::Node) continue;
      const Template::Node* from = OwnerOf(root, ref.jsonPath);
      // FollowPath gets the two moves it needs as functions: up to the parent, and down to a child
      // by name. Among siblings of the same name the first one is taken.
      const Template::Node* to = FollowPath<const Template::Node>(
          from, ref.value, &root, [](const Template::Node* n) { return n->parent; },
          [](const Template::Node* n, std::string_view name) -> const Template::Node* {
            for (const auto& c : n->children)
              if (c.name == name) return &c;
            return nullptr;
          });
      if (!to) Fail(ref.jsonPath, "no node '" + ref.value + "' from '" + from->name + "'");
    }
  }

 private:
  // The node whose component holds the property at jsonPath.
  static const Template::Node* OwnerOf(const Template::Node& root, const std::string& jsonPath) {
    const Template::Node* best = &root;
    std::size_t bestLength = 0;
    std::vector<const Template::Node*> stack{&root};
    while (!stack.empty()) {
      const Template::Node* n = stack.back();
      stack.pop_back();
      // The closing "/components/" makes the match exact: "/children/1" does not claim a property
      // under "/children/10/components/0".
      const std::string prefix = n->jsonPath + "/components/";
      if (jsonPath.compare(0, prefix.size(), prefix) == 0 && prefix.size() > bestLength) {
        best = n;
        bestLength = prefix.size();
      }
      for (const auto& c : n->children) stack.push_back(&c);
    }
    return best;
  }

  const std::string& source_;
  std::vector<TemplateReference>& refs_;
};

// "line L, column C" of a byte offset.
std::string Position(std::string_view text, std::size_t byte) {
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// A component created but not yet bound. desc points into the template's tree, so the list is used
// only within one Instantiate call.
struct Pending {
  Component* component;
  const Template::Node::ComponentDesc* desc;
  const ComponentRegistry::Entry* entry;
};

// Writes every rect value, so keys the file left out are applied as the node's defaults.
void ApplyRect(Transform& t, const Template::Node& n) {
  t.SetAnchors(n.anchorMin, n.anchorMax);
  t.SetPivot(n.pivot);
  t.SetSizeDelta(n.size);
  t.SetAnchoredPosition(n.pos);
  t.SetLocalScale(n.scale);
  t.SetLocalRotationZ(n.rotation);
}

}  // namespace

// Both are defined here, where Node is a complete type; the header only declares it, and
// destroying the unique_ptr to it needs the full definition.
Template::Template() = default;
Template::~Template() = default;

const std::string& Template::RootName() const { return root_->name; }

std::shared_ptr<const Template> Template::Parse(std::string_view text, std::string source, std::string assetPath) {
  json j;
  try {
    j = json::parse(text.begin(), text.end());
  } catch (const json::parse_error& e) {
    std::string what = e.what();
    // nlohmann's own text starts with an id; keep what follows its colon.
    if (auto colon = what.find(": "); colon != std::string::npos) what = what.substr(colon + 2);
    // The parser counts bytes from 1 and Position takes an offset from 0, hence the minus one; a
    // count of 0 stays 0.
    throw TemplateError(source, "", Position(text, e.byte > 0 ? e.byte - 1 : 0) + ": not valid JSON: " + what);
  }
  // make_shared cannot reach the private constructor, so the object is made with new.
  std::shared_ptr<Template> t(new Template());
  t->source_ = std::move(source);
  t->assetPath_ = std::move(assetPath);
  t->root_ = std::make_unique<Node>();
  // The source must already be moved into the template, because the reader refers to t->source_
  // for its errors.
  Reader reader(t->source_, t->references_);
  reader.ReadNode(j, "", *t->root_, t->nodeCount_);
  reader.CheckNodeReferences(*t->root_);
  return t;
}

namespace {

// Searches one property value to any depth. Every sprite inside gets the same size, that of the
// node holding the component; plain numbers and texts end the search.
void CollectSpriteUses(const nlohmann::json& v, Vec2 size, std::vector<TemplateSpriteUse>& out) {
  if (ReferenceKindOf(v) == ReferenceKind::Sprite) {
    out.push_back({v["sprite"].get<std::string>(), size});
  } else if (v.is_object() || v.is_array()) {
    for (const auto& item : v) CollectSpriteUses(item, size, out);
  }
}

// scale arrives as the product of the ancestors' scales and is multiplied by the node's own before
// it goes down. A node of size 100x40 and scale 1.5 under a parent of scale 2 gives 300x120.
// Inactive nodes and disabled components are counted too.
void CollectSpriteUses(const Template::Node& node, Vec2 scale, std::vector<TemplateSpriteUse>& out) {
  scale = {scale.x * node.scale.x, scale.y * node.scale.y};
  const bool fixed = node.anchorMin == node.anchorMax;
  // fabs because a negative scale mirrors a picture without changing how large it is drawn.
  const Vec2 size = fixed ? Vec2{std::fabs(node.size.x * scale.x), std::fabs(node.size.y * scale.y)} : Vec2{0, 0};
  for (const auto& c : node.components) CollectSpriteUses(c.properties, size, out);
  for (const Template::Node& child : node.children) CollectSpriteUses(child, scale, out);
}

}  // namespace

std::vector<TemplateSpriteUse> Template::SpriteUses() const {
  std::vector<TemplateSpriteUse> out;
  CollectSpriteUses(*root_, {1, 1}, out);
  return out;
}

std::vector<std::string> Template::ComponentTypes() const {
  std::vector<std::string> types;
  std::vector<const Node*> stack{root_.get()};
  while (!stack.empty()) {
    const Node* n = stack.back();
    stack.pop_back();
    for (const auto& c : n->components)
      if (std::find(types.begin(), types.end(), c.type) == types.end()) types.push_back(c.type);
    // Pushed last to first so that the first child is popped next; this makes the walk depth-first
    // with siblings in list order, as the order of first use requires.
    for (auto it = n->children.rbegin(); it != n->children.rend(); ++it) stack.push_back(&*it);
  }
  return types;
}

SceneObject* Template::Instantiate(SceneObject* parent, bool keepWorldPosition) const {
  // Components are created now and run once the scope closes, when this
  // call returns: after every property of the tree is bound.
  ConstructionScope scope;
  SceneObject* root = nullptr;
  std::vector<Pending> pending;
  // Only a guess at the number of components; the list grows if there are more.
  pending.reserve(nodeCount_ * 2);

  // Creates an object, its components and then its children, binding nothing yet. A lambda cannot
  // name itself, so it is passed in as self for the recursion.
  auto build = [&](auto& self, const Node& n, SceneObject* under) -> SceneObject* {
    SceneObject* o = SceneObject::Create(n.name, under);
    // The first object created is the root. It is noted before any component is made, so that the
    // catch block can destroy the tree if a later step throws.
    if (!root) root = o;
    if (!n.tag.empty()) o->SetTag(n.tag);
    ApplyRect(o->GetTransform(), n);
    for (const auto& desc : n.components) {
      const ComponentRegistry::Entry* entry = ComponentRegistry::Find(desc.type);
      if (!entry) throw TemplateError(source_, desc.jsonPath + "/type", "unknown component type '" + desc.type + "'");
      Component* c = entry->create(*o);
      if (!desc.enabled) c->SetEnabled(false);
      pending.push_back({c, &desc, entry});
    }
    // Added after the root's own components and before its children. A template parsed without an
    // asset path is named by its source instead.
    if (o == root) o->AddComponent<TemplateInstance>(assetPath_.empty() ? source_ : assetPath_);
    for (const auto& child : n.children) self(self, child, o);
    // Comes last, when the node's components and children already exist.
    if (!n.active) o->SetActive(false);
    return o;
  };

  try {
    // With keepWorldPosition the tree is first built without a parent, so the rect values count as
    // root values; the SetParent below then moves it while keeping its place in the world. Without
    // it, the tree is built directly under parent.
    build(build, *root_, keepWorldPosition ? nullptr : parent);
    if (keepWorldPosition && parent) root->SetParent(parent, true);
    // Starts only when every object and component exists, so a property of the first node can
    // refer to the last one. Binding follows the order of creation.
    for (const Pending& p : pending) {
      Properties props(p.desc->properties, *p.component->Owner(), source_, p.desc->jsonPath + "/properties", p.entry->name);
      for (const auto& bind : p.entry->binders) {
        try {
          bind(*p.component, props);
        } catch (const TemplateError&) {
          // Already names its file and place, so it passes unchanged; other exceptions are wrapped
          // below with the component's path and type name.
          throw;
        } catch (const std::exception& e) {
          throw TemplateError(source_, p.desc->jsonPath, p.entry->name + ": " + e.what());
        }
      }
      // Must follow all binders of the component, since each may read a different part of the
      // properties.
      props.RequireAllRead();
    }
  } catch (...) {
    // Nothing of a half-built tree may run or stay.
    Destroy(root);
    // The caller gets the original error, after the objects built so far have been given to
    // Destroy.
    throw;
  }
  return root;
}

}  // namespace engine
