// tolve_appicon <icon.svg> <output folder> <size>...
// Draws the app's icon at each size (square, in pixels) and writes it as
// <folder>/<size>.png, for the desktop's icon theme.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool Render(const char* svg, int size, const std::string& png) {
  SDL_RWops* in = SDL_RWFromFile(svg, "rb");
  if (!in) {
    std::fprintf(stderr, "cannot read %s: %s\n", svg, SDL_GetError());
    return false;
  }
  SDL_Surface* picture = IMG_LoadSizedSVG_RW(in, size, size);
  // The sized loader leaves the stream open, so it is closed here, ahead of the null check, to
  // cover both outcomes.
  SDL_RWclose(in);
  if (!picture) {
    std::fprintf(stderr, "cannot draw %s at %d px: %s\n", svg, size, IMG_GetError());
    return false;
  }
  // The result is kept so that the surface is freed whether or not the save worked.
  const bool written = IMG_SavePNG(picture, png.c_str()) == 0;
  if (!written) std::fprintf(stderr, "cannot write %s: %s\n", png.c_str(), IMG_GetError());
  SDL_FreeSurface(picture);
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s <icon.svg> <output folder> <size>...\n", argv[0]);
    return 2;
  }
  for (int i = 3; i < argc; ++i) {
    char* end = nullptr;
    const long size = std::strtol(argv[i], &end, 10);
    // For "48px" end stops at the p, and for an empty argument it never moves; both are refused.
    // The upper bound also keeps the cast to int exact.
    if (end == argv[i] || *end != '\0' || size < 1 || size > 4096) {
      std::fprintf(stderr, "not a size in pixels: %s\n", argv[i]);
      return 2;
    }
    // Icons already written stay when a later size fails.
    if (!Render(argv[1], static_cast<int>(size), std::string(argv[2]) + "/" + argv[i] + ".png")) return 1;
  }
  return 0;
}
