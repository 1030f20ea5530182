// Every SVG sprite parses and rasterises with the game's SVG loader, uses
// only what that loader draws, and declares the size the game sizes it by.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <regex>
#include <set>
#include <string>

#include "tests/assets/AssetFiles.h"

namespace assets_test {
namespace {

std::string Relative(const std::filesystem::path& p) {
  return std::filesystem::relative(p, Root()).generic_string();
}

// Share of pixels with some opacity.
double CoveredShare(SDL_Surface* s) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  long covered = 0;
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) covered += row[x * 4 + 3] > 8;
  }
  const double share = static_cast<double>(covered) / (rgba->w * rgba->h);
  SDL_FreeSurface(rgba);
  return share;
}

class Sprites : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { IMG_Init(0); }
  static void TearDownTestSuite() { IMG_Quit(); }
};

TEST_F(Sprites, EverySvgRasterisesAtItsDeclaredSize) {
  const auto files = FilesUnder("sprites", ".svg");
  ASSERT_GT(files.size(), 100u) << "the sprite folder looks incomplete: " << Root() / "sprites";
  const std::regex size(R"re(<svg[^>]*\swidth="([0-9.]+)"[^>]*\sheight="([0-9.]+)")re");
  for (const auto& file : files) {
    SCOPED_TRACE(Relative(file));
    auto bytes = ReadBytes(file);
    const std::string text(bytes.begin(), bytes.end());
    std::smatch m;
    ASSERT_TRUE(std::regex_search(text, m, size)) << "no width and height on the svg element";
    const int w = static_cast<int>(std::ceil(std::stod(m[1])));
    const int h = static_cast<int>(std::ceil(std::stod(m[2])));

    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = IMG_LoadSVG_RW(rw);
    SDL_RWclose(rw);
    ASSERT_NE(surface, nullptr) << IMG_GetError();
    EXPECT_EQ(surface->w, w);
    EXPECT_EQ(surface->h, h);
    EXPECT_GT(CoveredShare(surface), 0.01) << "rasterises to (almost) nothing";
    SDL_FreeSurface(surface);

    // The renderer draws sprites at the size they are shown; twice the size
    // must work as well.
    rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* big = IMG_LoadSizedSVG_RW(rw, 2 * w, 2 * h);
    SDL_RWclose(rw);
    ASSERT_NE(big, nullptr) << IMG_GetError();
    EXPECT_EQ(big->w, 2 * w);
    SDL_FreeSurface(big);
  }
}

// The rasteriser silently skips what it does not know, so a sprite using it
// would lose part of its picture without any error.
TEST_F(Sprites, UseOnlyWhatTheRasteriserDraws) {
  static const char* const kUnsupported[] = {"<text", "<filter", "<clipPath", "<mask", "<use", "<image",
                                             "<pattern", "<style", "<foreignObject", "filter=",
                                             "clip-path=", "mask=", "rgba("};
  for (const auto& file : FilesUnder("sprites", ".svg")) {
    const auto bytes = ReadBytes(file);
    const std::string text(bytes.begin(), bytes.end());
    for (const char* bad : kUnsupported) {
      EXPECT_EQ(text.find(bad), std::string::npos) << Relative(file) << " uses " << bad;
    }
  }
}

// A paint that names a gradient the file does not define is drawn as nothing.
TEST_F(Sprites, EveryGradientReferenceResolves) {
  const std::regex ref(R"(url\(#([^)]+)\))");
  const std::regex def(R"re(\sid="([^"]+)")re");
  for (const auto& file : FilesUnder("sprites", ".svg")) {
    const auto bytes = ReadBytes(file);
    const std::string text(bytes.begin(), bytes.end());
    std::set<std::string> ids;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), def); it != std::sregex_iterator(); ++it) {
      ids.insert((*it)[1]);
    }
    for (auto it = std::sregex_iterator(text.begin(), text.end(), ref); it != std::sregex_iterator(); ++it) {
      EXPECT_TRUE(ids.count((*it)[1])) << Relative(file) << " paints with undefined #" << (*it)[1];
    }
    EXPECT_NE(text.rfind("</svg>"), std::string::npos) << Relative(file) << " is cut short";
  }
}

}  // namespace
}  // namespace assets_test
