#pragma once
// Internal to the engine: the painter over an SDL renderer, and the cache of
// textures it draws with (sprites per size step, pictures such as rasterised
// texts per version). Textures not drawn for a while are let go.

#include <SDL.h>

#include <cstdint>
#include <unordered_map>

#include "engine/render/Painter.h"
#include "engine/ui/UiTree.h"

namespace engine {

// A new key for a picture that something draws through DrawPicture.
std::uint64_t NewPictureKey();

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture for the surface under key, made again when version differs.
  SDL_Texture* Get(std::uint64_t key, std::uint64_t version, SDL_Surface* surface);
  // Drops textures unused for the given number of drawn frames.
  void Sweep(std::uint64_t frame, std::uint64_t maxAge);
  void SetFrame(std::uint64_t frame) { frame_ = frame; }
  std::size_t Size() const { return entries_.size(); }
  void Clear();

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
    std::uint64_t lastUse = 0;
  };
  SDL_Renderer* renderer_;
  std::unordered_map<std::uint64_t, Entry> entries_;
  std::uint64_t frame_ = 0;
};

class SdlPainter final : public Painter {
 public:
  SdlPainter(SDL_Renderer* renderer, TextureCache& cache, int screenW, int screenH);

  void SetState(const UiNodeState& state);
  void ClearClip();

  float GroupAlpha() const override { return alpha_; }
  float CanvasScale() const override { return scale_; }
  Vec2 ScreenSize() const override { return {static_cast<float>(w_), static_cast<float>(h_)}; }

  void DrawQuad(const Transform& t, RectF rect, Color color, const Sprite* sprite, RectF uv,
                Vec2 spritePixelSize) override;
  void DrawMesh(const Transform& t, std::span<const MeshVertex> vertices, std::span<const int> indices, Color color,
                const Sprite* sprite, Vec2 spritePixelSize) override;

  // A picture made by the caller (a rasterised text, a mask), shown over rect
  // of t's local space and uploaded again only when version changes.
  void DrawPicture(const Transform& t, RectF rect, Color color, SDL_Surface* picture, std::uint64_t key,
                   std::uint64_t version);
  // The same over a rect in screen pixels (y up).
  void DrawPictureOnScreen(RectF screenRect, Color color, SDL_Surface* picture, std::uint64_t key,
                           std::uint64_t version);

  std::uint64_t DrawCalls() const { return drawCalls_; }

 private:
  SDL_Texture* SpriteTexture(const Sprite& sprite, Vec2 pixelSize);
  // One white pixel, for turned plain-colour rects.
  SDL_Texture* WhiteTexture();
  void Quad(const Affine2& m, RectF rect, Color color, SDL_Texture* texture, RectF uv);

  SDL_Renderer* r_;
  TextureCache& cache_;
  int w_, h_;
  float alpha_ = 1;
  float scale_ = 1;
  bool clipped_ = false;
  RectF clip_;
  std::uint64_t drawCalls_ = 0;
};

}  // namespace engine
