// Draws every sprite into one contact sheet, each scaled into a cell with its
// name under it, and writes it to the test output folder as contact-sheet.png
// (for a look at the whole art set at once). Also reports the asset figures.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "tests/assets/AssetFiles.h"
#include "tests/support/Harness.h"

namespace assets_test {
namespace {

constexpr int kCell = 150;
constexpr int kLabel = 30;
constexpr int kColumns = 12;

TEST(ContactSheet, DrawsEverySpriteWithItsName) {
  const auto files = FilesUnder("sprites", ".svg");
  ASSERT_FALSE(files.empty());
  ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  IMG_Init(IMG_INIT_PNG);
  const auto fontFile = FindAsset("fonts/regular");
  ASSERT_TRUE(fontFile.has_value());
  TTF_Font* font = TTF_OpenFont(fontFile->string().c_str(), 11);
  ASSERT_NE(font, nullptr) << TTF_GetError();

  const int rows = static_cast<int>((files.size() + kColumns - 1) / kColumns);
  SDL_Surface* sheet =
      SDL_CreateRGBSurfaceWithFormat(0, kColumns * kCell, rows * (kCell + kLabel), 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(sheet, nullptr);
  SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 58, 54, 92, 255));

  for (std::size_t i = 0; i < files.size(); ++i) {
    const int cx = static_cast<int>(i % kColumns) * kCell;
    const int cy = static_cast<int>(i / kColumns) * (kCell + kLabel);
    // Alternate cell shades so the edges of each sprite show.
    SDL_Rect cell{cx + 1, cy + 1, kCell - 2, kCell - 2};
    SDL_FillRect(sheet, &cell, SDL_MapRGBA(sheet->format, (i % 2) ? 70 : 46, (i % 2) ? 66 : 42, (i % 2) ? 106 : 78, 255));

    const auto bytes = ReadBytes(files[i]);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* native = IMG_LoadSVG_RW(rw);
    SDL_RWclose(rw);
    ASSERT_NE(native, nullptr) << files[i];
    // Fit into the cell keeping the aspect ratio, rasterised at that size.
    const double scale = std::min(1.0 * (kCell - 8) / native->w, 1.0 * (kCell - 8) / native->h);
    const int w = std::max(1, static_cast<int>(native->w * scale));
    const int h = std::max(1, static_cast<int>(native->h * scale));
    SDL_FreeSurface(native);
    rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* picture = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    ASSERT_NE(picture, nullptr) << files[i];
    SDL_Rect at{cx + (kCell - picture->w) / 2, cy + (kCell - picture->h) / 2, picture->w, picture->h};
    SDL_BlitSurface(picture, nullptr, sheet, &at);
    SDL_FreeSurface(picture);

    std::string name = std::filesystem::relative(files[i], Root() / "sprites").generic_string();
    name = name.substr(0, name.size() - 4);
    SDL_Surface* label = TTF_RenderUTF8_Blended_Wrapped(font, name.c_str(), SDL_Color{240, 236, 255, 255}, kCell - 4);
    ASSERT_NE(label, nullptr);
    SDL_Rect labelAt{cx + 2, cy + kCell, label->w, label->h};
    SDL_BlitSurface(label, nullptr, sheet, &labelAt);
    SDL_FreeSurface(label);
  }

  const std::string out = tolve::test::OutputDir() + "/contact-sheet.png";
  EXPECT_EQ(IMG_SavePNG(sheet, out.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(sheet);
  TTF_CloseFont(font);
  TTF_Quit();

  // The figures of the whole asset set.
  std::uintmax_t spriteBytes = 0, allBytes = 0;
  std::size_t allFiles = 0;
  for (const auto& f : files) spriteBytes += std::filesystem::file_size(f);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Root())) {
    if (!entry.is_regular_file()) continue;
    ++allFiles;
    allBytes += entry.file_size();
  }
  std::cout << "[ info ] contact sheet: " << out << "\n"
            << "[ info ] sprites: " << files.size() << " SVG files, " << spriteBytes / 1024 << " KiB\n"
            << "[ info ] all assets: " << allFiles << " files, " << allBytes / 1024 << " KiB\n";
}

}  // namespace
}  // namespace assets_test
