#pragma once
// Internal to the engine: the painter over an SDL renderer, and the cache of
// textures it draws with (sprites per size step, pictures such as rasterised
// texts per version).
//
// The painter can draw a part of the screen only (the frame clip: every
// mask's clip is cut to it) and tells what each graphic covers: the box
// around everything drawn since ResetCover, in pixels, after masks but
// before the frame clip. While measuring it draws nothing and only counts
// what would be covered, so the renderer learns where a changed graphic
// lands before it redraws that part.
//
// The cache keeps the textures of what is on screen and, within a budget of
// bytes, the least recently used others (the pictures of closed panels), so
// that opening a panel again is quick without keeping every picture ever
// drawn.

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/ui/UiTree.h"

namespace engine {

// A new key for a picture that something draws through DrawPicture.
std::uint64_t NewPictureKey();

// A box of whole pixels in SDL's screen coordinates (y down), half-open.
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  long long Area() const { return Empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
  bool Intersects(const PixelBox& o) const { return !Empty() && !o.Empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  PixelBox Union(const PixelBox& o) const;
  PixelBox Intersection(const PixelBox& o) const;
  SDL_Rect Rect() const { return {x0, y0, x1 - x0, y1 - y0}; }
  bool operator==(const PixelBox&) const = default;
};

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture for the surface under key, made again when version differs;
  // with no surface, only a texture already made for that version.
  SDL_Texture* Get(std::uint64_t key, std::uint64_t version, SDL_Surface* surface);
  bool Has(std::uint64_t key, std::uint64_t version) const;
  // Keeps a texture made elsewhere under key (version 1).
  void Adopt(std::uint64_t key, SDL_Texture* texture, std::size_t bytes);
  // Lets the least recently used textures go, except those in use, until
  // the others take at most budget bytes.
  void Trim(std::size_t budget, const std::unordered_set<std::uint64_t>& inUse);
  void SetFrame(std::uint64_t frame) { frame_ = frame; }
  std::size_t Size() const { return entries_.size(); }
  // Bytes of pixels held by the textures.
  std::size_t Bytes() const { return bytes_; }
  void Clear();

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
    std::uint64_t lastUse = 0;
    std::size_t bytes = 0;
  };
  void Drop(std::unordered_map<std::uint64_t, Entry>::iterator it);

  SDL_Renderer* renderer_;
  std::unordered_map<std::uint64_t, Entry> entries_;
  std::uint64_t frame_ = 0;
  std::size_t bytes_ = 0;
};

class SdlPainter final : public Painter {
 public:
  SdlPainter(SDL_Renderer* renderer, TextureCache& cache, int screenW, int screenH);

  void SetState(const UiNodeState& state);
  void ClearClip();
  // Draws within box only (null: the whole screen).
  void SetFrameClip(const PixelBox* box);
  // While on, nothing is drawn; calls only add to the cover.
  void SetMeasuring(bool on) { measuring_ = on; }
  bool Measuring() const { return measuring_; }
  // What the calls since the last ResetCover covered, and the textures they
  // used.
  void ResetCover();
  const PixelBox& Cover() const { return cover_; }
  // The largest box the calls surely painted over with opaque pixels.
  const PixelBox& OpaqueCover() const { return opaque_; }
  // A hash of everything that decides the pixels of the calls since
  // ResetCover (pictures, colours, places as the renderer rounds them,
  // masks): equal for two runs of a graphic, its pixels are the same.
  std::uint64_t Signature() const { return signature_; }
  const std::vector<std::uint64_t>& UsedTextures() const { return used_; }

  float GroupAlpha() const override { return alpha_; }
  float CanvasScale() const override { return scale_; }
  Vec2 ScreenSize() const override { return {static_cast<float>(w_), static_cast<float>(h_)}; }

  void DrawQuad(const Transform& t, RectF rect, Color color, const Sprite* sprite, RectF uv,
                Vec2 spritePixelSize) override;
  void DrawMesh(const Transform& t, std::span<const MeshVertex> vertices, std::span<const int> indices, Color color,
                const Sprite* sprite, Vec2 spritePixelSize) override;

  // A picture made by the caller (a rasterised text, a mask), shown over rect
  // of t's local space and uploaded again only when version changes. With a
  // null picture only a texture already made for that version is shown.
  void DrawPicture(const Transform& t, RectF rect, Color color, SDL_Surface* picture, std::uint64_t key,
                   std::uint64_t version);
  // The same over a rect in screen pixels (y up).
  void DrawPictureOnScreen(RectF screenRect, Color color, SDL_Surface* picture, std::uint64_t key,
                           std::uint64_t version);
  // A texture for the picture's version is made: its pixels may go.
  bool HasPicture(std::uint64_t key, std::uint64_t version) const { return cache_.Has(key, version); }

  // Makes the sprite's texture for drawing at pixelSize now, so that its
  // first draw costs nothing.
  void PrepareSprite(const Sprite& sprite, Vec2 pixelSize) { SpriteTexture(sprite, pixelSize); }
  // The texture cache's key for the sprite drawn at pixelSize (its size
  // step for vector art).
  static std::uint64_t SpriteKey(const Sprite& sprite, Vec2 pixelSize);

  std::uint64_t DrawCalls() const { return drawCalls_; }

 private:
  SDL_Texture* SpriteTexture(const Sprite& sprite, Vec2 pixelSize);
  SDL_Texture* CachedSpriteTexture(const Sprite& sprite, Vec2 pixelSize);
  // The software renderer's copies of a texture's part stretched to the
  // size it is drawn at (kept in the cache like any texture).
  SDL_Texture* ScaledCopy(SDL_Texture* texture, std::uint64_t picture, const SDL_Rect& src, int w, int h);
  // One white pixel, for turned plain-colour rects.
  SDL_Texture* WhiteTexture();
  SDL_Texture* Texture(std::uint64_t key, std::uint64_t version, SDL_Surface* surface);
  // picture: what the texture shows (0 for a plain colour), for the
  // signature; with no texture it may still be a picture that is not made
  // yet (while measuring).
  void Quad(const Affine2& m, RectF rect, Color color, SDL_Texture* texture, RectF uv, std::uint64_t picture);
  void Note(std::uint64_t v);
  void NoteClip();
  static std::uint64_t FloatBits(float v);
  static std::uint64_t Placed(float v);
  // Adds the box around points (screen pixels, y down) to the cover.
  void Cover(const float* xs, const float* ys, int count, bool turned);
  void ApplyClip();

  SDL_Renderer* r_;
  TextureCache& cache_;
  int w_, h_;
  float alpha_ = 1;
  float scale_ = 1;
  bool clipped_ = false;
  RectF clip_;
  bool framed_ = false;
  PixelBox frame_;
  bool measuring_ = false;
  PixelBox cover_;
  PixelBox opaque_;
  std::uint64_t signature_ = 0x51;
  bool software_ = false;
  std::vector<std::uint64_t> used_;
  std::uint64_t drawCalls_ = 0;
};

}  // namespace engine
