/*
 * Reads the markup and splits text into styled runs or plain text. Walk drives both Parse and
 * Strip: it tries ReadTag at each '<', tracks the open styles and passes visible pieces to a
 * callback. ReadTag judges only the spelling of a tag; whether a closing tag applies is settled in
 * Walk, which knows what is open. TagAt and HasColorTags need no such state and call ReadTag
 * directly.
 */
#include "engine/ui/RichText.h"

#include "engine/base/Utf8.h"

namespace engine {
namespace {

enum class TagKind { None, ColorOpen, ColorClose, BoldOpen, BoldClose };

struct Tag {
  TagKind kind = TagKind::None;
  std::size_t length = 0;
  Color color;
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The tag that starts at text[pos] ('<'), if it is one we read.
Tag ReadTag(std::string_view text, std::size_t pos) {
  std::string_view rest = text.substr(pos);
  if (rest.starts_with("<b>")) return {TagKind::BoldOpen, 3, {}};
  if (rest.starts_with("</b>")) return {TagKind::BoldClose, 4, {}};
  if (rest.starts_with("</color>")) return {TagKind::ColorClose, 8, {}};
  if (rest.starts_with("<color=")) {
    // The first '>' ends the tag. In "<color=#FF0000>" it is at 14, so the colour text is the 7
    // characters from index 7 and the tag is 15 long. A colour that does not parse gives no tag,
    // and the text stays visible.
    std::size_t close = rest.find('>');
    if (close == std::string_view::npos) return {};
    if (auto c = RichText::ParseHexColor(rest.substr(7, close - 7))) return {TagKind::ColorOpen, close + 1, *c};
  }
  return {};
}

// Walks the text: tags that apply change the style, everything else is
// visible. onText(text, bold, colour) gets the visible pieces.
template <class OnText, class OnTag>
void Walk(std::string_view text, OnText&& onText, OnTag&& onTag) {
  // A stack, so closing a colour brings back the one around it. Bold needs only a depth, and as
  // the two are tracked apart, their tags may overlap without being properly nested.
  std::vector<Color> colors;
  int bold = 0;
  std::size_t start = 0, i = 0;
  auto flush = [&](std::size_t end) {
    // Neighbouring tags leave nothing between them, and no empty piece is passed on.
    if (end > start) onText(text.substr(start, end - start), bold > 0, colors.empty() ? std::optional<Color>() : colors.back());
  };
  while (i < text.size()) {
    if (text[i] == '<') {
      Tag tag = ReadTag(text, i);
      bool applies = tag.kind == TagKind::ColorOpen || tag.kind == TagKind::BoldOpen ||
                     (tag.kind == TagKind::ColorClose && !colors.empty()) ||
                     (tag.kind == TagKind::BoldClose && bold > 0);
      if (applies) {
        // Must come before the style changes, so that the text ahead of the tag keeps its old
        // style.
        flush(i);
        switch (tag.kind) {
          case TagKind::ColorOpen: colors.push_back(tag.color); break;
          case TagKind::ColorClose: colors.pop_back(); break;
          case TagKind::BoldOpen: ++bold; break;
          case TagKind::BoldClose: --bold; break;
          case TagKind::None: break;
        }
        onTag(i, tag.length);
        i += tag.length;
        start = i;
        continue;
      }
    }
    // Steps over one whole character, including a '<' that starts no applicable tag; start stays
    // put, so it is shown. The loop relies on a step of at least 1.
    i += Utf8CharLength(text.substr(i));
  }
  // The last step may have gone past the end of the text.
  flush(std::min(i, text.size()));
}

}  // namespace

std::optional<Color> RichText::ParseHexColor(std::string_view hex) {
  if (hex.empty() || hex[0] != '#') return std::nullopt;
  hex.remove_prefix(1);
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  // Alpha stays 255 when only six digits are given: "#FF8000" becomes 255, 128, 0, 255.
  int v[4] = {0, 0, 0, 255};
  for (std::size_t k = 0; k < hex.size() / 2; ++k) {
    int hi = HexDigit(hex[2 * k]), lo = HexDigit(hex[2 * k + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    v[k] = hi * 16 + lo;
  }
  return Color::Rgb8(v[0], v[1], v[2], v[3]);
}

std::vector<RichRun> RichText::Parse(std::string_view text) {
  std::vector<RichRun> runs;
  Walk(
      text,
      [&](std::string_view piece, bool bold, std::optional<Color> color) {
        // Tags can leave the style as it was: "a<b></b>b" arrives as two plain pieces and becomes
        // one run, "ab".
        if (!runs.empty() && runs.back().bold == bold && runs.back().color == color) {
          runs.back().text += piece;
        } else {
          runs.push_back({std::string(piece), bold, color});
        }
      },
      [](std::size_t, std::size_t) {});
  return runs;
}

std::string RichText::Strip(std::string_view text) {
  std::string out;
  // Sharing Walk with Parse keeps this equal to the texts of Parse's runs joined together.
  Walk(
      text, [&](std::string_view piece, bool, std::optional<Color>) { out += piece; }, [](std::size_t, std::size_t) {});
  return out;
}

RichTag RichText::TagAt(std::string_view text) {
  if (text.empty() || text[0] != '<') return {};
  const Tag tag = ReadTag(text, 0);
  switch (tag.kind) {
    case TagKind::ColorOpen: return {RichTag::Kind::ColorOpen, tag.length};
    case TagKind::ColorClose: return {RichTag::Kind::ColorClose, tag.length};
    case TagKind::BoldOpen: return {RichTag::Kind::BoldOpen, tag.length};
    case TagKind::BoldClose: return {RichTag::Kind::BoldClose, tag.length};
    case TagKind::None: break;
  }
  return {};
}

bool RichText::HasColorTags(std::string_view text) {
  bool found = false;
  // Goes on after a malformed tag, so "<color=red><color=#00FF00>" still counts.
  for (std::size_t i = text.find("<color="); i != std::string_view::npos && !found; i = text.find("<color=", i + 1)) {
    found = ReadTag(text, i).kind == TagKind::ColorOpen;
  }
  return found;
}

}  // namespace engine
