#pragma once
// The interface's named colours and text styles, defined once in the style
// file (asset "style", style.json) and named by the templates:
//   {"colors": {"ivory": "#f6f0e1", ...},
//    "textStyles": {"title": {"color": "goldLight", "bold": true}, ...}}
// A text style sets any of a text's colour, weight and size; what a text
// states itself wins over its style. A fault in the style file raises a
// TemplateError naming the file and the entry.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

struct TextStyle {
  std::optional<Color> color;
  std::optional<bool> bold;
  std::optional<float> fontSize;
};

class Style {
 public:
  // The shipped style file, read once (again after Assets::ClearCache); an
  // empty style when there is none.
  static const Style& Shipped();
  // Reads a style file's text; source names it in errors.
  static Style Parse(std::string_view text, const std::string& source);

  const std::string& Source() const { return source_; }
  const Color* ColorNamed(std::string_view name) const;
  const TextStyle* TextStyleNamed(std::string_view name) const;

 private:
  std::string source_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, TextStyle, std::less<>> textStyles_;
};

}  // namespace engine
