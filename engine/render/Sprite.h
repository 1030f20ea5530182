#pragma once
// Sprites: the pictures images draw.
//
// A sprite made from an SVG file keeps its source and is rasterised at the
// pixel size it is drawn at (rounded up to a size step), so art stays sharp
// on every screen; the pixels of a step are kept until the renderer has made
// a texture of them, and made again from the source should it let the
// texture go. When the file states its size in plain pixels, nothing is
// rasterised before the first draw (or Prepare). A sprite made from a PNG
// (or another raster format) keeps its pixels. A colour sprite is a 1x1
// picture made at run time (the dim overlay behind panels uses one).
//
// Native size: the SVG's width and height (or its view box), the PNG's pixel
// size, 1x1 for a colour sprite. Slice borders, in native pixels, mark the
// corners and edges that nine-slice drawing keeps unscaled.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
  bool operator==(const SpriteBorder&) const = default;
};

class Sprite {
 public:
  // From a file: .svg is kept as vector art, anything else is decoded as a
  // raster picture. Returns null (and logs why) when the file is missing or
  // cannot be read.
  static std::shared_ptr<Sprite> FromFile(const std::string& path);
  // From a file's bytes already in memory; name is used in log lines.
  static std::shared_ptr<Sprite> FromBytes(std::vector<unsigned char> bytes, bool isSvg, std::string name = {});
  // A 1x1 picture of one colour.
  static std::shared_ptr<Sprite> FromColor(Color color);

  ~Sprite();
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  const std::string& Name() const { return name_; }
  bool IsVector() const { return isVector_; }
  // The colour of a FromColor sprite, which draws as a plain fill; none for
  // pictures.
  const std::optional<Color>& SolidColor() const { return solid_; }
  // Size in native pixels.
  Vec2 NativeSize() const { return nativeSize_; }

  SpriteBorder Border() const { return border_; }
  void SetBorder(SpriteBorder border) { border_ = border; }

  // Rasterises the picture for drawing at scale times the native size now,
  // so that its first draw at that size costs nothing (loading screens warm
  // the pictures the next scene shows). Nothing to do for raster sprites.
  void Prepare(float scale) const;
  // The picture for that scale is ready.
  bool IsPrepared(float scale) const;

  // The part of the picture that shows: the bounds of its pixels of at
  // least a quarter opacity at native size, as a share of the whole
  // (0..1, v upward as in texture coordinates); an empty rect when no
  // pixel shows. Worked out once. Layout checks use it to tell an icon's
  // drawing from the clear margin around it.
  RectF VisibleBounds() const;
  // Whether any pixel of at least a quarter opacity lies in the part uv of
  // the picture (0..1, v upward): what is drawn there shows.
  bool ShowsIn(RectF uv) const;

  // Unique for the life of the process; never reused.
  std::uint64_t Id() const { return id_; }

  // Internal to the renderer: rasterised pixels per size step.
  struct Raster;
  Raster& Internal() const { return *raster_; }

 private:
  Sprite();

  std::string name_;
  bool isVector_ = false;
  Vec2 nativeSize_{1, 1};
  SpriteBorder border_;
  std::uint64_t id_ = 0;
  std::optional<Color> solid_;
  mutable std::optional<RectF> visibleBounds_;
  std::unique_ptr<Raster> raster_;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
