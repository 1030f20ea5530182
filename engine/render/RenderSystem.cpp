#include "engine/render/RenderSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/platform/SdlContext.h"
#include "engine/render/Graphic.h"
#include "engine/render/SdlPainter.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {

RenderSystem* gCurrent = nullptr;
constexpr std::uint64_t kTextureMaxAge = 600;  // drawn frames a texture may go unused

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

struct RenderSystem::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* surface = nullptr;  // headless picture
  SDL_Texture* target = nullptr;   // windowed: the last picture, shown again on quiet frames
  std::unique_ptr<TextureCache> cache;
  int width = 0, height = 0;
  bool headless = true;
  bool failed = false;
  bool forced = true;
  bool lastWasEmpty = false;
  std::uint64_t lastSignature = 0;
  Color background = Color::Black();
  Stats stats;
  std::uint64_t drawnFrames = 0;

  ~Impl() { Release(); }

  void Release() {
    cache.reset();
    if (target) SDL_DestroyTexture(target);
    target = nullptr;
    if (renderer) SDL_DestroyRenderer(renderer);
    renderer = nullptr;
    if (surface) SDL_FreeSurface(surface);
    surface = nullptr;
    width = height = 0;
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
      target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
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
      renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
      if (!renderer) {
        Log::Warning(std::string("no accelerated renderer, drawing in software: ") + SDL_GetError());
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
      }
      if (renderer) target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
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

  void Draw() {
    if (target) SDL_SetRenderTarget(renderer, target);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, Channel(background.r), Channel(background.g), Channel(background.b), 255);
    SDL_RenderClear(renderer);
    ++drawnFrames;
    cache->SetFrame(drawnFrames);
    SdlPainter painter(renderer, *cache, width, height);
    // Graphics of the layer above (the tutorial overlay) are drawn after
    // everything else of their root canvas, so they cover every panel of it
    // while canvases of a higher order (a full-screen video) still cover them.
    struct Later {
      Ref<Graphic> graphic;
      UiNodeState state;
    };
    std::vector<Later> above;
    const SceneObject* root = nullptr;
    auto flush = [&] {
      for (Later& l : above) {
        Graphic* g = l.graphic.Get();
        if (!g) continue;
        UiNodeState s = l.state;
        s.clipped = false;
        painter.SetState(s);
        g->Draw(painter);
      }
      above.clear();
    };
    WalkUi([&](SceneObject& o, const UiNodeState& state) {
      if (state.root != root) {
        flush();
        root = state.root;
      }
      for (const auto& c : o.Components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !g->IsVisible()) continue;
        if (g->DrawLayer() > 0) {
          above.push_back({Ref<Graphic>(g), state});
          continue;
        }
        painter.SetState(state);
        g->Draw(painter);
      }
    });
    flush();
    SDL_RenderSetClipRect(renderer, nullptr);
    stats.drawCalls = painter.DrawCalls();
    ++stats.framesDrawn;
    if (drawnFrames % 120 == 0) cache->Sweep(drawnFrames, kTextureMaxAge);
    stats.textures = cache->Size();
  }

  void Present() {
    if (headless) return;
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, target, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  }

  // Draws if anything changed; true when the picture is current.
  bool Update() {
    if (!Ensure()) return false;
    UiLayout::Run();
    // With nothing to draw, a picture of only the background stays right.
    if (!forced && Graphic::VisibleCount() == 0 && lastWasEmpty) {
      ++stats.framesSkipped;
      return true;
    }
    std::uint64_t signature = UiSignature();
    if (!forced && signature == lastSignature) {
      ++stats.framesSkipped;
      return true;
    }
    Draw();
    lastWasEmpty = Graphic::VisibleCount() == 0;
    forced = false;
    lastSignature = signature;
    return true;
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
  if (impl_->Update()) impl_->Present();
}

void RenderSystem::Shutdown() {
  impl_->Release();
  if (gCurrent == this) gCurrent = nullptr;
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
