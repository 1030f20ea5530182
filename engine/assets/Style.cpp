/*
 * Turns the JSON text of a style into two maps by name and keeps the shared style in the asset
 * cache. Parse checks the top-level entries first, then fills the colours, then the text styles,
 * which look their colours up in the finished map. Shipped loads and parses on first use, and the
 * lookups hand out pointers into the maps.
 */
#include "engine/assets/Style.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetCache.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TemplateError.h"
#include "engine/ui/RichText.h"

namespace engine {
namespace {

using json = nlohmann::json;

constexpr std::string_view kStylePath = "style";

}  // namespace

Style Style::Parse(std::string_view text, const std::string& source) {
  Style style;
  style.source_ = source;
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::parse_error& e) {
    throw TemplateError(source, "", std::string("not valid JSON: ") + e.what());
  }
  if (!doc.is_object()) throw TemplateError(source, "", "expected an object of \"colors\" and \"textStyles\"");
  // Both entries may be absent, but any other is refused, so a misspelt "color" fails here instead
  // of being dropped.
  for (const auto& [key, value] : doc.items()) {
    if (key != "colors" && key != "textStyles") throw TemplateError(source, "/" + key, "unknown entry '" + key + "'");
    if (!value.is_object()) throw TemplateError(source, "/" + key, "expected an object of names");
  }
  if (doc.contains("colors")) {
    for (const auto& [name, value] : doc["colors"].items()) {
      const std::optional<Color> c =
          value.is_string() ? RichText::ParseHexColor(value.get<std::string>()) : std::nullopt;
      if (!c) throw TemplateError(source, "/colors/" + name, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
      style.colors_.emplace(name, *c);
    }
  }
  // Has to come after the colours, because ColorNamed below searches the map they were put in.
  if (doc.contains("textStyles")) {
    for (const auto& [name, value] : doc["textStyles"].items()) {
      const std::string where = "/textStyles/" + name;
      if (!value.is_object()) throw TemplateError(source, where, "expected an object of text properties");
      // A property the entry leaves out stays an empty optional, which is different from "bold":
      // false.
      TextStyle ts;
      for (const auto& [key, v] : value.items()) {
        if (key == "color") {
          const Color* c = v.is_string() ? style.ColorNamed(v.get<std::string>()) : nullptr;
          if (!c) throw TemplateError(source, where + "/color", "expected the name of a colour above");
          // Copies the value, so the text style keeps no pointer into colors_.
          ts.color = *c;
        } else if (key == "bold") {
          if (!v.is_boolean()) throw TemplateError(source, where + "/bold", "expected true or false");
          ts.bold = v.get<bool>();
        } else if (key == "fontSize") {
          if (!v.is_number() || v.get<float>() <= 0)
            throw TemplateError(source, where + "/fontSize", "expected a size above 0");
          ts.fontSize = v.get<float>();
        } else {
          throw TemplateError(source, where + "/" + key, "unknown property '" + key + "' (color, bold, fontSize)");
        }
      }
      style.textStyles_.emplace(name, ts);
    }
  }
  return style;
}

const Style& Style::Shipped() {
  detail::AssetCache& cache = detail::TheAssetCache();
  // A missing file caches an empty style, so it is not looked for again while that is held. An
  // error thrown by Parse leaves the cache unset, and the next call tries again.
  if (!cache.style) {
    const std::shared_ptr<const TextAsset> file = Assets::LoadText(kStylePath);
    cache.style = std::make_shared<const Style>(file ? Parse(file->text, std::string(kStylePath) + ".json") : Style{});
  }
  return *cache.style;
}

// Null for an unknown name; otherwise the pointer is good as long as this Style lives.
const Color* Style::ColorNamed(std::string_view name) const {
  const auto it = colors_.find(name);
  return it == colors_.end() ? nullptr : &it->second;
}

const TextStyle* Style::TextStyleNamed(std::string_view name) const {
  // The map compares with std::less<>, so a string_view is looked up without building a
  // std::string.
  const auto it = textStyles_.find(name);
  return it == textStyles_.end() ? nullptr : &it->second;
}

}  // namespace engine
