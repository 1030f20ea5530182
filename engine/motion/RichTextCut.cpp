#include "engine/motion/RichTextCut.h"

#include "engine/base/Utf8.h"
#include "engine/ui/RichText.h"

namespace engine {
namespace {

// Walks the text as a label shows it: calls onTag(bytes) for each tag that
// applies and onChar(bytes) for each visible character; either returns
// false to stop. Returns the offset where the walk stopped. A closing tag
// with nothing of its kind open is shown, so it counts as characters.
template <class Tag, class Char>
std::size_t Walk(std::string_view text, bool richText, Tag&& onTag, Char&& onChar) {
  std::size_t at = 0;
  int colors = 0, bold = 0;
  while (at < text.size()) {
    const std::string_view rest = text.substr(at);
    const RichTag tag = richText ? RichText::TagAt(rest) : RichTag{};
    bool applies = true;
    switch (tag.kind) {
      case RichTag::Kind::ColorOpen: ++colors; break;
      case RichTag::Kind::BoldOpen: ++bold; break;
      case RichTag::Kind::ColorClose:
        applies = colors > 0;
        if (applies) --colors;
        break;
      case RichTag::Kind::BoldClose:
        applies = bold > 0;
        if (applies) --bold;
        break;
      case RichTag::Kind::None: applies = false; break;
    }
    if (applies) {
      if (!onTag(tag.length)) return at;
      at += tag.length;
      continue;
    }
    const std::size_t ch = Utf8CharLength(rest);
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
