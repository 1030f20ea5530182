#include "engine/motion/RichTextCut.h"

namespace engine {
namespace {

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Bytes of the UTF-8 character starting at text[0] (1 for a stray byte).
std::size_t CharLength(std::string_view text) {
  auto lead = static_cast<unsigned char>(text[0]);
  std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
  if (n > text.size()) return 1;
  for (std::size_t i = 1; i < n; ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 1;
  return n;
}

// Walks the text: calls onTag(bytes) for each tag and onChar(bytes) for
// each visible character; either returns false to stop. Returns the offset
// where the walk stopped.
template <class Tag, class Char>
std::size_t Walk(std::string_view text, bool richText, Tag&& onTag, Char&& onChar) {
  std::size_t at = 0;
  while (at < text.size()) {
    std::string_view rest = text.substr(at);
    std::size_t tag = richText ? RichTagLength(rest) : 0;
    if (tag > 0) {
      if (!onTag(tag)) return at;
      at += tag;
      continue;
    }
    std::size_t ch = CharLength(rest);
    if (!onChar(ch)) return at;
    at += ch;
  }
  return at;
}

// Offset just past the first `visible` characters and the tags after them.
std::size_t CutPoint(std::string_view text, std::size_t visible, bool richText) {
  std::size_t seen = 0;
  return Walk(
      text, richText, [](std::size_t) { return true; },
      [&](std::size_t) {
        if (seen == visible) return false;
        ++seen;
        return true;
      });
}

}  // namespace

std::size_t RichTagLength(std::string_view text) {
  if (text.empty() || text[0] != '<') return 0;
  for (std::string_view fixed : {"<b>", "</b>", "</color>"})
    if (text.substr(0, fixed.size()) == fixed) return fixed.size();
  constexpr std::string_view open = "<color=#";
  if (text.substr(0, open.size()) != open) return 0;
  std::size_t digits = 0;
  while (open.size() + digits < text.size() && IsHex(text[open.size() + digits])) ++digits;
  if ((digits != 6 && digits != 8) || open.size() + digits >= text.size() || text[open.size() + digits] != '>') return 0;
  return open.size() + digits + 1;
}

std::size_t VisibleLength(std::string_view text, bool richText) {
  std::size_t count = 0;
  Walk(
      text, richText, [](std::size_t) { return true; },
      [&](std::size_t) {
        ++count;
        return true;
      });
  return count;
}

std::string VisiblePrefix(std::string_view text, std::size_t visible, bool richText) {
  return std::string(text.substr(0, CutPoint(text, visible, richText)));
}

std::string VisibleSuffix(std::string_view text, std::size_t visible, bool richText) {
  return std::string(text.substr(CutPoint(text, visible, richText)));
}

}  // namespace engine
