/*
 * Loads a picture through SDL_image into tightly packed ARGB pixels and reads single ones back as
 * colours.
 */
#include "engine/render/PixelImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Log.h"

namespace engine {

Color PixelImage::At(int x, int yFromTop) const {
  // Points outside the picture read as clear. With width 10, x 3 and row 2 give index 23.
  if (x < 0 || yFromTop < 0 || x >= width || yFromTop >= height) return Color::Clear();
  std::uint32_t p = argb[static_cast<std::size_t>(yFromTop) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  return Color::Rgb8((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF, (p >> 24) & 0xFF);
}

std::optional<PixelImage> PixelImage::Load(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    Log::Error("cannot read " + path + ": " + IMG_GetError());
    return std::nullopt;
  }
  // Whatever the file's format, the copy below then finds 32 bits per pixel.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!s) return std::nullopt;
  PixelImage image;
  image.width = s->w;
  image.height = s->h;
  image.argb.resize(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h));
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    // Rows are found by pitch, in bytes, because SDL may pad them beyond the width.
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    std::copy(row, row + s->w, image.argb.begin() + static_cast<std::ptrdiff_t>(y) * s->w);
  }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return image;
}

}  // namespace engine
