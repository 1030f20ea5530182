// Both faces of the game's font load and draw the game's texts, and the bold
// face really is heavier.

#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include "tests/assets/AssetFiles.h"

namespace assets_test {
namespace {

// Counts the pixels more than half opaque, so the faint antialiased fringe of a glyph adds
// nothing. Rows are stepped by pitch, since a surface row may be padded beyond its width times 4
// bytes.
long InkedPixels(SDL_Surface* s) {
  long n = 0;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) n += row[x * 4 + 3] > 128;  // ARGB8888 blended: alpha is byte 3
  }
  SDL_UnlockSurface(s);
  return n;
}

TEST(Fonts, RegularAndBoldDrawTheGamesTexts) {
  ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  const std::string sample = "Spirit Stones 12.3K / Realm: Qi Refining 9 - \"Xianyuanshi\" +5% x2";
  long inked[2] = {0, 0};
  int i = 0;
  // The order matters: regular fills inked[0] and bold inked[1], which the weight check after the
  // loop relies on.
  for (const char* face : {"fonts/regular", "fonts/bold"}) {
    SCOPED_TRACE(face);
    const auto file = FindAsset(face);
    ASSERT_TRUE(file.has_value());
    TTF_Font* font = TTF_OpenFont(file->string().c_str(), 40);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    // Rendering succeeds even when a glyph is missing, so each one is asked for. Going char by
    // char works only while the sample is plain ASCII.
    for (char c : sample) EXPECT_TRUE(TTF_GlyphIsProvided(font, static_cast<Uint16>(c))) << "no glyph for " << c;
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, sample.c_str(), SDL_Color{255, 255, 255, 255});
    ASSERT_NE(text, nullptr) << TTF_GetError();
    inked[i++] = InkedPixels(text);
    SDL_FreeSurface(text);
    TTF_CloseFont(font);
  }
  // Multiplies before dividing to keep the tenth in integer arithmetic: with 10000 regular pixels,
  // bold needs at least 11001.
  EXPECT_GT(inked[1], inked[0] * 11 / 10) << "the bold face is not heavier than the regular one";
  EXPECT_TRUE(FindAsset("fonts/LICENSE.txt").has_value()) << "the font's licence must ship with it";
  TTF_Quit();
}

}  // namespace
}  // namespace assets_test
