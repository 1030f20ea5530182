#pragma once
// What a graphic draws with. The renderer hands one to every visible graphic
// in draw order; positions are in the graphic's own local space (its rect
// transform), colours are straight (not premultiplied) RGBA.

#include <cstdint>
#include <span>

#include "engine/core/Math.h"

namespace engine {

class Sprite;
class Transform;

// A corner of a mesh: a point in the graphic's local space and the texture
// coordinate there (u to the right, v upward, 0..1 over the sprite).
struct MeshVertex {
  Vec2 position;
  Vec2 uv;
};

class Painter {
 public:
  virtual ~Painter() = default;

  // Canvas-group alpha of the node being drawn (product of the groups above).
  virtual float GroupAlpha() const = 0;
  // Scale from the canvas's reference units to screen pixels.
  virtual float CanvasScale() const = 0;
  // Size of the screen in pixels.
  virtual Vec2 ScreenSize() const = 0;

  // A quad over rect (in t's local space), filled with colour, or showing
  // the area uv of the sprite tinted by colour. spritePixelSize is the size in
  // screen pixels at which the whole sprite is shown, so vector art is
  // rasterised near it; {0, 0} takes the quad's own size on screen (right for
  // a sprite drawn whole).
  virtual void DrawQuad(const Transform& t, RectF rect, Color color, const Sprite* sprite = nullptr,
                        RectF uv = {0, 0, 1, 1}, Vec2 spritePixelSize = {}) = 0;

  // Triangles (three indices each) in t's local space, with or without a sprite.
  virtual void DrawMesh(const Transform& t, std::span<const MeshVertex> vertices, std::span<const int> indices,
                        Color color, const Sprite* sprite = nullptr, Vec2 spritePixelSize = {}) = 0;
};

}  // namespace engine
