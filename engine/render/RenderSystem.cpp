#include "engine/render/RenderSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/FramePacing.h"
#include "engine/core/Transform.h"
#include "engine/platform/SdlContext.h"
#include "engine/render/Graphic.h"
#include "engine/render/SdlPainter.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {

RenderSystem* gCurrent = nullptr;

// Textures that nothing on screen draws (closed panels, pictures of gone
// labels) are kept, least recently used first out, within this many
// screens' worth of pixels.
constexpr std::size_t kSpareTextureScreens = 4;
// Past this share of the screen, one whole redraw is cheaper than parts.
constexpr double kWholeScreenShare = 0.6;
// Parts drawn separately at most; more are merged.
constexpr std::size_t kMaxParts = 8;

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

inline std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h;
}

std::uint64_t Bits(float f) {
  std::uint32_t b = 0;
  std::memcpy(&b, &f, sizeof b);
  return b;
}

// What the groups and masks above a graphic do to its picture.
std::uint64_t StateKey(const UiNodeState& s) {
  std::uint64_t h = Mix(Bits(s.alpha), Bits(s.canvasScale));
  if (s.clipped) h = Mix(Mix(Mix(Mix(h, Bits(s.clip.x)), Bits(s.clip.y)), Bits(s.clip.w)), Bits(s.clip.h));
  return h;
}

// A software renderer draws into the window's own pixels. Left alone, SDL
// shows those through an accelerated renderer of its own, which on a
// machine without a graphics card loads a whole software GL (tens of MB and
// a copy per frame); the window system's plain image path shows them
// directly.
void ShowSoftwarePicturesDirectly() { SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0"); }

// Merges boxes that overlap or lie so close that one box costs less than
// two, then the closest pairs until at most kMaxParts are left.
void MergeParts(std::vector<PixelBox>& parts) {
  std::erase_if(parts, [](const PixelBox& b) { return b.Empty(); });
  bool merged = true;
  while (merged) {
    merged = false;
    for (std::size_t i = 0; i < parts.size() && !merged; ++i) {
      for (std::size_t j = i + 1; j < parts.size(); ++j) {
        const PixelBox u = parts[i].Union(parts[j]);
        if (parts[i].Intersects(parts[j]) || u.Area() <= parts[i].Area() + parts[j].Area()) {
          parts[i] = u;
          parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
          break;
        }
      }
    }
  }
  while (parts.size() > kMaxParts) {
    std::size_t bi = 0, bj = 1;
    long long best = -1;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      for (std::size_t j = i + 1; j < parts.size(); ++j) {
        const long long grow = parts[i].Union(parts[j]).Area() - parts[i].Area() - parts[j].Area();
        if (best < 0 || grow < best) {
          best = grow;
          bi = i;
          bj = j;
        }
      }
    }
    parts[bi] = parts[bi].Union(parts[bj]);
    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(bj));
  }
}

}  // namespace

struct RenderSystem::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* surface = nullptr;  // headless picture
  SDL_Texture* target = nullptr;   // windowed: the picture, kept between frames
  std::unique_ptr<TextureCache> cache;
  int width = 0, height = 0;
  bool headless = true;
  bool failed = false;
  bool forced = true;
  bool unshown = false;  // drawn since the window was last shown the picture
  bool presentAgain = false;
  Color background = Color::Black();
  Stats stats;
  std::uint64_t drawnFrames = 0;
  std::uint64_t lastSignature = 0;

  // One graphic to draw this frame, in draw order.
  struct Item {
    Graphic* graphic;
    UiNodeState state;
    std::uint64_t key;  // everything its picture depends on
  };
  // What was drawn for a graphic, by its draw id.
  struct Record {
    std::uint64_t key = 0;
    PixelBox box;
    PixelBox opaque;  // covered in full by opaque pixels
    std::uint64_t signature = 0;  // of its pixels (SdlPainter::Signature)
    std::size_t order = 0;
    std::uint64_t seen = 0;
    std::vector<std::uint64_t> textures;
  };
  std::vector<Item> items;
  std::unordered_map<std::uint64_t, Record> records;
  std::uint64_t pass = 0;
  bool haveRecords = false;

  ~Impl() { Release(); }

  void Release() {
    cache.reset();
    records.clear();
    haveRecords = false;
    if (target) SDL_DestroyTexture(target);
    target = nullptr;
    if (renderer) SDL_DestroyRenderer(renderer);
    renderer = nullptr;
    if (surface) SDL_FreeSurface(surface);
    surface = nullptr;
    width = height = 0;
  }

  SDL_Texture* MakeTarget(int w, int h) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    // Shown by a plain copy: nothing lies under it to blend with.
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    return t;
  }

  // Makes (or remakes, after a resize) what we draw into.
  bool Ensure() {
    if (failed) return false;
    const int w = std::max(1, Screen::Width()), h = std::max(1, Screen::Height());
    SDL_Window* win = sdl::Window();
    if (renderer && win == window && w == width && h == height) return true;
    if (renderer && win == window && !headless) {
      // Window resized: only the picture texture changes size.
      if (target) SDL_DestroyTexture(target);
      target = MakeTarget(w, h);
      width = w;
      height = h;
      forced = true;
      return target != nullptr;
    }
    Release();
    window = win;
    headless = window == nullptr;
    if (headless) {
      surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
      if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
    } else {
      const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
      if (driver && SDL_strcasecmp(driver, "software") == 0) ShowSoftwarePicturesDirectly();
      renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
      if (!renderer) {
        Log::Warning(std::string("no accelerated renderer, drawing in software: ") + SDL_GetError());
        ShowSoftwarePicturesDirectly();
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
      }
      if (renderer) target = MakeTarget(w, h);
    }
    if (!renderer || (!headless && !target)) {
      Log::Error(std::string("cannot start the renderer: ") + SDL_GetError());
      Release();
      failed = true;
      return false;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    cache = std::make_unique<TextureCache>(renderer);
    width = w;
    height = h;
    forced = true;
    return true;
  }

  // Every visible graphic in draw order with the key of its picture.
  // Graphics of the layer above (the tutorial overlay) come after everything
  // else of their root canvas, so they cover every panel of it while
  // canvases of a higher order (a full-screen video) still cover them.
  void Collect() {
    items.clear();
    struct Link {
      const SceneObject* object;
      std::uint64_t chain;  // the object and every ancestor, with their transforms' versions
    };
    std::vector<Link> path;
    std::vector<Item> above;
    const SceneObject* root = nullptr;
    auto flush = [&] {
      items.insert(items.end(), above.begin(), above.end());
      above.clear();
    };
    WalkUi([&](SceneObject& o, const UiNodeState& state) {
      if (state.root != root) {
        flush();
        root = state.root;
      }
      const SceneObject* parent = o.Parent();
      while (!path.empty() && path.back().object != parent) path.pop_back();
      std::uint64_t chain = path.empty() ? 0x51 : path.back().chain;
      chain = Mix(Mix(chain, reinterpret_cast<std::uintptr_t>(&o)), o.GetTransform().Version());
      path.push_back({&o, chain});
      for (const auto& c : o.Components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !g->IsVisible()) continue;
        UiNodeState s = state;
        if (g->DrawLayer() > 0) s.clipped = false;
        std::uint64_t key = Mix(Mix(Mix(chain, g->VisualVersion()), g->ExtraDrawKey()), StateKey(s));
        (g->DrawLayer() > 0 ? above : items).push_back({g, s, key});
      }
    });
    flush();
  }

  void Clear(SdlPainter& painter, const PixelBox* part) {
    painter.SetFrameClip(part);
    SDL_SetRenderDrawColor(renderer, Channel(background.r), Channel(background.g), Channel(background.b), 255);
    if (part) {
      const SDL_Rect r = part->Rect();
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
      SDL_RenderFillRect(renderer, &r);
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    } else {
      SDL_RenderClear(renderer);
    }
  }

  void Remember(Record& r, const SdlPainter& painter) {
    for (std::uint64_t key : painter.UsedTextures()) {
      if (std::find(r.textures.begin(), r.textures.end(), key) == r.textures.end()) r.textures.push_back(key);
    }
  }

  void DrawWhole(SdlPainter& painter) {
    Clear(painter, nullptr);
    records.clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
      const Item& item = items[i];
      painter.ResetCover();
      painter.SetState(item.state);
      item.graphic->Draw(painter);
      Record& r = records[item.graphic->DrawId()];
      r = {item.key, painter.Cover(), painter.OpaqueCover(), painter.Signature(), i, pass, {}};
      Remember(r, painter);
    }
    haveRecords = true;
    stats.lastDrawnShare = 1;
  }

  // Redraws what changed since the last frame; false when a whole redraw
  // is due instead (the order changed, or the changes cover most of it).
  bool DrawChanges(SdlPainter& painter, bool& drewAny) {
    drewAny = false;
    std::vector<PixelBox> parts;
    std::vector<std::size_t> fresh;  // new or changed, by index into items
    bool first = true;
    std::size_t lastOrder = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
      const Item& item = items[i];
      auto it = records.find(item.graphic->DrawId());
      if (it == records.end()) {
        fresh.push_back(i);
        continue;
      }
      Record& r = it->second;
      // Two graphics that kept drawing but swapped places: their overlap
      // changed, wherever it is.
      if (!first && r.order <= lastOrder) return false;
      first = false;
      lastOrder = r.order;
      r.order = i;
      r.seen = pass;
      if (r.key != item.key) fresh.push_back(i);
    }
    // (New graphics have no record yet; changed ones were seen above.)
    for (auto it = records.begin(); it != records.end();) {
      if (it->second.seen == pass) {
        ++it;
      } else {
        parts.push_back(it->second.box);  // gone from the screen
        it = records.erase(it);
      }
    }
    // Where the new and changed graphics land now, and whether their pixels
    // change at all (a move or a turn of less than the renderer shows).
    painter.SetMeasuring(true);
    for (std::size_t i : fresh) {
      const Item& item = items[i];
      painter.ResetCover();
      painter.SetState(item.state);
      item.graphic->Draw(painter);
      auto [it, added] = records.try_emplace(item.graphic->DrawId());
      Record& r = it->second;
      const bool same = !added && r.box == painter.Cover() && r.signature == painter.Signature();
      r.key = item.key;
      r.order = i;
      r.seen = pass;
      if (same) continue;
      if (!added) parts.push_back(r.box);
      r.box = painter.Cover();
      r.opaque = painter.OpaqueCover();
      r.signature = painter.Signature();
      r.textures.clear();
      parts.push_back(r.box);
    }
    painter.SetMeasuring(false);
    painter.ClearClip();

    MergeParts(parts);
    if (parts.empty()) return true;
    long long area = 0;
    for (const PixelBox& p : parts) area += p.Area();
    const double share = static_cast<double>(area) / (static_cast<double>(width) * height);
    if (share > kWholeScreenShare) return false;

    std::vector<Record*> drawn(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) drawn[i] = &records[items[i].graphic->DrawId()];
    for (const PixelBox& part : parts) {
      Clear(painter, &part);
      // What lies under the last graphic that hides the whole part unseen.
      std::size_t from = items.size();
      while (from > 0 && !(drawn[from - 1]->opaque.Intersection(part) == part)) --from;
      if (from > 0) --from;
      for (std::size_t i = from; i < items.size(); ++i) {
        const Item& item = items[i];
        Record& r = *drawn[i];
        if (!r.box.Intersects(part)) continue;
        painter.ResetCover();
        painter.SetState(item.state);
        item.graphic->Draw(painter);
        Remember(r, painter);
      }
    }
    painter.SetFrameClip(nullptr);
    stats.lastDrawnShare = share;
    drewAny = true;
    return true;
  }

  // Draws what changed; true when the picture is current.
  bool Update() {
    if (!Ensure()) return false;
    UiLayout::Run();
    const std::uint64_t signature = UiLayout::LastSignature();
    if (!forced && haveRecords && signature == lastSignature) {
      ++stats.framesSkipped;
      return true;
    }
    lastSignature = signature;
    Collect();
    ++pass;
    cache->SetFrame(drawnFrames + 1);
    if (target) SDL_SetRenderTarget(renderer, target);
    SdlPainter painter(renderer, *cache, width, height);
    bool drew = true;
    if (forced || !haveRecords || !DrawChanges(painter, drew)) {
      DrawWhole(painter);
      drew = true;
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    forced = false;
    if (!drew) {
      ++stats.framesSkipped;
      return true;
    }
    ++drawnFrames;
    ++stats.framesDrawn;
    stats.drawCalls = painter.DrawCalls();
    unshown = true;
    TrimTextures();
    stats.textures = cache->Size();
    stats.textureBytes = cache->Bytes();
    return true;
  }

  void TrimTextures() {
    const std::size_t budget = kSpareTextureScreens * static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    if (cache->Bytes() <= budget) return;
    std::unordered_set<std::uint64_t> inUse;
    for (const auto& [id, r] : records) inUse.insert(r.textures.begin(), r.textures.end());
    cache->Trim(budget, inUse);
  }

  void Present() {
    unshown = false;
    presentAgain = false;
    if (headless) return;
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderCopy(renderer, target, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    ++stats.framesPresented;
  }

  // The current picture as a surface of our own (the caller frees it).
  SDL_Surface* Capture() {
    if (headless) return SDL_DuplicateSurface(surface);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_SetRenderTarget(renderer, target);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out->pixels, out->pitch);
    SDL_SetRenderTarget(renderer, nullptr);
    return out;
  }
};

RenderSystem::RenderSystem() : impl_(std::make_unique<Impl>()) {}

RenderSystem::~RenderSystem() {
  if (gCurrent == this) gCurrent = nullptr;
}

RenderSystem& RenderSystem::Install() {
  if (auto* existing = Runtime::Get().GetSystem<RenderSystem>()) return *existing;
  auto* added = static_cast<RenderSystem*>(Runtime::Get().AddSystem(std::make_unique<RenderSystem>()));
  gCurrent = added;
  return *added;
}

RenderSystem* RenderSystem::Current() { return gCurrent; }

Color RenderSystem::BackgroundColor() const { return impl_->background; }
void RenderSystem::SetBackgroundColor(Color color) {
  if (color == impl_->background) return;
  impl_->background = color;
  impl_->forced = true;
}

void RenderSystem::Render() {
  if (!impl_->Update()) return;
  // A frame that drew nothing shows nothing new: the window keeps its picture.
  if (impl_->unshown || impl_->presentAgain) impl_->Present();
}

void RenderSystem::PresentAgain() { impl_->presentAgain = true; }

double RenderSystem::NextFrameIn() const {
  return impl_->forced || impl_->presentAgain ? 0 : FramePacing::kNever;
}

void RenderSystem::PrepareSprite(const Sprite& sprite, Vec2 pixelSize) {
  if (!impl_->Ensure()) return;
  if (impl_->target) SDL_SetRenderTarget(impl_->renderer, impl_->target);
  SdlPainter painter(impl_->renderer, *impl_->cache, impl_->width, impl_->height);
  painter.PrepareSprite(sprite, pixelSize);
}

void RenderSystem::Shutdown() {
  impl_->Release();
  if (gCurrent == this) gCurrent = nullptr;
}

bool RenderSystem::HasSpriteTexture(const Sprite& sprite, Vec2 pixelSize) const {
  return impl_->cache && impl_->cache->Has(SdlPainter::SpriteKey(sprite, pixelSize), 1);
}

bool RenderSystem::RenderToPng(const std::string& path) {
  if (!impl_->Update()) return false;
  SDL_Surface* shot = impl_->Capture();
  if (!shot) {
    Log::Error(std::string("cannot read the screen back: ") + SDL_GetError());
    return false;
  }
  int rc = IMG_SavePNG(shot, path.c_str());
  SDL_FreeSurface(shot);
  if (rc != 0) {
    Log::Error("cannot write " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}

Color RenderSystem::ReadPixel(int x, int y) {
  if (!impl_->Update()) return Color::Clear();
  if (x < 0 || y < 0 || x >= impl_->width || y >= impl_->height) return Color::Clear();
  const int row = impl_->height - 1 - y;
  Uint32 pixel = 0;
  if (impl_->headless) {
    SDL_Surface* s = impl_->surface;
    pixel = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + row * s->pitch + x * 4);
  } else {
    SDL_Rect r{x, row, 1, 1};
    SDL_SetRenderTarget(impl_->renderer, impl_->target);
    SDL_RenderReadPixels(impl_->renderer, &r, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    SDL_SetRenderTarget(impl_->renderer, nullptr);
  }
  return Color::Rgb8((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF, (pixel >> 24) & 0xFF);
}

void RenderSystem::Invalidate() { impl_->forced = true; }

bool RenderSystem::IsHeadless() const { return impl_->headless; }

RenderSystem::Stats RenderSystem::GetStats() const { return impl_->stats; }

}  // namespace engine
