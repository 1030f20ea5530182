#include "engine/render/SdlPainter.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRaster.h"

namespace engine {
namespace {

std::atomic<std::uint64_t> gNextPicture{1};
constexpr std::uint64_t kPictureBit = 1ULL << 63;

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

std::uint64_t NewPictureKey() { return kPictureBit | gNextPicture++; }

// ---- textures -----------------------------------------------------------------

TextureCache::~TextureCache() { Clear(); }

void TextureCache::Clear() {
  for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture);
  entries_.clear();
}

SDL_Texture* TextureCache::Get(std::uint64_t key, std::uint64_t version, SDL_Surface* surface) {
  auto it = entries_.find(key);
  if (it != entries_.end() && it->second.version == version) {
    it->second.lastUse = frame_;
    return it->second.texture;
  }
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  if (it != entries_.end()) {
    SDL_DestroyTexture(it->second.texture);
    it->second = {texture, version, frame_};
  } else {
    entries_.emplace(key, Entry{texture, version, frame_});
  }
  return texture;
}

void TextureCache::Sweep(std::uint64_t frame, std::uint64_t maxAge) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame - it->second.lastUse > maxAge) {
      SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

// ---- painter ------------------------------------------------------------------

SdlPainter::SdlPainter(SDL_Renderer* renderer, TextureCache& cache, int screenW, int screenH)
    : r_(renderer), cache_(cache), w_(screenW), h_(screenH) {}

void SdlPainter::SetState(const UiNodeState& state) {
  alpha_ = state.alpha;
  scale_ = state.canvasScale;
  if (state.clipped == clipped_ && (!clipped_ || state.clip == clip_)) return;
  clipped_ = state.clipped;
  clip_ = state.clip;
  if (!clipped_) {
    SDL_RenderSetClipRect(r_, nullptr);
    return;
  }
  int x0 = static_cast<int>(std::floor(clip_.x)), x1 = static_cast<int>(std::ceil(clip_.x + clip_.w));
  int top = static_cast<int>(std::floor(static_cast<float>(h_) - (clip_.y + clip_.h)));
  int bottom = static_cast<int>(std::ceil(static_cast<float>(h_) - clip_.y));
  SDL_Rect rect{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
  if (rect.w == 0 || rect.h == 0) rect = {-10, -10, 1, 1};  // clips everything away
  SDL_RenderSetClipRect(r_, &rect);
}

void SdlPainter::ClearClip() {
  UiNodeState none;
  none.alpha = alpha_;
  none.canvasScale = scale_;
  SetState(none);
}

SDL_Texture* SdlPainter::SpriteTexture(const Sprite& sprite, Vec2 pixelSize) {
  Vec2 native = sprite.NativeSize();
  float scale = std::max(native.x > 0 ? pixelSize.x / native.x : 1.0f, native.y > 0 ? pixelSize.y / native.y : 1.0f);
  int step = 0;
  Sprite::Raster& raster = sprite.Internal();
  // Look the cached texture up first so that a cached step costs no surface.
  if (!sprite.IsVector()) {
    return cache_.Get(sprite.Id() << 7, 1, raster.base);
  }
  step = SpriteStepFor(scale);
  std::uint64_t key = (sprite.Id() << 7) | static_cast<std::uint64_t>(step + 64);
  if (SDL_Texture* t = cache_.Get(key, 1, nullptr)) return t;
  SDL_Surface* surface = raster.ForScale(scale, step);
  key = (sprite.Id() << 7) | static_cast<std::uint64_t>(step + 64);
  return cache_.Get(key, 1, surface);
}

SDL_Texture* SdlPainter::WhiteTexture() {
  static const std::uint64_t key = NewPictureKey();
  if (SDL_Texture* t = cache_.Get(key, 1, nullptr)) return t;
  SDL_Surface* pixel = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
  if (!pixel) return nullptr;
  SDL_FillRect(pixel, nullptr, SDL_MapRGBA(pixel->format, 255, 255, 255, 255));
  SDL_Texture* t = cache_.Get(key, 1, pixel);
  SDL_FreeSurface(pixel);
  return t;
}

void SdlPainter::Quad(const Affine2& m, RectF rect, Color color, SDL_Texture* texture, RectF uv) {
  const float a = color.a * alpha_;
  if (a * 255.0f < 0.5f || rect.w == 0 || rect.h == 0) return;
  const Uint8 cr = Channel(color.r), cg = Channel(color.g), cb = Channel(color.b), ca = Channel(a);
  const float H = static_cast<float>(h_);
  ++drawCalls_;
  const bool axisAligned = std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f;
  if (axisAligned) {
    float x0 = m.a * rect.x + m.tx, x1 = m.a * (rect.x + rect.w) + m.tx;
    float y0 = m.d * rect.y + m.ty, y1 = m.d * (rect.y + rect.h) + m.ty;
    // Edges on whole pixels, each rounded on its own: quads that meet (the
    // nine pieces of a sliced image at any scale) share the edge's pixel
    // and leave no seam between them, where a position and a width rounded
    // apart could leave a gap of a pixel.
    const float left = std::round(std::min(x0, x1)), right = std::round(std::max(x0, x1));
    const float top = std::round(H - std::max(y0, y1)), bottom = std::round(H - std::min(y0, y1));
    SDL_FRect dst{left, top, right - left, bottom - top};
    if (!texture) {
      SDL_SetRenderDrawColor(r_, cr, cg, cb, ca);
      SDL_RenderFillRectF(r_, &dst);
      return;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // Texture rows run downward; uv's v runs upward.
    float sx0 = uv.x * tw, sx1 = (uv.x + uv.w) * tw;
    float sy0 = (1.0f - (uv.y + uv.h)) * th, sy1 = (1.0f - uv.y) * th;
    SDL_Rect src{static_cast<int>(std::lround(sx0)), static_cast<int>(std::lround(sy0)),
                 std::max(1, static_cast<int>(std::lround(sx1 - sx0))), std::max(1, static_cast<int>(std::lround(sy1 - sy0)))};
    int flip = SDL_FLIP_NONE;
    if (m.a < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (m.d < 0) flip |= SDL_FLIP_VERTICAL;
    SDL_SetTextureColorMod(texture, cr, cg, cb);
    SDL_SetTextureAlphaMod(texture, ca);
    if (flip == SDL_FLIP_NONE) {
      SDL_RenderCopyF(r_, texture, &src, &dst);
    } else {
      SDL_RenderCopyExF(r_, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
    return;
  }
  // Turned (and mirrored) but not skewed: one rotated copy. SDL's software
  // renderer maps the texture of the second triangle of a geometry quad
  // wrongly once the quad reaches past the target's edges, so geometry is
  // kept for the skewed case only.
  const float colX = std::sqrt(m.a * m.a + m.c * m.c), colY = std::sqrt(m.b * m.b + m.d * m.d);
  const bool skewed = std::fabs(m.a * m.b + m.c * m.d) > 1e-4f * std::max(1.0f, colX * colY);
  if (!skewed && colX > 0 && colY > 0) {
    SDL_Texture* source = texture ? texture : WhiteTexture();
    if (source) {
      const bool mirrored = m.Determinant() < 0;
      const float degrees = std::atan2(m.c, m.a) * 180.0f / 3.14159265358979f;
      const Vec2 centre = m.Apply({rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f});
      const float w = std::fabs(rect.w) * colX, h = std::fabs(rect.h) * colY;
      SDL_FRect dst{centre.x - w * 0.5f, H - centre.y - h * 0.5f, w, h};
      SDL_Rect src{0, 0, 1, 1};
      if (texture) {
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        float sx0 = uv.x * tw, sx1 = (uv.x + uv.w) * tw;
        float sy0 = (1.0f - (uv.y + uv.h)) * th, sy1 = (1.0f - uv.y) * th;
        src = {static_cast<int>(std::lround(sx0)), static_cast<int>(std::lround(sy0)),
               std::max(1, static_cast<int>(std::lround(sx1 - sx0))), std::max(1, static_cast<int>(std::lround(sy1 - sy0)))};
      }
      SDL_SetTextureColorMod(source, cr, cg, cb);
      SDL_SetTextureAlphaMod(source, ca);
      // Screen y runs down, so a counter-clockwise turn is a negative angle.
      SDL_RenderCopyExF(r_, source, &src, &dst, -degrees, nullptr, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
      return;
    }
  }
  SDL_Color c{cr, cg, cb, ca};
  Vec2 p[4] = {m.Apply({rect.x, rect.y}), m.Apply({rect.x + rect.w, rect.y}), m.Apply({rect.x + rect.w, rect.y + rect.h}),
               m.Apply({rect.x, rect.y + rect.h})};
  Vec2 t[4] = {{uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {{p[i].x, H - p[i].y}, c, {t[i].x, 1.0f - t[i].y}};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  if (texture) {
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  SDL_RenderGeometry(r_, texture, v, 4, idx, 6);
}

void SdlPainter::DrawQuad(const Transform& t, RectF rect, Color color, const Sprite* sprite, RectF uv,
                          Vec2 spritePixelSize) {
  const Affine2& m = t.LocalToWorld();
  SDL_Texture* texture = nullptr;
  if (sprite && sprite->SolidColor()) {
    // A one-colour sprite (the dim overlay behind every panel) is a plain
    // fill: a full-screen scaled copy of one pixel costs the software
    // renderer many milliseconds, a fill almost nothing.
    const Color& c = *sprite->SolidColor();
    Quad(m, rect, {color.r * c.r, color.g * c.g, color.b * c.b, color.a * c.a}, nullptr, uv);
    return;
  }
  if (sprite) {
    if (spritePixelSize.x <= 0 || spritePixelSize.y <= 0) {
      Vec2 ws = m.ScaleFactors();
      spritePixelSize = {std::fabs(rect.w) * ws.x / std::max(uv.w, 1e-6f), std::fabs(rect.h) * ws.y / std::max(uv.h, 1e-6f)};
    }
    texture = SpriteTexture(*sprite, spritePixelSize);
    if (!texture) return;
  }
  Quad(m, rect, color, texture, uv);
}

void SdlPainter::DrawMesh(const Transform& t, std::span<const MeshVertex> vertices, std::span<const int> indices,
                          Color color, const Sprite* sprite, Vec2 spritePixelSize) {
  const float a = color.a * alpha_;
  if (a * 255.0f < 0.5f || vertices.empty() || indices.size() < 3) return;
  const Affine2& m = t.LocalToWorld();
  SDL_Texture* texture = nullptr;
  if (sprite) {
    texture = SpriteTexture(*sprite, spritePixelSize.x > 0 ? spritePixelSize : sprite->NativeSize());
    if (!texture) return;
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(a)};
  const float H = static_cast<float>(h_);
  std::vector<SDL_Vertex> v(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    Vec2 p = m.Apply(vertices[i].position);
    v[i] = {{p.x, H - p.y}, c, {vertices[i].uv.x, 1.0f - vertices[i].uv.y}};
  }
  ++drawCalls_;
  SDL_RenderGeometry(r_, texture, v.data(), static_cast<int>(v.size()), indices.data(), static_cast<int>(indices.size()));
}

void SdlPainter::DrawPicture(const Transform& t, RectF rect, Color color, SDL_Surface* picture, std::uint64_t key,
                             std::uint64_t version) {
  SDL_Texture* texture = cache_.Get(key, version, picture);
  if (!texture) return;
  Quad(t.LocalToWorld(), rect, color, texture, {0, 0, 1, 1});
}

void SdlPainter::DrawPictureOnScreen(RectF screenRect, Color color, SDL_Surface* picture, std::uint64_t key,
                                     std::uint64_t version) {
  SDL_Texture* texture = cache_.Get(key, version, picture);
  if (!texture) return;
  Quad(Affine2{}, screenRect, color, texture, {0, 0, 1, 1});
}

}  // namespace engine
