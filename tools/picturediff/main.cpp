// tolve_picturediff BEFORE AFTER [--tolerance N]
//
// Compares the PNGs of two folders (the picture tests' output before and
// after a change), file by file and pixel by pixel: a pixel differs when
// one of its four channels differs by more than N (0 unless given). Prints
// a line for each picture that differs, is missing or is new, and a summary;
// exits 0 when every picture of BEFORE is in AFTER with no pixel differing,
// 1 when one differs or is missing, 2 on a bad command line. A picture that
// differs is given with the box its differing pixels lie in.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Picture {
  SDL_Surface* surface = nullptr;
  explicit Picture(const fs::path& file) {
    if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
      surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~Picture() { SDL_FreeSurface(surface); }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  const Uint8* Row(int y) const { return static_cast<const Uint8*>(surface->pixels) + y * surface->pitch; }
};

std::set<std::string> PngsUnder(const fs::path& folder) {
  std::set<std::string> out;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".png")
      out.insert(fs::relative(entry.path(), folder).generic_string());
  }
  return out;
}

int Usage() {
  std::fprintf(stderr, "usage: tolve_picturediff BEFORE AFTER [--tolerance N]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 5) return Usage();
  int tolerance = 0;
  if (argc == 5) {
    if (std::string(argv[3]) != "--tolerance") return Usage();
    char* end = nullptr;
    const long n = std::strtol(argv[4], &end, 10);
    if (*end != '\0' || n < 0 || n > 255) return Usage();
    tolerance = static_cast<int>(n);
  }
  const fs::path before = argv[1], after = argv[2];
  if (!fs::is_directory(before) || !fs::is_directory(after)) return Usage();

  const std::set<std::string> old = PngsUnder(before), now = PngsUnder(after);
  int same = 0, differing = 0, missing = 0;
  for (const std::string& name : old) {
    if (!now.count(name)) {
      std::printf("missing  %s\n", name.c_str());
      ++missing;
      continue;
    }
    const Picture a(before / name), b(after / name);
    if (!a.surface || !b.surface) {
      std::printf("unread   %s\n", name.c_str());
      ++differing;
      continue;
    }
    if (a.surface->w != b.surface->w || a.surface->h != b.surface->h) {
      std::printf("size     %s: %dx%d, now %dx%d\n", name.c_str(), a.surface->w, a.surface->h, b.surface->w,
                  b.surface->h);
      ++differing;
      continue;
    }
    long pixels = 0;
    int largest = 0;
    int left = a.surface->w, top = a.surface->h, right = -1, bottom = -1;
    for (int y = 0; y < a.surface->h; ++y) {
      const Uint8* pa = a.Row(y);
      const Uint8* pb = b.Row(y);
      for (int x = 0; x < a.surface->w; ++x) {
        int delta = 0;
        for (int c = 0; c < 4; ++c) delta = std::max(delta, std::abs(pa[x * 4 + c] - pb[x * 4 + c]));
        largest = std::max(largest, delta);
        if (delta > tolerance) {
          ++pixels;
          left = std::min(left, x), right = std::max(right, x);
          top = std::min(top, y), bottom = std::max(bottom, y);
        }
      }
    }
    if (pixels > 0) {
      std::printf("differs  %s: %ld pixels, by up to %d, within x %d-%d, y %d-%d\n", name.c_str(), pixels, largest,
                  left, right, top, bottom);
      ++differing;
    } else {
      ++same;
    }
  }
  for (const std::string& name : now) {
    if (!old.count(name)) std::printf("new      %s\n", name.c_str());
  }
  std::printf("%d pictures the same (tolerance %d), %d differ, %d missing\n", same, tolerance, differing, missing);
  return differing + missing == 0 ? 0 : 1;
}
