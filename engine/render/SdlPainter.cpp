#include "engine/render/SdlPainter.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRaster.h"

namespace engine {
namespace {

std::atomic<std::uint64_t> gNextPicture{1};

// Marks the textures whose every pixel is opaque (in their user data): they
// are copied without blending when drawn at full alpha, which the software
// renderer does without its slow blended-stretch path, and they hide what
// lies under them.
char gOpaqueMark;

bool AllOpaque(SDL_Surface* s) {
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888 && s->format->format != SDL_PIXELFORMAT_RGBA32) return false;
  const int shift = s->format->Ashift;
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < s->h && opaque; ++y) {
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      if (((row[x] >> shift) & 0xFF) != 0xFF) {
        opaque = false;
        break;
      }
    }
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  return opaque;
}

bool IsOpaque(SDL_Texture* t) { return t && SDL_GetTextureUserData(t) == &gOpaqueMark; }

// The pixels a mask's clip (screen pixels, y up) lets through, y down.
PixelBox MaskBox(RectF clip, int screenH) {
  const float H = static_cast<float>(screenH);
  return {static_cast<int>(std::floor(clip.x)), static_cast<int>(std::floor(H - (clip.y + clip.h))),
          static_cast<int>(std::ceil(clip.x + clip.w)), static_cast<int>(std::ceil(H - clip.y))};
}

constexpr std::uint64_t kPictureBit = 1ULL << 63;
// Keys of stretched copies: both top bits, apart from sprites and pictures.
constexpr std::uint64_t kScaledCopyBits = 3ULL << 62;

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

std::uint64_t NewPictureKey() { return kPictureBit | gNextPicture++; }

// ---- boxes --------------------------------------------------------------------

PixelBox PixelBox::Union(const PixelBox& o) const {
  if (Empty()) return o;
  if (o.Empty()) return *this;
  return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

PixelBox PixelBox::Intersection(const PixelBox& o) const {
  PixelBox r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  return r.Empty() ? PixelBox{} : r;
}

// ---- textures -----------------------------------------------------------------

TextureCache::~TextureCache() { Clear(); }

void TextureCache::Clear() {
  for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture);
  entries_.clear();
  bytes_ = 0;
}

void TextureCache::Drop(std::unordered_map<std::uint64_t, Entry>::iterator it) {
  SDL_DestroyTexture(it->second.texture);
  bytes_ -= it->second.bytes;
  entries_.erase(it);
}

bool TextureCache::Has(std::uint64_t key, std::uint64_t version) const {
  auto it = entries_.find(key);
  return it != entries_.end() && it->second.version == version;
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
  if (AllOpaque(surface)) SDL_SetTextureUserData(texture, &gOpaqueMark);
  const std::size_t bytes = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
  if (it != entries_.end()) Drop(it);
  entries_.emplace(key, Entry{texture, version, frame_, bytes});
  bytes_ += bytes;
  return texture;
}

void TextureCache::Adopt(std::uint64_t key, SDL_Texture* texture, std::size_t bytes) {
  if (auto it = entries_.find(key); it != entries_.end()) Drop(it);
  entries_.emplace(key, Entry{texture, 1, frame_, bytes});
  bytes_ += bytes;
}

void TextureCache::Trim(std::size_t budget, const std::unordered_set<std::uint64_t>& inUse) {
  std::size_t spare = 0;  // bytes of textures nothing on screen uses
  std::vector<std::pair<std::uint64_t, std::uint64_t>> idle;  // last use, key
  for (const auto& [key, e] : entries_) {
    if (inUse.count(key)) continue;
    spare += e.bytes;
    idle.emplace_back(e.lastUse, key);
  }
  if (spare <= budget) return;
  std::sort(idle.begin(), idle.end());
  for (const auto& [lastUse, key] : idle) {
    if (spare <= budget) break;
    auto it = entries_.find(key);
    spare -= it->second.bytes;
    Drop(it);
  }
}

// ---- painter ------------------------------------------------------------------

SdlPainter::SdlPainter(SDL_Renderer* renderer, TextureCache& cache, int screenW, int screenH)
    : r_(renderer), cache_(cache), w_(screenW), h_(screenH) {
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SdlPainter::SetState(const UiNodeState& state) {
  alpha_ = state.alpha;
  scale_ = state.canvasScale;
  if (state.clipped == clipped_ && (!clipped_ || state.clip == clip_)) return;
  clipped_ = state.clipped;
  clip_ = state.clip;
  ApplyClip();
}

void SdlPainter::NoteClip() {
  if (!clipped_) return;
  const PixelBox b = MaskBox(clip_, h_);
  Note(static_cast<std::uint64_t>(b.x0) << 48 ^ static_cast<std::uint64_t>(b.y0) << 32 ^
       static_cast<std::uint64_t>(b.x1) << 16 ^ static_cast<std::uint64_t>(b.y1));
}

void SdlPainter::ClearClip() {
  UiNodeState none;
  none.alpha = alpha_;
  none.canvasScale = scale_;
  SetState(none);
}

void SdlPainter::SetFrameClip(const PixelBox* box) {
  framed_ = box != nullptr;
  if (box) frame_ = *box;
  ApplyClip();
}

void SdlPainter::ResetCover() {
  cover_ = {};
  opaque_ = {};
  signature_ = 0x51;
  used_.clear();
}

void SdlPainter::Note(std::uint64_t v) { signature_ ^= v + 0x9e3779b97f4a7c15ULL + (signature_ << 6) + (signature_ >> 2); }

std::uint64_t SdlPainter::FloatBits(float v) {
  std::uint32_t b = 0;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

std::uint64_t SdlPainter::Placed(float v) {
  // The software renderer places copies on whole pixels, cutting the
  // fraction off. Others blend at a finer grain, but a change of less than a
  // pixel is not worth a frame: the next whole pixel brings it.
  return static_cast<std::uint64_t>(static_cast<std::int64_t>(std::trunc(v)));
}

void SdlPainter::ApplyClip() {
  if (measuring_) return;
  if (!clipped_ && !framed_) {
    SDL_RenderSetClipRect(r_, nullptr);
    return;
  }
  PixelBox box = framed_ ? frame_ : PixelBox{0, 0, w_, h_};
  if (clipped_) box = box.Intersection(MaskBox(clip_, h_));
  SDL_Rect rect = box.Rect();
  if (box.Empty()) rect = {-10, -10, 1, 1};  // clips everything away
  SDL_RenderSetClipRect(r_, &rect);
}

void SdlPainter::Cover(const float* xs, const float* ys, int count, bool turned) {
  NoteClip();
  float x0 = xs[0], x1 = xs[0], y0 = ys[0], y1 = ys[0];
  for (int i = 1; i < count; ++i) {
    x0 = std::min(x0, xs[i]);
    x1 = std::max(x1, xs[i]);
    y0 = std::min(y0, ys[i]);
    y1 = std::max(y1, ys[i]);
  }
  if (!(x1 > x0) || !(y1 > y0)) return;
  // A pixel of room on every side for filtering and the renderers' rounding;
  // a turned copy is made as a picture of its own, rounded up in size and
  // placed by a rounded centre, which may reach a few pixels further.
  const float room = turned ? 3.0f + 0.03f * std::max(x1 - x0, y1 - y0) : 1.0f;
  x0 -= room;
  y0 -= room;
  x1 += room;
  y1 += room;
  const float W = static_cast<float>(w_), H = static_cast<float>(h_);
  PixelBox box{static_cast<int>(std::clamp(std::floor(x0), -1.0f, W + 1)), static_cast<int>(std::clamp(std::floor(y0), -1.0f, H + 1)),
               static_cast<int>(std::clamp(std::ceil(x1), -1.0f, W + 1)), static_cast<int>(std::clamp(std::ceil(y1), -1.0f, H + 1))};
  box = box.Intersection({0, 0, w_, h_});
  if (clipped_) box = box.Intersection(MaskBox(clip_, h_));
  cover_ = cover_.Union(box);
}

SDL_Texture* SdlPainter::Texture(std::uint64_t key, std::uint64_t version, SDL_Surface* surface) {
  SDL_Texture* t = cache_.Get(key, version, surface);
  if (t && std::find(used_.begin(), used_.end(), key) == used_.end()) used_.push_back(key);
  return t;
}

std::uint64_t SdlPainter::SpriteKey(const Sprite& sprite, Vec2 pixelSize) {
  Vec2 native = sprite.NativeSize();
  float scale = std::max(native.x > 0 ? pixelSize.x / native.x : 1.0f, native.y > 0 ? pixelSize.y / native.y : 1.0f);
  if (!sprite.IsVector()) return sprite.Id() << 7;
  return (sprite.Id() << 7) | static_cast<std::uint64_t>(sprite.Internal().StepFor(scale) + 64);
}

SDL_Texture* SdlPainter::CachedSpriteTexture(const Sprite& sprite, Vec2 pixelSize) {
  return cache_.Get(SpriteKey(sprite, pixelSize), 1, nullptr);
}

SDL_Texture* SdlPainter::SpriteTexture(const Sprite& sprite, Vec2 pixelSize) {
  Vec2 native = sprite.NativeSize();
  float scale = std::max(native.x > 0 ? pixelSize.x / native.x : 1.0f, native.y > 0 ? pixelSize.y / native.y : 1.0f);
  Sprite::Raster& raster = sprite.Internal();
  if (!sprite.IsVector()) return Texture(sprite.Id() << 7, 1, raster.base);
  // Look the cached texture up first so that a cached step costs no surface.
  const int step = raster.StepFor(scale);
  const std::uint64_t key = (sprite.Id() << 7) | static_cast<std::uint64_t>(step + 64);
  if (SDL_Texture* t = Texture(key, 1, nullptr)) return t;
  int made = step;
  SDL_Surface* surface = raster.ForScale(scale, made);
  const std::uint64_t madeKey = (sprite.Id() << 7) | static_cast<std::uint64_t>(made + 64);
  SDL_Texture* t = Texture(madeKey, 1, surface);
  // The texture holds the pixels now; the vector source makes them again
  // should the texture be let go.
  if (t) raster.Uploaded(made);
  return t;
}

SDL_Texture* SdlPainter::ScaledCopy(SDL_Texture* texture, std::uint64_t picture, const SDL_Rect& src, int w, int h) {
  if (w > 4096 || h > 4096) return nullptr;
  std::uint64_t key = picture;
  for (int v : {src.x, src.y, src.w, src.h, w, h}) key = key * 0x100000001b3ULL ^ static_cast<std::uint64_t>(v);
  key = (key >> 2) | kScaledCopyBits;
  if (SDL_Texture* t = Texture(key, 1, nullptr)) return t;
  SDL_Texture* copy = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!copy) return nullptr;
  // Stretched once, unblended, into a picture of the drawn size: the same
  // pixels the renderer's own stretch makes, without its stretch through a
  // scratch picture on every draw, and the same wherever a part cuts it.
  SDL_Texture* drawingInto = SDL_GetRenderTarget(r_);
  SDL_SetRenderTarget(r_, copy);
  SDL_RenderSetClipRect(r_, nullptr);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
  SDL_RenderClear(r_);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  const SDL_Rect whole{0, 0, w, h};
  SDL_RenderCopy(r_, texture, &src, &whole);
  SDL_SetRenderTarget(r_, drawingInto);
  ApplyClip();
  SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
  if (IsOpaque(texture)) SDL_SetTextureUserData(copy, &gOpaqueMark);
  cache_.Adopt(key, copy, static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  return Texture(key, 1, nullptr);
}

SDL_Texture* SdlPainter::WhiteTexture() {
  static const std::uint64_t key = NewPictureKey();
  if (SDL_Texture* t = Texture(key, 1, nullptr)) return t;
  SDL_Surface* pixel = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
  if (!pixel) return nullptr;
  SDL_FillRect(pixel, nullptr, SDL_MapRGBA(pixel->format, 255, 255, 255, 255));
  SDL_Texture* t = Texture(key, 1, pixel);
  SDL_FreeSurface(pixel);
  return t;
}

void SdlPainter::Quad(const Affine2& m, RectF rect, Color color, SDL_Texture* texture, RectF uv,
                      std::uint64_t picture) {
  const float a = color.a * alpha_;
  if (a * 255.0f < 0.5f || rect.w == 0 || rect.h == 0) return;
  const Uint8 cr = Channel(color.r), cg = Channel(color.g), cb = Channel(color.b), ca = Channel(a);
  const float H = static_cast<float>(h_);
  const bool axisAligned = std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f;
  {
    Vec2 p[4] = {m.Apply({rect.x, rect.y}), m.Apply({rect.x + rect.w, rect.y}), m.Apply({rect.x + rect.w, rect.y + rect.h}),
                 m.Apply({rect.x, rect.y + rect.h})};
    float xs[4], ys[4];
    for (int i = 0; i < 4; ++i) {
      xs[i] = p[i].x;
      ys[i] = H - p[i].y;
    }
    Cover(xs, ys, 4, !axisAligned);
    // What decides the pixels: the picture, its part, the colour, and the
    // corners as the renderer places them.
    Note(picture);
    Note((static_cast<std::uint64_t>(cr) << 24) | (static_cast<std::uint64_t>(cg) << 16) | (cb << 8) | ca);
    for (float v : {uv.x, uv.y, uv.w, uv.h}) Note(FloatBits(v));
    if (axisAligned) {
      const float x0 = std::min(xs[0], xs[2]), x1 = std::max(xs[0], xs[2]);
      const float y0 = std::min(ys[0], ys[2]), y1 = std::max(ys[0], ys[2]);
      Note(Placed(x0));
      Note(Placed(y0));
      Note(Placed(x1 - x0));
      Note(Placed(y1 - y0));
      Note((m.a < 0 ? 1 : 0) | (m.d < 0 ? 2 : 0));
    } else {
      for (int i = 0; i < 4; ++i) {
        Note(Placed(xs[i]));
        Note(Placed(ys[i]));
      }
    }
  }
  // A plain colour has no picture; a picture not yet made counts as clear.
  const bool opaque = ca == 255 && (picture == 0 ? true : IsOpaque(texture));
  if (axisAligned && opaque) {
    // The pixels it surely covers in full (a pixel in from every edge).
    const float x0 = std::min(m.a * rect.x, m.a * (rect.x + rect.w)) + m.tx;
    const float x1 = std::max(m.a * rect.x, m.a * (rect.x + rect.w)) + m.tx;
    const float y0 = H - (std::max(m.d * rect.y, m.d * (rect.y + rect.h)) + m.ty);
    const float y1 = H - (std::min(m.d * rect.y, m.d * (rect.y + rect.h)) + m.ty);
    PixelBox inner{static_cast<int>(std::ceil(x0)) + 1, static_cast<int>(std::ceil(y0)) + 1,
                   static_cast<int>(std::floor(x1)) - 1, static_cast<int>(std::floor(y1)) - 1};
    if (clipped_) inner = inner.Intersection(MaskBox(clip_, h_));
    if (inner.Area() > opaque_.Area()) opaque_ = inner;
  }
  if (measuring_) return;
  ++drawCalls_;
  // Only a straight copy may skip blending: a turned one has see-through
  // corners.
  if (texture) SDL_SetTextureBlendMode(texture, opaque && axisAligned ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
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
    if (software_ && flip == SDL_FLIP_NONE) {
      // The software renderer places the copy on whole pixels as it is.
      const SDL_Rect at{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w), static_cast<int>(dst.h)};
      if ((at.w != src.w || at.h != src.h) && at.w > 0 && at.h > 0) {
        if (SDL_Texture* copy = ScaledCopy(texture, picture, src, at.w, at.h)) {
          SDL_SetTextureBlendMode(copy, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
          SDL_SetTextureColorMod(copy, cr, cg, cb);
          SDL_SetTextureAlphaMod(copy, ca);
          const SDL_Rect whole{0, 0, at.w, at.h};
          SDL_RenderCopy(r_, copy, &whole, &at);
          return;
        }
      }
    }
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
    Quad(m, rect, {color.r * c.r, color.g * c.g, color.b * c.b, color.a * c.a}, nullptr, uv, 0);
    return;
  }
  if (sprite) {
    if (spritePixelSize.x <= 0 || spritePixelSize.y <= 0) {
      Vec2 ws = m.ScaleFactors();
      spritePixelSize = {std::fabs(rect.w) * ws.x / std::max(uv.w, 1e-6f), std::fabs(rect.h) * ws.y / std::max(uv.h, 1e-6f)};
    }
    // Measuring makes no texture; one made already tells whether it is opaque.
    texture = measuring_ ? CachedSpriteTexture(*sprite, spritePixelSize) : SpriteTexture(*sprite, spritePixelSize);
    if (!texture && !measuring_) return;
  }
  Quad(m, rect, color, texture, uv, sprite ? SpriteKey(*sprite, spritePixelSize) : 0);
}

void SdlPainter::DrawMesh(const Transform& t, std::span<const MeshVertex> vertices, std::span<const int> indices,
                          Color color, const Sprite* sprite, Vec2 spritePixelSize) {
  const float a = color.a * alpha_;
  if (a * 255.0f < 0.5f || vertices.empty() || indices.size() < 3) return;
  const Affine2& m = t.LocalToWorld();
  const float H = static_cast<float>(h_);
  std::vector<SDL_Vertex> v(vertices.size());
  std::vector<float> xs(vertices.size()), ys(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    Vec2 p = m.Apply(vertices[i].position);
    xs[i] = p.x;
    ys[i] = H - p.y;
  }
  Cover(xs.data(), ys.data(), static_cast<int>(xs.size()), false);
  Note(sprite ? SpriteKey(*sprite, spritePixelSize.x > 0 ? spritePixelSize : sprite->NativeSize()) : 0);
  Note((static_cast<std::uint64_t>(Channel(color.r)) << 24) | (static_cast<std::uint64_t>(Channel(color.g)) << 16) |
       (Channel(color.b) << 8) | Channel(a));
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    Note(Placed(xs[i]));
    Note(Placed(ys[i]));
    Note(FloatBits(vertices[i].uv.x));
    Note(FloatBits(vertices[i].uv.y));
  }
  for (int i : indices) Note(static_cast<std::uint64_t>(i));
  if (measuring_) return;
  SDL_Texture* texture = nullptr;
  if (sprite) {
    texture = SpriteTexture(*sprite, spritePixelSize.x > 0 ? spritePixelSize : sprite->NativeSize());
    if (!texture) return;
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(a)};
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    v[i] = {{xs[i], ys[i]}, c, {vertices[i].uv.x, 1.0f - vertices[i].uv.y}};
  }
  ++drawCalls_;
  SDL_RenderGeometry(r_, texture, v.data(), static_cast<int>(v.size()), indices.data(), static_cast<int>(indices.size()));
}

void SdlPainter::DrawPicture(const Transform& t, RectF rect, Color color, SDL_Surface* picture, std::uint64_t key,
                             std::uint64_t version) {
  const std::uint64_t id = key ^ (version * 0x9e3779b97f4a7c15ULL);
  if (measuring_) {
    Quad(t.LocalToWorld(), rect, color, nullptr, {0, 0, 1, 1}, id);
    return;
  }
  SDL_Texture* texture = Texture(key, version, picture);
  if (!texture) return;
  Quad(t.LocalToWorld(), rect, color, texture, {0, 0, 1, 1}, id);
}

void SdlPainter::DrawPictureOnScreen(RectF screenRect, Color color, SDL_Surface* picture, std::uint64_t key,
                                     std::uint64_t version) {
  const std::uint64_t id = key ^ (version * 0x9e3779b97f4a7c15ULL);
  if (measuring_) {
    Quad(Affine2{}, screenRect, color, nullptr, {0, 0, 1, 1}, id);
    return;
  }
  SDL_Texture* texture = Texture(key, version, picture);
  if (!texture) return;
  Quad(Affine2{}, screenRect, color, texture, {0, 0, 1, 1}, id);
}

}  // namespace engine
