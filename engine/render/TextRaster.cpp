/*
 * Turns a text job into placed pieces of text and, on request, into one ARGB picture. The text is
 * cut into words, spaces and newlines that carry their own style; a line builder gathers them into
 * pieces, starting a new piece only where the line or the style changes. LayOutText breaks lines
 * by measured width and works out the size of the block. RasterizeText runs that layout itself,
 * draws each piece with SDL_ttf and copies it into place. Both take their fonts from Fonts::Get at
 * the job's pixel size, so measuring and drawing agree.
 */
#include "engine/render/TextRaster.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Utf8.h"
#include "engine/render/Fonts.h"
#include "engine/ui/RichText.h"

namespace engine {
namespace {

struct Token {
  enum Kind { Word, Space, Newline } kind;
  std::string text;
  bool bold;
  Color color;
};

// A run of spaces and tabs becomes one Space token, each tab counting as one space, and carriage
// returns are dropped: "a\r\nb" gives Word, Newline, Word. No token crosses the end of a styled
// run, so a word that changes style in its middle comes out as neighbouring Word tokens.
std::vector<Token> Tokenize(const TextJob& job) {
  std::vector<RichRun> runs;
  if (job.rich) {
    runs = RichText::Parse(job.text);
  } else {
    runs.push_back({job.text, false, std::nullopt});
  }
  Color base = job.bakeColor ? job.baseColor : Color::White();
  std::vector<Token> tokens;
  for (const RichRun& run : runs) {
    bool bold = job.bold || run.bold;
    Color color = run.color ? *run.color : base;
    if (run.color && !job.bakeColor) color = *run.color;
    std::size_t i = 0;
    const std::string& s = run.text;
    while (i < s.size()) {
      char c = s[i];
      if (c == '\n') {
        tokens.push_back({Token::Newline, "", bold, color});
        ++i;
      } else if (c == '\r') {
        ++i;
      } else if (c == ' ' || c == '\t') {
        std::size_t j = i;
        while (j < s.size() && (s[j] == ' ' || s[j] == '\t')) ++j;
        tokens.push_back({Token::Space, std::string(j - i, ' '), bold, color});
        i = j;
      } else {
        // Steps by whole UTF-8 characters, so a multi-byte character is not split between tokens.
        std::size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != '\t' && s[j] != '\n' && s[j] != '\r') j += Utf8CharLength(std::string_view(s).substr(j));
        // Keeps j within the string should the last step reach past its end.
        j = std::min(j, s.size());
        tokens.push_back({Token::Word, s.substr(i, j - i), bold, color});
        i = j;
      }
    }
  }
  return tokens;
}

// Zero stands for empty text and for failure alike (no font, or text SDL_ttf cannot measure);
// layout then goes on as if the text took no room.
int Measure(const std::string& text, bool bold, int size) {
  if (text.empty()) return 0;
  TTF_Font* font = Fonts::Get(bold, size);
  if (!font) return 0;
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

// Keeps the pen position and line number while appending to the caller's layout, which it holds by
// reference and must not outlive. Text has to be added in reading order, because only the newest
// piece can be extended.
class LineBuilder {
 public:
  LineBuilder(TextLayout& out, int pixelSize) : out_(out), size_(pixelSize) {}

  int X() const { return x_; }
  bool LineEmpty() const { return x_ == 0; }
  int LineCount() const { return line_ + 1; }

  // The width of the line with text added. Text of the same style as the
  // line's last piece is measured together with it, as it will be drawn:
  // kerning and rounding make a run wider than the sum of its words.
  int WidthWith(const std::string& text, bool bold, Color color) const {
    // If the last piece starts at 40 and measures 30 with the new text joined on, the line is 70
    // wide, whatever the two parts measure alone.
    if (const TextPiece* last = Last(bold, color)) return last->x + Measure(last->text + text, bold, size_);
    return x_ + Measure(text, bold, size_);
  }

  void Add(const std::string& text, bool bold, Color color) {
    if (text.empty()) return;
    if (TextPiece* last = Last(bold, color)) {
      last->text += text;
      // Measured again from the start of the piece, so x_ equals what WidthWith gave for the same
      // text.
      x_ = last->x + Measure(last->text, bold, size_);
    } else {
      out_.pieces.push_back({text, bold, color, x_, line_});
      x_ += Measure(text, bold, size_);
    }
  }
  // A wrapped line does not start with the space it was broken at.
  void AddSpace(const std::string& text, bool bold, Color color) {
    // On the first line and after a newline in the text wrapped_ is false, so leading spaces stay
    // as an indent.
    if (LineEmpty() && wrapped_) return;
    Add(text, bold, color);
  }
  void NewLine(bool wrapped) {
    ++line_;
    x_ = 0;
    wrapped_ = wrapped;
  }

 private:
  // Null when the next text must start its own piece: there is none yet, the newest is on an
  // earlier line, or its style differs. The pointer goes into out_.pieces and holds only until the
  // next push_back.
  TextPiece* Last(bool bold, Color color) const {
    TextPiece* last = out_.pieces.empty() ? nullptr : &out_.pieces.back();
    return last && last->line == line_ && last->bold == bold && last->color == color ? last : nullptr;
  }

  TextLayout& out_;
  int size_;
  int x_ = 0;
  int line_ = 0;
  bool wrapped_ = false;
};

}  // namespace

// Greedy: a word stays on the current line if it fits and otherwise moves to a new one; a part
// that still does not fit is split between characters. Without a font the layout is empty and its
// sizes are 0.
TextLayout LayOutText(const TextJob& job) {
  TextLayout out;
  TTF_Font* font = Fonts::Get(job.bold, job.pixelSize);
  if (!font) return out;
  out.fontHeight = TTF_FontHeight(font);
  out.lineHeight = std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(font) * job.lineSpacing)));

  std::vector<Token> tokens = Tokenize(job);
  LineBuilder lines(out, job.pixelSize);
  const int wrap = job.wrapWidth;
  for (std::size_t i = 0; i < tokens.size();) {
    const Token& t = tokens[i];
    if (t.kind == Token::Newline) {
      lines.NewLine(false);
      ++i;
      continue;
    }
    if (t.kind == Token::Space) {
      lines.AddSpace(t.text, t.bold, t.color);
      ++i;
      continue;
    }
    // A word may span several styled tokens with no break between them.
    std::size_t end = i;
    int wordWidth = 0;
    while (end < tokens.size() && tokens[end].kind == Token::Word) {
      wordWidth += Measure(tokens[end].text, tokens[end].bold, job.pixelSize);
      ++end;
    }
    const bool oneStyle = end == i + 1;
    // A single token can be measured joined to the piece before it; a word of several tokens is
    // taken as the sum of their separate widths.
    const int widthWithWord = oneStyle ? lines.WidthWith(t.text, t.bold, t.color) : lines.X() + wordWidth;
    // With wrap at 100, a word that would bring the line to 110 moves down. The first word of a
    // line never does, as a new line would give it no more room and leave an empty one behind.
    if (wrap > 0 && !lines.LineEmpty() && widthWithWord > wrap) lines.NewLine(true);
    for (std::size_t k = i; k < end; ++k) {
      const Token& w = tokens[k];
      if (wrap > 0 && lines.WidthWith(w.text, w.bold, w.color) > wrap) {
        // Too long for a line of its own: break between characters.
        std::size_t pos = 0;
        while (pos < w.text.size()) {
          std::size_t take = pos;
          std::string piece;
          while (take < w.text.size()) {
            std::size_t l = Utf8CharLength(std::string_view(w.text).substr(take));
            std::string next = w.text.substr(pos, take + l - pos);
            // An empty line takes its first character even if that is wider than the wrap width,
            // otherwise the split would never move on. With wrap 50 and characters 20 wide,
            // "abcde" becomes "ab", "cd" and "e".
            if (lines.WidthWith(next, w.bold, w.color) > wrap && !(piece.empty() && lines.LineEmpty())) break;
            piece = std::move(next);
            take += l;
          }
          // Not one character fits beside what the line already holds, so the same position is
          // tried again on a new line.
          if (piece.empty()) {
            lines.NewLine(true);
            continue;
          }
          lines.Add(piece, w.bold, w.color);
          pos = take;
          // The last part leaves its line open, so the text after it can follow on the same line.
          if (pos < w.text.size()) lines.NewLine(true);
        }
      } else {
        lines.Add(w.text, w.bold, w.color);
      }
    }
    i = end;
  }
  // A line is as wide as its pieces without the spaces it ends in.
  out.lineWidths.assign(static_cast<std::size_t>(lines.LineCount()), 0);
  for (std::size_t l = 0; l < out.lineWidths.size(); ++l) {
    const TextPiece* last = nullptr;
    // Pieces are stored in reading order, so the last match is the rightmost piece of the line.
    for (const TextPiece& p : out.pieces)
      if (p.line == static_cast<int>(l)) last = &p;
    // Two newlines in a row leave a line without pieces; it is 0 wide but still counts in the
    // height.
    if (!last) {
      out.lineWidths[l] = 0;
      continue;
    }
    std::string trimmed = last->text;
    std::size_t end = trimmed.find_last_not_of(' ');
    trimmed.resize(end == std::string::npos ? 0 : end + 1);
    // A last piece "ab " at x 30 whose "ab" measures 20 gives 50; one of spaces alone ends the
    // line at its own x.
    out.lineWidths[l] = last->x + Measure(trimmed, last->bold, job.pixelSize);
  }
  for (int w : out.lineWidths) out.width = std::max(out.width, w);
  int lineCount = static_cast<int>(out.lineWidths.size());
  out.height = lineCount > 0 ? (lineCount - 1) * out.lineHeight + out.fontHeight : 0;
  return out;
}

// The caller owns the surface and frees it with SDL_FreeSurface. Null also comes back when the
// surface cannot be made.
SDL_Surface* RasterizeText(const TextJob& job) {
  TextLayout layout = LayOutText(job);
  if (layout.pieces.empty() || layout.width <= 0 || layout.height <= 0) return nullptr;
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, layout.width, layout.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!dst) return nullptr;
  SDL_FillRect(dst, nullptr, 0);
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  for (const TextPiece& p : layout.pieces) {
    std::string visible = p.text;
    if (visible.find_first_not_of(' ') == std::string::npos) continue;
    TTF_Font* font = Fonts::Get(p.bold, job.pixelSize);
    if (!font) continue;
    SDL_Color c{channel(p.color.r), channel(p.color.g), channel(p.color.b), channel(p.color.a)};
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, visible.c_str(), c);
    if (!glyphs) continue;
    // The copy below reads alpha from the top 8 bits of a pixel, which needs ARGB8888.
    SDL_Surface* src = glyphs->format->format == SDL_PIXELFORMAT_ARGB8888
                           ? glyphs
                           : SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
    if (src) {
      int lineWidth = layout.lineWidths[static_cast<std::size_t>(p.line)];
      int ox = static_cast<int>(std::lround((layout.width - lineWidth) * job.hAlign)) + p.x;
      int oy = p.line * layout.lineHeight;
      SDL_LockSurface(src);
      // Pieces do not overlap; where glyph edges touch, the stronger pixel wins.
      for (int y = 0; y < src->h; ++y) {
        int dy = oy + y;
        if (dy < 0 || dy >= dst->h) continue;
        const Uint32* s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + y * src->pitch);
        Uint32* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + dy * dst->pitch);
        for (int x = 0; x < src->w; ++x) {
          int dx = ox + x;
          // A piece is drawn with its trailing spaces, which the block's width leaves out, so its
          // picture can reach past the right edge.
          if (dx < 0 || dx >= dst->w) continue;
          Uint32 sp = s[x];
          // Compares alpha and copies the whole pixel without blending: an alpha of 80 does not
          // replace one of 200.
          if ((sp >> 24) > (d[dx] >> 24)) d[dx] = sp;
        }
      }
      SDL_UnlockSurface(src);
      // Without a conversion src is glyphs itself, which must be freed only once.
      if (src != glyphs) SDL_FreeSurface(src);
    }
    SDL_FreeSurface(glyphs);
  }
  return dst;
}

}  // namespace engine
