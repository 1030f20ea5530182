#pragma once
// UTF-8 character boundaries for the text code: labels, rich text and the
// typing effect count and cut text by whole characters.

#include <cstddef>
#include <string_view>

namespace engine {

// Bytes of the UTF-8 character that starts text (1 for a byte that starts
// no well-formed character, so a damaged text still moves on; 0 for an
// empty text).
inline std::size_t Utf8CharLength(std::string_view text) {
  if (text.empty()) return 0;
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
  if (n > text.size()) return 1;
  for (std::size_t i = 1; i < n; ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 1;
  return n;
}

}  // namespace engine
