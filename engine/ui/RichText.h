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

class RichText {
 public:
  // The text split into runs of one style. Adjacent runs of the same style
  // are merged; empty runs are left out.
  static std::vector<RichRun> Parse(std::string_view text);
  // The text with the tags removed.
  static std::string Strip(std::string_view text);
  // Number of visible characters (UTF-8 code points outside tags).
  static std::size_t VisibleLength(std::string_view text);
  // The shortest prefix that shows the first `visible` characters, ending
  // on a character boundary and never inside a tag: the typing effect shows
  // this, so the player never sees half a tag.
  static std::string_view VisiblePrefix(std::string_view text, std::size_t visible);
  // True when the text has at least one colour tag.
  static bool HasColorTags(std::string_view text);
  // "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> ParseHexColor(std::string_view hex);
};

}  // namespace engine
