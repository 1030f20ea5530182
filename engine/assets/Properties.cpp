/*
 * Reads typed values out of one JSON object of a template and turns bad input into a TemplateError
 * that carries the file and the JSON path. The typed getters go through Value, which demands the
 * key and records it as read; each then checks the form before converting. Unread and
 * RequireAllRead compare that record with the keys present to find misspelt ones. References are
 * resolved from the owner node, through the component registry or through Assets, and a target
 * that is not found is an error, not a null result.
 */
#include "engine/assets/Properties.h"

#include <nlohmann/json.hpp>

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Style.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateError.h"
#include "engine/assets/TemplatePaths.h"
#include "engine/ui/RichText.h"

namespace engine {
namespace {

using json = nlohmann::json;

// Shortens a value for error messages: text of more than 40 bytes is cut to 37 and three dots, so
// the result never exceeds 40.
std::string Describe(const json& v) {
  std::string text = v.dump();
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return text;
}

}  // namespace

// Only pointers to the JSON object and the owner are kept, so both must outlive this instance. The
// strings are its own.
Properties::Properties(const json& object, SceneObject& owner, std::string file, std::string jsonPath,
                       std::string typeName)
    : object_(&object), owner_(&owner), file_(std::move(file)), jsonPath_(std::move(jsonPath)), typeName_(std::move(typeName)) {}

// Does not mark the key as read, so a binder that only tests a key still leaves it to be reported.
// A key whose value is null counts as present, and a getter then fails on its form.
bool Properties::Has(std::string_view key) const { return object_->is_object() && object_->contains(key); }

std::string Properties::PathOf(std::string_view key) const { return jsonPath_ + "/" + std::string(key); }

// The path of a list entry: index 2 of "states" ends in "/states/2".
std::string Properties::PathOf(std::string_view key, std::size_t index) const {
  return PathOf(key) + "/" + std::to_string(index);
}

void Properties::FailAt(const std::string& where, const std::string& message) const {
  throw TemplateError(file_, where, typeName_.empty() ? message : typeName_ + ": " + message);
}

void Properties::Fail(std::string_view key, const std::string& message) const { FailAt(PathOf(key), message); }

// Prefers the name templates use. Unregistered types, such as a shared base class, fall back to
// the readable C++ name, or to the raw one if that cannot be had.
std::string Properties::TypeLabel(const std::type_info& type) {
  std::string name = ComponentRegistry::NameOf(type);
  if (!name.empty()) return name;
  int status = 0;
  // __cxa_demangle returns memory from malloc, so it has to be released with free and not delete.
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  name = status == 0 && readable ? readable.get() : type.name();
  // Drops the 8 characters of a leading "engine::", so "engine::Graphic" is shown as "Graphic".
  if (name.rfind("engine::", 0) == 0) name = name.substr(8);
  return name;
}

const json& Properties::Value(std::string_view key) const {
  if (!Has(key)) Fail(key, "missing property '" + std::string(key) + "'");
  // Recorded before the caller checks the form; read_ is mutable because the getters are const.
  // The reference returned points into the template's JSON, not to a copy.
  read_.emplace(key);
  return object_->find(key).value();
}

std::vector<std::string> Properties::Unread() const {
  std::vector<std::string> keys;
  if (!object_->is_object()) return keys;
  for (const auto& [k, v] : object_->items())
    if (!read_.count(k)) keys.push_back(k);
  return keys;
}

void Properties::RequireAllRead() const {
  // Fail throws, so only the first unread key is reported.
  for (const std::string& key : Unread()) Fail(key, "unknown property '" + key + "'");
}

bool Properties::GetBool(std::string_view key) const {
  const json& v = Value(key);
  if (!v.is_boolean()) Fail(key, "expected true or false, found " + Describe(v));
  return v.get<bool>();
}

int Properties::GetInt(std::string_view key) const {
  const json& v = Value(key);
  // The JSON number must be written as an integer: 3.0 is held as floating point and is refused.
  if (v.is_number_integer() && v.get<long long>() >= std::numeric_limits<int>::min() &&
      v.get<long long>() <= std::numeric_limits<int>::max())
    return static_cast<int>(v.get<long long>());
  if (v.is_number_unsigned() && v.get<unsigned long long>() <= static_cast<unsigned long long>(std::numeric_limits<int>::max()))
    return static_cast<int>(v.get<unsigned long long>());
  Fail(key, "expected a whole number, found " + Describe(v));
}

float Properties::GetFloat(std::string_view key) const {
  const json& v = Value(key);
  // Integers are accepted too, so 2 reads as 2.0.
  if (!v.is_number()) Fail(key, "expected a number, found " + Describe(v));
  return v.get<float>();
}

std::string Properties::GetString(std::string_view key) const {
  const json& v = Value(key);
  if (!v.is_string()) Fail(key, "expected a text, found " + Describe(v));
  return v.get<std::string>();
}

Vec2 Properties::GetVec2(std::string_view key) const {
  const json& v = Value(key);
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
    Fail(key, "expected [x, y], found " + Describe(v));
  return {v[0].get<float>(), v[1].get<float>()};
}

Vec3 Properties::GetVec3(std::string_view key) const {
  const json& v = Value(key);
  bool ok = v.is_array() && (v.size() == 2 || v.size() == 3);
  // Stops at the first entry that is not a number, and does not run at all when the length is
  // wrong.
  for (std::size_t i = 0; ok && i < v.size(); ++i) ok = v[i].is_number();
  if (!ok) Fail(key, "expected [x, y, z], found " + Describe(v));
  return {v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : 0.0f};
}

Color Properties::GetColor(std::string_view key) const {
  const json& v = Value(key);
  if (v.is_string()) {
    const std::string text = v.get<std::string>();
    // Hex notation is tried before the style's names, so a name that parses as hex could never be
    // reached.
    if (auto c = RichText::ParseHexColor(text)) return *c;
    // An empty text or a malformed "#..." cannot be a name, so it drops to the general message at
    // the end, which lists the accepted forms.
    if (!text.empty() && text[0] != '#') {
      const Style& style = Style::Shipped();
      if (const Color* c = style.ColorNamed(text)) return *c;
      Fail(key, "no colour named '" + text + "' on node '" + owner_->Name() + "' (the colours are named in " +
                    (style.Source().empty() ? std::string("style.json, which is missing") : style.Source()) + ")");
    }
  } else if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
    bool ok = true;
    for (const auto& x : v) ok = ok && x.is_number();
    // Three numbers give an opaque colour. The components are passed on without a range check.
    if (ok) return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.0f};
  }
  Fail(key,
       "expected a colour: a name of the style file, \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a], found " + Describe(v));
}

// Returns a reference to the style's own entry, whose optional parts tell the caller what the
// style sets.
const TextStyle& Properties::GetTextStyle(std::string_view key) const {
  const json& v = Value(key);
  if (!v.is_string()) Fail(key, "expected the name of a text style, found " + Describe(v));
  const Style& style = Style::Shipped();
  if (const TextStyle* ts = style.TextStyleNamed(v.get<std::string>())) return *ts;
  Fail(key, "no text style named '" + v.get<std::string>() + "' on node '" + owner_->Name() +
                "' (the styles are named in " +
                (style.Source().empty() ? std::string("style.json, which is missing") : style.Source()) + ")");
}

Ease Properties::GetEase(std::string_view key) const {
  const json& v = Value(key);
  if (v.is_string()) {
    if (auto e = EaseFromName(v.get<std::string>())) return *e;
  }
  Fail(key, "expected the name of an ease (\"Linear\", \"OutQuad\", ...), found " + Describe(v));
}

std::vector<float> Properties::GetFloats(std::string_view key) const {
  const json& v = Value(key);
  std::vector<float> out;
  if (v.is_array()) {
    for (const auto& x : v) {
      if (!x.is_number()) break;
      out.push_back(x.get<float>());
    }
    // The loop stops at the first wrong entry, so unequal sizes reveal it: [1, "a", 3] leaves 1
    // number against 3 entries and fails. An empty list is valid and gives an empty result.
    if (out.size() == v.size()) return out;
  }
  Fail(key, "expected a list of numbers, found " + Describe(v));
}

std::vector<std::string> Properties::GetStrings(std::string_view key) const {
  const json& v = Value(key);
  std::vector<std::string> out;
  if (v.is_array()) {
    for (const auto& x : v) {
      if (!x.is_string()) break;
      out.push_back(x.get<std::string>());
    }
    if (out.size() == v.size()) return out;
  }
  Fail(key, "expected a list of texts, found " + Describe(v));
}

// Checks the form of the reference first, since ResolveNode reads its "node" entry without testing
// for it.
const json& Properties::NodeRef(std::string_view key) const {
  const json& v = Value(key);
  if (!IsReference(v, ReferenceKind::Node)) Fail(key, "expected a node reference {\"node\": \"path\"}, found " + Describe(v));
  return v;
}

// The location is passed in because a reference inside a list is reported at its index, not just
// at the key.
SceneObject* Properties::ResolveNode(const json& ref, const std::string& where) const {
  const std::string path = ref.at("node").get<std::string>();
  SceneObject* node = FollowNodePath(owner_, path);
  if (!node) FailAt(where, "no node '" + path + "' from '" + owner_->Name() + "'");
  return node;
}

Component* Properties::FindNamedComponent(SceneObject& node, const json& ref, const std::string& where) const {
  auto it = ref.find("component");
  // Null means only that the reference names no component; an unknown type or one absent from the
  // node raises an error instead.
  if (it == ref.end()) return nullptr;
  const std::string name = it->get<std::string>();
  const ComponentRegistry::Entry* entry = ComponentRegistry::Find(name);
  if (!entry) FailAt(where, "unknown component type '" + name + "'");
  Component* c = entry->find(node);
  if (!c) FailAt(where, "no " + name + " on node '" + node.Name() + "'");
  return c;
}

SceneObject* Properties::GetNode(std::string_view key) const { return ResolveNode(NodeRef(key), PathOf(key)); }

std::vector<Properties::ListedNode> Properties::ListedNodes(std::string_view key) const {
  const json& v = Value(key);
  if (!v.is_array()) Fail(key, "expected a list of node references, found " + Describe(v));
  std::vector<ListedNode> out;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const std::string where = PathOf(key, i);
    if (!IsReference(v[i], ReferenceKind::Node)) FailAt(where, "expected a node reference, found " + Describe(v[i]));
    SceneObject* node = ResolveNode(v[i], where);
    // A component named by the entry is looked up even for GetNodes, which uses only the node, so
    // a wrong name fails there as well.
    out.push_back({node, FindNamedComponent(*node, v[i], where)});
  }
  return out;
}

std::vector<SceneObject*> Properties::GetNodes(std::string_view key) const {
  std::vector<SceneObject*> out;
  for (const ListedNode& entry : ListedNodes(key)) out.push_back(entry.node);
  return out;
}

SpritePtr Properties::GetSprite(std::string_view key) const {
  const json& v = Value(key);
  if (!IsReference(v, ReferenceKind::Sprite)) Fail(key, "expected a sprite reference {\"sprite\": \"path\"}, found " + Describe(v));
  const std::string path = v.at("sprite").get<std::string>();
  SpritePtr sprite = Assets::LoadSprite(path);
  // A failed load is reported here, so binders never receive a null sprite. GetTemplate does the
  // same.
  if (!sprite) Fail(key, "no sprite '" + path + "'");
  return sprite;
}

std::shared_ptr<const Template> Properties::GetTemplate(std::string_view key) const {
  const json& v = Value(key);
  if (!IsReference(v, ReferenceKind::Template))
    Fail(key, "expected a template reference {\"template\": \"path\"}, found " + Describe(v));
  const std::string path = v.at("template").get<std::string>();
  auto t = Assets::LoadTemplate(path);
  if (!t) Fail(key, "no template '" + path + "'");
  return t;
}

std::size_t Properties::Count(std::string_view key) const {
  const json& v = Value(key);
  if (!v.is_array()) Fail(key, "expected a list, found " + Describe(v));
  return v.size();
}

Properties Properties::Item(std::string_view key, std::size_t index) const {
  const json& v = Value(key);
  if (!v.is_array() || index >= v.size()) Fail(key, "no entry " + std::to_string(index));
  if (!v[index].is_object()) FailAt(PathOf(key, index), "expected an object, found " + Describe(v[index]));
  // The entry starts with an empty record of read keys, and Value has marked the whole list as
  // read here. Whoever reads the entry must therefore call RequireAllRead on it to catch unknown
  // keys. Node paths inside it still start from the same owner.
  return Properties(v[index], *owner_, file_, PathOf(key, index), typeName_);
}

}  // namespace engine
