#include "engine/render/Sprite.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/render/SpriteRaster.h"

namespace engine {
namespace {

std::atomic<std::uint64_t> gNextSpriteId{1};
constexpr int kMaxSide = 4096;
constexpr std::size_t kMaxSteps = 4;  // pictures kept per vector sprite

SDL_Surface* ToArgb(SDL_Surface* s) {
  if (!s) return nullptr;
  if (s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  return converted;
}

bool EndsWithSvg(const std::string& path) {
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".svg";
}

// The start of a file, where an SVG's root element is looked for.
std::string_view SvgHead(const std::vector<unsigned char>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), std::min<std::size_t>(bytes.size(), 4096)};
}

// The SVG's root element: the text between "<svg" and its '>'.
std::optional<std::string_view> SvgRootTag(const std::vector<unsigned char>& bytes) {
  const std::string_view text = SvgHead(bytes);
  const std::size_t open = text.find("<svg");
  if (open == std::string_view::npos) return std::nullopt;
  const std::size_t close = text.find('>', open);
  if (close == std::string_view::npos) return std::nullopt;
  return text.substr(open, close - open);
}

// The quoted value of an attribute of the root element.
std::optional<std::string_view> RootAttribute(std::string_view tag, std::string_view key) {
  for (std::size_t at = tag.find(key); at != std::string_view::npos; at = tag.find(key, at + 1)) {
    // A whole attribute name: "width", not "stroke-width".
    const char before = tag[at - 1];
    if (before != ' ' && before != '\t' && before != '\n' && before != '\r') continue;
    std::size_t i = at + key.size();
    if (i >= tag.size() || tag[i] != '=') continue;
    if (++i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return std::nullopt;
    const char quote = tag[i++];
    const std::size_t end = tag.find(quote, i);
    if (end == std::string_view::npos) return std::nullopt;
    return tag.substr(i, end - i);
  }
  return std::nullopt;
}

// A whole number of pixels from 0 to kMaxSide; none for anything else.
std::optional<float> PlainPixels(std::string_view value) {
  if (value.size() > 2 && value.substr(value.size() - 2) == "px") value.remove_suffix(2);
  if (value.empty() || value.size() > 5) return std::nullopt;
  int n = 0;
  for (char c : value) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n > kMaxSide) return std::nullopt;
  return static_cast<float>(n);
}

// The size an SVG's root element gives in plain pixels: whole numbers for
// width and height, with no unit or "px". Anything else (other units,
// percentages, a size only in the view box) is left to the rasteriser.
std::optional<Vec2> DeclaredSvgSize(const std::vector<unsigned char>& bytes) {
  const std::optional<std::string_view> tag = SvgRootTag(bytes);
  if (!tag) return std::nullopt;
  auto side = [&tag](std::string_view key) -> std::optional<float> {
    const std::optional<std::string_view> value = RootAttribute(*tag, key);
    const std::optional<float> n = value ? PlainPixels(*value) : std::nullopt;
    if (!n || *n <= 0) return std::nullopt;
    return n;
  };
  const std::optional<float> w = side("width"), h = side("height");
  if (!w || !h) return std::nullopt;
  return Vec2{*w, *h};
}

// The nine-slice borders an SVG states on its root element, in native
// pixels: data-slice="left top right bottom", four whole numbers that leave
// some middle in each direction. The rasteriser passes over the attribute.
// A sprite without it is drawn whole; a malformed one is reported and
// ignored.
SpriteBorder DeclaredSvgBorder(const std::vector<unsigned char>& bytes, const std::string& name, Vec2 native) {
  const std::optional<std::string_view> tag = SvgRootTag(bytes);
  const std::optional<std::string_view> value = tag ? RootAttribute(*tag, "data-slice") : std::nullopt;
  if (!value) return {};
  float sides[4] = {0, 0, 0, 0};
  std::string_view rest = *value;
  for (float& side : sides) {
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    const std::size_t end = std::min(rest.find(' '), rest.size());
    const std::optional<float> n = PlainPixels(rest.substr(0, end));
    if (!n) {
      Log::Warning("sprite '" + name + "': data-slice \"" + std::string(*value) +
                   "\" is not four whole numbers (left top right bottom); drawn whole");
      return {};
    }
    side = *n;
    rest.remove_prefix(end);
  }
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  if (!rest.empty() || sides[0] + sides[2] > native.x || sides[1] + sides[3] > native.y) {
    Log::Warning("sprite '" + name + "': data-slice \"" + std::string(*value) +
                 "\" does not fit the picture's size; drawn whole");
    return {};
  }
  return SpriteBorder{sides[0], sides[3], sides[2], sides[1]};
}

}  // namespace

int SpriteStepFor(float scale) {
  if (!(scale > 0) || !std::isfinite(scale)) return 0;
  int step = static_cast<int>(std::ceil(std::log2(scale) * 4.0f - 1e-4f));
  return std::clamp(step, -32, 24);
}

float SpriteStepScale(int step) { return std::exp2(static_cast<float>(step) / 4.0f); }

Sprite::Raster::~Raster() {
  for (Step& s : steps) SDL_FreeSurface(s.surface);
  SDL_FreeSurface(base);
}

int Sprite::Raster::StepFor(float scale) const {
  int step = SpriteStepFor(scale);
  // Keep within the largest texture side.
  while (step > -32 && std::max(native.x, native.y) * SpriteStepScale(step) > kMaxSide) --step;
  return step;
}

bool Sprite::Raster::Has(int step) const {
  if (step == 0 && base) return true;
  return std::any_of(steps.begin(), steps.end(), [step](const Step& s) { return s.step == step; });
}

void Sprite::Raster::Uploaded(int step) {
  if (svg.empty()) return;
  if (step == 0 && base) {
    SDL_FreeSurface(base);
    base = nullptr;
  }
  for (auto it = steps.begin(); it != steps.end(); ++it) {
    if (it->step != step) continue;
    SDL_FreeSurface(it->surface);
    steps.erase(it);
    return;
  }
}

SDL_Surface* Sprite::Raster::ForScale(float scale, int& step) {
  if (svg.empty()) {
    step = 0;
    return base;
  }
  step = StepFor(scale);
  const float stepScale = SpriteStepScale(step);
  if (step == 0 && base) return base;
  ++useClock;
  for (Step& s : steps) {
    if (s.step == step) {
      s.lastUse = useClock;
      return s.surface;
    }
  }
  int w = std::max(1, static_cast<int>(std::lround(native.x * stepScale)));
  int h = std::max(1, static_cast<int>(std::lround(native.y * stepScale)));
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* surface = ToArgb(IMG_LoadSizedSVG_RW(rw, w, h));
  SDL_RWclose(rw);
  if (!surface) {
    step = 0;
    return base;
  }
  if (steps.size() >= kMaxSteps) {
    auto oldest = std::min_element(steps.begin(), steps.end(),
                                   [](const Step& a, const Step& b) { return a.lastUse < b.lastUse; });
    SDL_FreeSurface(oldest->surface);
    steps.erase(oldest);
  }
  steps.push_back({step, surface, useClock});
  return surface;
}

Sprite::Sprite() : id_(gNextSpriteId++), raster_(std::make_unique<Raster>()) {}
Sprite::~Sprite() = default;

std::shared_ptr<Sprite> Sprite::FromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Warning("sprite file not found: " + path);
    return nullptr;
  }
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return FromBytes(std::move(bytes), EndsWithSvg(path), path);
}

std::shared_ptr<Sprite> Sprite::FromBytes(std::vector<unsigned char> bytes, bool isSvg, std::string name) {
  if (bytes.empty()) {
    Log::Warning("sprite '" + name + "' is empty");
    return nullptr;
  }
  // A vector file without an svg element is refused here: the rasteriser
  // would keep the empty picture it made of it.
  if (isSvg && SvgHead(bytes).find("<svg") == std::string_view::npos) {
    Log::Warning("sprite '" + name + "' is not an SVG picture");
    return nullptr;
  }
  std::shared_ptr<Sprite> sprite(new Sprite());
  sprite->name_ = std::move(name);
  sprite->isVector_ = isSvg;
  // A vector sprite whose size its root element states plainly is only
  // checked here (a tiny picture proves the file can be drawn); its pixels
  // are made at the size it is first drawn at. Any other file is
  // rasterised at its own size now, which also tells the size.
  const std::optional<Vec2> declared = isSvg ? DeclaredSvgSize(bytes) : std::nullopt;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* surface = declared ? IMG_LoadSizedSVG_RW(rw, 1, 1) : isSvg ? IMG_LoadSVG_RW(rw) : IMG_Load_RW(rw, 0);
  SDL_RWclose(rw);
  surface = ToArgb(surface);
  if (!surface || surface->w <= 0 || surface->h <= 0) {
    Log::Warning("sprite '" + sprite->name_ + "' cannot be read: " + IMG_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  if (declared) {
    SDL_FreeSurface(surface);
    sprite->nativeSize_ = *declared;
  } else {
    sprite->nativeSize_ = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
    sprite->raster_->base = surface;
  }
  sprite->raster_->native = sprite->nativeSize_;
  if (isSvg) {
    sprite->border_ = DeclaredSvgBorder(bytes, sprite->name_, sprite->nativeSize_);
    sprite->raster_->svg = std::move(bytes);
  }
  return sprite;
}

void Sprite::Prepare(float scale) const {
  int step = 0;
  raster_->ForScale(scale, step);
}

namespace {

constexpr Uint32 kShowsAlpha = 64;  // a quarter opacity

// The bounds, in pixels (rows downward), of the pixels of the picture that
// show within the pixel rect [x0, x1) x [y0, y1); false when none does.
bool ShowingPixels(SDL_Surface* surface, int x0, int y0, int x1, int y1, SDL_Rect* bounds) {
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, surface->w);
  y1 = std::min(y1, surface->h);
  int bx0 = x1, by0 = y1, bx1 = -1, by1 = -1;
  SDL_LockSurface(surface);
  for (int y = y0; y < y1; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = x0; x < x1; ++x) {
      if ((row[x] >> 24) < kShowsAlpha) continue;  // ARGB: alpha in the top byte
      if (!bounds) {
        SDL_UnlockSurface(surface);
        return true;
      }
      bx0 = std::min(bx0, x);
      bx1 = std::max(bx1, x);
      by0 = std::min(by0, y);
      by1 = std::max(by1, y);
    }
  }
  SDL_UnlockSurface(surface);
  if (bx1 < 0) return false;
  if (bounds) *bounds = {bx0, by0, bx1 - bx0 + 1, by1 - by0 + 1};
  return true;
}

}  // namespace

RectF Sprite::VisibleBounds() const {
  if (visibleBounds_) return *visibleBounds_;
  RectF bounds{0, 0, 1, 1};
  if (solid_) {
    if (solid_->a < 0.25f) bounds = {};
  } else {
    int step = 0;
    SDL_Surface* surface = raster_->ForScale(1, step);
    if (surface && surface->w > 0 && surface->h > 0) {
      const float w = static_cast<float>(surface->w), h = static_cast<float>(surface->h);
      SDL_Rect b;
      // Rows run downward; v runs upward.
      bounds = ShowingPixels(surface, 0, 0, surface->w, surface->h, &b)
                   ? RectF{b.x / w, (h - b.y - b.h) / h, b.w / w, b.h / h}
                   : RectF{};
    }
  }
  visibleBounds_ = bounds;
  return bounds;
}

bool Sprite::ShowsIn(RectF uv) const {
  if (solid_) return solid_->a >= 0.25f && uv.w > 0 && uv.h > 0;
  int step = 0;
  SDL_Surface* surface = raster_->ForScale(1, step);
  if (!surface) return false;
  const float w = static_cast<float>(surface->w), h = static_cast<float>(surface->h);
  const int x0 = static_cast<int>(std::floor(uv.x * w)), x1 = static_cast<int>(std::ceil((uv.x + uv.w) * w));
  const int y0 = static_cast<int>(std::floor((1 - uv.y - uv.h) * h)), y1 = static_cast<int>(std::ceil((1 - uv.y) * h));
  return ShowingPixels(surface, x0, y0, x1, y1, nullptr);
}

bool Sprite::IsPrepared(float scale) const { return !isVector_ || raster_->Has(raster_->StepFor(scale)); }

std::shared_ptr<Sprite> Sprite::FromColor(Color color) {
  std::shared_ptr<Sprite> sprite(new Sprite());
  sprite->name_ = "colour";
  sprite->solid_ = color;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  *static_cast<Uint32*>(s->pixels) = SDL_MapRGBA(s->format, channel(color.r), channel(color.g), channel(color.b), channel(color.a));
  sprite->raster_->base = s;
  sprite->raster_->native = {1, 1};
  return sprite;
}

}  // namespace engine
