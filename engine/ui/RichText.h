#pragma once
// The rich-text markup texts understand:
//   <color=#RRGGBB>..</color>, <color=#RRGGBBAA>..</color>, <b>..</b>
// Tags nest. Anything that is not one of these tags, or a closing tag with
// nothing open, is shown as it stands.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct RichRun {
  std::string text;              // UTF-8, tags removed
  bool bold = false;
  std::optional<Color> color;    // none: the label's own colour
  bool operator==(const RichRun&) const = default;
};

// A tag at the start of a text, as the markup reads it.
struct RichTag {
  enum class Kind { None, ColorOpen, ColorClose, BoldOpen, BoldClose };
  Kind kind = Kind::None;
  std::size_t length = 0;  // bytes; 0 when no tag starts there
};

class RichText {
 public:
  // The text split into runs of one style. Adjacent runs of the same style
  // are merged; empty runs are left out.
  static std::vector<RichRun> Parse(std::string_view text);
  // The text with the tags removed.
  static std::string Strip(std::string_view text);
  // The tag that starts text, if one does (whether it applies depends on
  // what is open before it: a closing tag with nothing open is shown).
  static RichTag TagAt(std::string_view text);
  // True when the text has at least one colour tag.
  static bool HasColorTags(std::string_view text);
  // "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> ParseHexColor(std::string_view hex);
};

}  // namespace engine
