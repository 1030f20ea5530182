#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/TextRaster.h"
#include "engine/ui/RichText.h"

namespace engine {
namespace {
std::uint64_t gTotalRenders = 0;
}

struct Text::Cache {
  ~Cache() {
    if (surface) SDL_FreeSurface(surface);
  }
  bool drawn = false;
  TextJob job;                  // what was asked for (before any shrinking)
  TextJob drawnJob;             // what was rasterised
  int drawnPixelSize = 0;       // the size the picture was made at
  int fitWidth = 0;             // the rect width a shrunk text was fitted to
  // The picture's pixels until the renderer has a texture of them; they are
  // made again from drawnJob should the texture be let go.
  SDL_Surface* surface = nullptr;
  bool hasPicture = false;      // false for a text with nothing to show
  int pictureW = 0, pictureH = 0;
  std::uint64_t key = NewPictureKey();
  std::uint64_t version = 0;
  RectF placed;                 // where the picture was drawn, local space
  float placedScale = 1;        // canvas scale it was drawn at
  bool inkKnown = false;        // ink is up to date with the picture
  std::optional<RectF> ink;     // glyph bounds in picture pixels, y down
  bool measured = false;
  TextJob measureJob;
  Vec2 measuredSize;
};

Text::Text() : cache_(std::make_unique<Cache>()) { SetRaycastTarget(false); }
Text::~Text() = default;

std::uint64_t Text::TotalRenderCount() { return gTotalRenders; }

int Text::DrawnPixelSize() const { return cache_->drawn ? cache_->drawnPixelSize : 0; }

void Text::Changed() { MarkChanged(); }

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
}

void Text::SetFontSize(float size) {
  if (!(size > 0) || size == fontSize_) return;
  fontSize_ = size;
  Changed();
}

void Text::SetBold(bool bold) {
  if (bold == bold_) return;
  bold_ = bold;
  Changed();
}

void Text::SetAlignment(Alignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  Changed();
}

void Text::SetWrap(bool wrap) {
  if (wrap == wrap_) return;
  wrap_ = wrap;
  Changed();
}

void Text::SetLineSpacing(float spacing) {
  if (!(spacing > 0) || spacing == lineSpacing_) return;
  lineSpacing_ = spacing;
  Changed();
}

void Text::SetShrinkToFit(bool on) {
  if (on == shrinkToFit_) return;
  shrinkToFit_ = on;
  Changed();
}

void Text::SetRichText(bool on) {
  if (on == richText_) return;
  richText_ = on;
  Changed();
}

Vec2 Text::PreferredSize(float maxWidth) const {
  if (text_.empty()) return {0, 0};
  TextJob job;
  job.text = text_;
  job.rich = richText_;
  job.bold = bold_;
  job.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_)));
  job.lineSpacing = lineSpacing_;
  job.wrapWidth = (wrap_ && maxWidth > 0) ? std::max(1, static_cast<int>(std::lround(maxWidth))) : 0;
  job.hAlign = HorizontalFactor(alignment_);
  if (cache_->measured && cache_->measureJob == job) return cache_->measuredSize;
  TextLayout layout = LayOutText(job);
  cache_->measured = true;
  cache_->measureJob = job;
  cache_->measuredSize = {static_cast<float>(layout.width), static_cast<float>(layout.height)};
  return cache_->measuredSize;
}

std::optional<RectF> Text::InkRect() const {
  if (!cache_->drawn || !cache_->hasPicture || text_.empty()) return std::nullopt;
  if (!cache_->inkKnown) {
    cache_->inkKnown = true;
    cache_->ink.reset();
    // The pixels go once the renderer has their texture; only checks ask
    // for the ink, so they are made again for it then.
    SDL_Surface* made = cache_->surface ? nullptr : RasterizeText(cache_->drawnJob);
    SDL_Surface* s = cache_->surface ? cache_->surface : made;
    if (!s) return std::nullopt;
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < s->w; ++x) {
        if ((row[x] >> 24) < 64) continue;  // ARGB: alpha in the top byte
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
    }
    SDL_UnlockSurface(s);
    if (made) SDL_FreeSurface(made);
    if (x1 >= 0) {
      cache_->ink = RectF{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0 + 1),
                          static_cast<float>(y1 - y0 + 1)};
    }
  }
  if (!cache_->ink) return std::nullopt;
  const float k = 1 / cache_->placedScale;
  const RectF& p = cache_->placed;
  const RectF& i = *cache_->ink;
  // The picture's rows run downward from the top of where it was placed.
  return RectF{p.x + i.x * k, p.y + p.h - (i.y + i.h) * k, i.w * k, i.h * k};
}

void Text::Draw(Painter& painter) {
  if (text_.empty()) return;
  auto* sdl = dynamic_cast<SdlPainter*>(&painter);
  if (!sdl) return;
  const Transform& t = GetTransform();
  const float scale = painter.CanvasScale() > 0 ? painter.CanvasScale() : 1;
  RectF r = t.LocalRect();

  TextJob job;
  job.text = text_;
  job.rich = richText_;
  job.bold = bold_;
  job.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_ * scale)));
  job.lineSpacing = lineSpacing_;
  job.wrapWidth = wrap_ ? std::max(1, static_cast<int>(std::lround(r.w * scale))) : 0;
  job.hAlign = HorizontalFactor(alignment_);
  // Colour tags are baked into the picture with the label's colour around
  // them; a plain text is drawn white and tinted.
  job.bakeColor = richText_ && RichText::HasColorTags(text_);
  if (job.bakeColor) {
    Color base = GetColor();
    base.a = 1;
    job.baseColor = base;
  }

  const bool shrink = shrinkToFit_ && !wrap_;
  const int fitWidth = std::max(1, static_cast<int>(std::lround(r.w * scale)));
  if (!cache_->drawn || !(cache_->job == job) || (shrink && cache_->fitWidth != fitWidth)) {
    if (cache_->surface) SDL_FreeSurface(cache_->surface);
    cache_->surface = nullptr;
    TextJob drawnJob = job;
    if (shrink) {
      // Widths do not scale exactly with the size (hinting), so measure
      // again after each step down.
      const int smallest = std::max(1, job.pixelSize / 2);
      for (int tries = 0; tries < 4 && drawnJob.pixelSize > smallest; ++tries) {
        const int width = LayOutText(drawnJob).width;
        if (width <= fitWidth) break;
        const int next = static_cast<int>(std::floor(static_cast<float>(drawnJob.pixelSize) * fitWidth / width));
        drawnJob.pixelSize = std::clamp(std::min(next, drawnJob.pixelSize - 1), smallest, drawnJob.pixelSize);
      }
    }
    cache_->surface = RasterizeText(drawnJob);
    cache_->hasPicture = cache_->surface != nullptr;
    cache_->pictureW = cache_->surface ? cache_->surface->w : 0;
    cache_->pictureH = cache_->surface ? cache_->surface->h : 0;
    cache_->drawnJob = drawnJob;
    cache_->job = job;
    cache_->fitWidth = shrink ? fitWidth : 0;
    cache_->drawnPixelSize = drawnJob.pixelSize;
    cache_->drawn = true;
    cache_->inkKnown = false;
    ++cache_->version;
    ++renderCount_;
    ++gTotalRenders;
  }
  if (!cache_->hasPicture) return;
  if (!cache_->surface && !sdl->Measuring() && !sdl->HasPicture(cache_->key, cache_->version)) {
    cache_->surface = RasterizeText(cache_->drawnJob);  // the texture was let go
  }

  const float bw = static_cast<float>(cache_->pictureW) / scale, bh = static_cast<float>(cache_->pictureH) / scale;
  const float x = r.x + (r.w - bw) * HorizontalFactor(alignment_);
  const float top = r.y + r.h - (r.h - bh) * VerticalFactorFromTop(alignment_);
  cache_->placed = {x, top - bh, bw, bh};
  cache_->placedScale = scale;
  Color c = EffectiveColor();
  if (job.bakeColor) c = {Tint().r, Tint().g, Tint().b, c.a};
  sdl->DrawPicture(t, {x, top - bh, bw, bh}, c, cache_->surface, cache_->key, cache_->version);
  if (cache_->surface && sdl->HasPicture(cache_->key, cache_->version)) {
    SDL_FreeSurface(cache_->surface);
    cache_->surface = nullptr;
  }
}

}  // namespace engine
