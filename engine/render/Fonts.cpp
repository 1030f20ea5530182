/*
 * Keeps a small cache of open fonts, looked up by weight and pixel size. A miss starts SDL_ttf if
 * needed, opens the file and, when the cache is full, closes the font unused for longest.
 */
#include "engine/render/Fonts.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/AssetRoot.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

struct OpenFont {
  bool bold;
  int size;
  TTF_Font* font;
  std::uint64_t lastUse;
};

constexpr std::size_t kMaxOpen = 24;

// Closes what is still open when the process ends.
struct FontList : std::vector<OpenFont> {
  ~FontList() {
    for (OpenFont& f : *this) TTF_CloseFont(f.font);
    clear();
  }
};
FontList gFonts;
// Counts calls of Get, not time; the smallest lastUse is the oldest.
std::uint64_t gClock = 0;
// Indexed by bold, so each weight logs one failure at most.
bool gReported[2] = {false, false};

std::string FontFile(bool bold) {
  std::filesystem::path shipped = AssetRoot() / "fonts" / (bold ? "bold.ttf" : "regular.ttf");
  std::error_code ec;
  if (std::filesystem::is_regular_file(shipped, ec)) return shipped.string();
  return bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
              : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

}  // namespace

// The cache owns the result. A later call may close it to make room, so do not keep the pointer.
TTF_Font* Fonts::Get(bool bold, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, 1024);
  ++gClock;
  for (OpenFont& f : gFonts) {
    if (f.bold == bold && f.size == pixelSize) {
      f.lastUse = gClock;
      return f.font;
    }
  }
  if (!TTF_WasInit() && TTF_Init() != 0) {
    if (!gReported[bold]) Log::Error(std::string("the font system cannot start: ") + TTF_GetError());
    gReported[bold] = true;
    return nullptr;
  }
  TTF_Font* font = TTF_OpenFont(FontFile(bold).c_str(), pixelSize);
  if (!font) {
    if (!gReported[bold]) Log::Error("cannot open the font " + FontFile(bold) + ": " + TTF_GetError());
    gReported[bold] = true;
    return nullptr;
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  // Done after the new font has opened, so a failed open costs no cached one.
  if (gFonts.size() >= kMaxOpen) {
    auto oldest = std::min_element(gFonts.begin(), gFonts.end(),
                                   [](const OpenFont& a, const OpenFont& b) { return a.lastUse < b.lastUse; });
    TTF_CloseFont(oldest->font);
    gFonts.erase(oldest);
  }
  gFonts.push_back({bold, pixelSize, font, gClock});
  return font;
}

void Fonts::CloseAll() {
  for (OpenFont& f : gFonts) TTF_CloseFont(f.font);
  gFonts.clear();
}

}  // namespace engine
