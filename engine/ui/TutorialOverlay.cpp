/*
 * Darkens the whole screen except for holes around the highlighted objects, and lets presses
 * through those holes. Markers join a shared list when shown and leave it when hidden or
 * destroyed. Drawing, hit testing and the draw key all read that list through HoleRects, so they
 * agree on where the holes are. Draw repaints a small mask only when its inputs change, then
 * stretches it over the screen.
 */
#include "engine/ui/TutorialOverlay.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Transform.h"
#include "engine/render/SdlPainter.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

std::vector<HighlightMarker*> gMarkers;  // enabled markers, oldest first

// The mask is drawn at a quarter of the screen's resolution and stretched:
// the soft edges hide the difference and it stays cheap to remake while the
// softness is tweened.
constexpr int kMaskDivisor = 4;

// Distance from p to the rect (0 inside).
float Outside(RectF r, float px, float py) {
  // For a rect from x 10 to 30, px 5 gives 5 and px 20 gives 0, as both side terms are then
  // negative.
  float dx = std::max({r.x - px, 0.0f, px - (r.x + r.w)});
  float dy = std::max({r.y - py, 0.0f, py - (r.y + r.h)});
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

// Owns the mask's pixels and remembers the holes, softness and size they were painted from. The
// version rises with each repaint, which marks the picture under the same key as new.
struct TutorialOverlay::MaskCache {
  ~MaskCache() {
    if (surface) SDL_FreeSurface(surface);
  }
  SDL_Surface* surface = nullptr;
  std::uint64_t key = NewPictureKey();
  std::uint64_t version = 0;
  std::vector<RectF> holes;
  float softness = -1;
  int width = 0, height = 0;
};

TutorialOverlay::TutorialOverlay() : mask_(std::make_unique<MaskCache>()) {
  SetColor({0, 0, 0, 0.7f});
}
TutorialOverlay::~TutorialOverlay() = default;

void TutorialOverlay::SetSoftness(float softness) {
  if (std::isnan(softness)) softness = 0;
  softness = std::clamp(softness, 0.0f, 1.0f);
  if (softness == softness_) return;
  softness_ = softness;
  MarkChanged();
}

std::vector<RectF> TutorialOverlay::HoleRects() const {
  std::vector<RectF> out;
  for (HighlightMarker* m : gMarkers) {
    // When there are more markers than kMaxHoles, the oldest ones win.
    if (static_cast<int>(out.size()) == kMaxHoles) break;
    out.push_back(m->HoleRect());
  }
  return out;
}

// Hashes the hole rects, because a marker can move while the overlay's own properties stay the
// same.
std::uint64_t TutorialOverlay::ExtraDrawKey() const {
  std::uint64_t h = 0x9e3779b97f4a7c15ULL;
  auto mix = [&h](float v) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    h = (h ^ bits) * 0x100000001b3ULL;
  };
  for (const RectF& r : HoleRects()) {
    mix(r.x);
    mix(r.y);
    mix(r.w);
    mix(r.h);
  }
  return h;
}

bool TutorialOverlay::IsRaycastTarget() const { return IsVisible() && IsRaycastTargetFlag(); }

// Everything outside the holes is hit, with no check against the overlay's own rect. The feather
// band lies outside the hole and so blocks presses too.
bool TutorialOverlay::HitTest(Vec2 p) const {
  for (const RectF& r : HoleRects()) {
    if (r.Contains(p)) return false;  // through the hole
  }
  return true;
}

void TutorialOverlay::Draw(Painter& painter) {
  auto* sdl = dynamic_cast<SdlPainter*>(&painter);
  if (!sdl) return;
  Vec2 screen = painter.ScreenSize();
  const int w = std::max(1, static_cast<int>(screen.x) / kMaskDivisor);
  const int h = std::max(1, static_cast<int>(screen.y) / kMaskDivisor);
  std::vector<RectF> holes = HoleRects();
  MaskCache& m = *mask_;
  if (!m.surface || m.width != w || m.height != h || m.holes != holes || m.softness != softness_) {
    // The surface is kept when only the holes or softness change, and its pixels are overwritten
    // in place.
    if (m.surface && (m.width != w || m.height != h)) {
      SDL_FreeSurface(m.surface);
      m.surface = nullptr;
    }
    if (!m.surface) m.surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!m.surface) return;
    m.width = w;
    m.height = h;
    m.holes = holes;
    m.softness = softness_;
    ++m.version;
    // White with the darkness in alpha: 0 inside a hole, rising to 1 over
    // the feather band around it. Drawn tinted by the overlay's colour.
    const float sx = screen.x / static_cast<float>(w), sy = screen.y / static_cast<float>(h);
    std::vector<float> feather;
    // The band follows the hole's shorter side: softness 0.1 on a 200 by 80 hole gives 8 pixels.
    // The minimum of 1 prevents a division by zero at softness 0.
    for (const RectF& r : holes) feather.push_back(std::max(1.0f, softness_ * std::min(r.w, r.h)));
    SDL_LockSurface(m.surface);
    for (int y = 0; y < h; ++y) {
      Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(m.surface->pixels) + y * m.surface->pitch);
      // Row 0 is the top of the mask: with 480 rows at a scale of 4, its centre is at screen y
      // 1918.
      const float py = (static_cast<float>(h - 1 - y) + 0.5f) * sy;  // screen y grows upward
      for (int x = 0; x < w; ++x) {
        const float px = (static_cast<float>(x) + 0.5f) * sx;
        float dark = 1;
        for (std::size_t i = 0; i < holes.size(); ++i) {
          float t = std::min(1.0f, Outside(holes[i], px, py) / feather[i]);
          t = t * t * (3 - 2 * t);  // smooth edge
          // The lowest darkness wins, so overlapping holes merge and one hole's feather cannot
          // darken another.
          dark = std::min(dark, t);
        }
        Uint32 a = static_cast<Uint32>(std::lround(dark * 255.0f));
        row[x] = (a << 24) | 0x00FFFFFFu;
      }
    }
    SDL_UnlockSurface(m.surface);
  }
  sdl->DrawPictureOnScreen({0, 0, screen.x, screen.y}, EffectiveColor(), m.surface, m.key, m.version);
}

// ---- markers ------------------------------------------------------------------

void HighlightMarker::SetPadding(float padding) {
  if (padding == padding_) return;
  padding_ = padding;
  Graphic::MarkVisualChange();
}

RectF HighlightMarker::HoleRect() const {
  RectF r = GetTransform().WorldBounds();
  const Canvas* canvas = Canvas::Of(Owner());
  // Padding is in canvas units while the bounds are in screen pixels: 10 at scale factor 2 adds 20
  // on each side.
  float pad = padding_ * (canvas ? canvas->ScaleFactor() : 1.0f);
  return {r.x - pad, r.y - pad, r.w + 2 * pad, r.h + 2 * pad};
}

// Returns a copy, so a caller can loop over it while markers are shown or hidden.
std::vector<HighlightMarker*> HighlightMarker::Active() { return gMarkers; }

void HighlightMarker::OnShow() {
  // The search keeps a marker from being listed twice, which would use up two of the limited
  // holes.
  if (std::find(gMarkers.begin(), gMarkers.end(), this) == gMarkers.end()) gMarkers.push_back(this);
  Graphic::MarkVisualChange();
}

void HighlightMarker::OnHide() {
  std::erase(gMarkers, this);
  Graphic::MarkVisualChange();
}

// The list holds raw pointers, so a marker must be gone from it before its memory is. Erasing one
// that OnHide already removed does nothing.
void HighlightMarker::OnDestroy() { std::erase(gMarkers, this); }

}  // namespace engine
